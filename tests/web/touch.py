#!/usr/bin/python3 -B
"""A whole game by touch, in Chromium as a phone or a tablet (its mobile emulation with a touch
screen): taps as touch events; text as an on-screen keyboard commits it (a whole name, a
composition, a key at a time); Enter and Backspace as that keyboard sends them. Both names, the
Help menu's boxes, New Game by its button, a refused word and an accepted one, Backspace
walking back through the letter boxes, a wrong guess with its marks, empty boxes refused, the
win, New Game from the File menu with the names kept (Yes tapped), a word, and Exit tapped. At
every step an editable field holds the page's focus (so the on-screen keyboard is offered)
exactly while a text box of the game has the focus, a password field for the word, with no
capitals, corrections or suggestions anywhere; and every window is wholly in view. Prints each
window's place on the screen.
Usage: tests/web/touch.py WIDTHxHEIGHT PAGE_FOLDER"""

import sys

from browser import Chromium, Failure, run, wait_for

# The element with the page's focus, through Qt's shadow root, if it brings up the on-screen
# keyboard: an editable one whose input mode is not "none" (that of Qt's windows).
KEYBOARD_FIELD = """(() => {
    let e = document.activeElement;
    while (e && e.shadowRoot && e.shadowRoot.activeElement) e = e.shadowRoot.activeElement;
    if (!e || !(e.tagName === 'INPUT' || e.tagName === 'TEXTAREA' || e.isContentEditable)
        || e.inputMode === 'none') return null;
    return { type: e.type, spellcheck: e.spellcheck,
             autocapitalize: e.getAttribute('autocapitalize'),
             autocorrect: e.getAttribute('autocorrect'), autocomplete: e.autocomplete }; })()"""

PLAIN = {"spellcheck": False, "autocapitalize": "off", "autocorrect": "off", "autocomplete": "off"}

SCALES = {"390x844": 3, "820x1180": 2, "1180x820": 2, "1366x768": 1}


def keyboard(browser, box):
    """The on-screen keyboard is offered for BOX ("text", "password") and for None is not."""
    field = {}

    def as_expected():
        field["now"] = browser.evaluate(KEYBOARD_FIELD)
        return (field["now"] and field["now"]["type"]) == box

    try:
        wait_for(5, as_expected, f"the keyboard's field for {box}")
    except Failure:
        raise Failure(f"expected the keyboard for {box}, the page's focus is on {field['now']}")
    if box and {k: field["now"][k] for k in PLAIN} != PLAIN:
        raise Failure(f"the keyboard's field may alter what is typed: {field['now']}")


class Screen:
    """Every window, wholly in view each time it is seen; each told once, with its place."""

    def __init__(self, browser):
        self.browser = browser
        self.seen = set()

    def check(self):
        self.width, self.height = self.browser.evaluate("[innerWidth, innerHeight]")
        for w in self.browser.qt_windows():
            name = w["title"] or "(menu)"
            place = f"{w['width']:.0f}x{w['height']:.0f} at {w['x']:.0f},{w['y']:.0f}"
            if (name, place) not in self.seen:
                self.seen.add((name, place))
                print(f"{self.width}x{self.height}: {name}: {place}")
            if w["x"] < 0 or w["y"] < 0 or w["x"] + w["width"] > self.width \
                    or w["y"] + w["height"] > self.height:
                raise Failure(f"the window '{name}' at {place} is not wholly in view on "
                              f"{self.width}x{self.height}")


# WCAG 2.2's target size minimum: a menu's items are stacked with no room between them.
TARGET = 24


def menu(browser, screen, title, item, next_item=None):
    """Taps TITLE on the menu bar, then ITEM on the menu that opens; ITEM and NEXT_ITEM, the
    item under it, must be a finger's target apart."""
    browser.tap(browser.wait_for_word(title))
    wait_for(10, lambda: [w for w in browser.qt_windows() if w["frameless"]],
                      f"the {title} menu")
    screen.check()
    where = browser.wait_for_word(item)
    if next_item:
        apart = browser.wait_for_word(next_item)[1] - where[1]
        if apart < TARGET:
            raise Failure(f"the menu items '{item}' and '{next_item}' are {apart:.1f} CSS px apart")
    browser.tap(where)


def play(browser, size):
    width, height = map(int, size.split("x"))
    browser.emulate(width, height, SCALES[size])
    screen = Screen(browser)

    def step(pattern, box):
        # Lines break where they fit, after a hyphen too.
        browser.wait_for_text(pattern.replace(" ", r"\s+").replace("-", r"-\s*"))
        screen.check()
        keyboard(browser, box)

    # The names. A tap on the first box brings the keyboard up; the offered name is replaced.
    browser.wait_for_title("Player 1")
    browser.tap(browser.wait_for_word("Enter"))
    step(r"name of Player 1", "text")
    browser.commit("Ann")
    browser.soft_key("Enter")
    step(r"name of Player 2", "text")
    browser.compose("Bob")
    browser.soft_key("Enter")
    step(r"Ann chooses", None)

    # The Help menu's two boxes, which are the widest windows.
    for item, pattern in (("How", r"Bob, it is your job"), ("About", r"a\s+word\s+game")):
        menu(browser, screen, "Help", item, next_item="About" if item == "How" else None)
        step(pattern, None)
        browser.tap(browser.wait_for_word("OK"))
    browser.wait_for_text(r"Ann chooses")

    # The word: one too short is refused, its box waits for OK; then a word of four. The short
    # one has four code units, its é an e and a combining accent: the page counts characters.
    browser.tap(browser.wait_for_word("Press"))
    step(r"Ann, enter a four-letter word", "password")
    for letter in ("a", "e\u0301", "c"):
        browser.commit(letter)
    browser.soft_key("Enter")
    step(r"Please enter a FOUR-letter word", None)
    browser.tap(browser.wait_for_word("OK"))
    step(r"Ann, enter a four-letter word", "password")
    for letter in "word":
        browser.commit(letter)
    browser.soft_key("Enter")
    wait_for(10, lambda: browser.titles() == ["Quadrel"], "the board alone")
    step(r"Guess", "text")

    # Two letters, Backspace back through both boxes, then the guess: each box moves on to the
    # next, the fourth to Try!, which takes no text.
    for letter in "wd":
        browser.commit(letter)
    browser.soft_key("Backspace")
    browser.soft_key("Backspace")
    for letter in "wdro":
        browser.commit(letter)
    keyboard(browser, None)
    browser.tap(browser.wait_for_word("Try!"))
    step(r"WDRO\s*-\s*IOIO", "text")
    # Try! tapped with the boxes empty takes the focus; a tap gives it back to the first box,
    # on the row of Try!, 148 of the board's pixels left of its middle.
    try_button = browser.wait_for_word("Try!")
    browser.tap(try_button)
    step(r"Please enter a FULL four-letter word", None)
    browser.tap(browser.wait_for_word("OK"))
    keyboard(browser, None)
    browser.tap((try_button[0] - 148 * browser.evaluate("gameScale"), try_button[1]))
    keyboard(browser, "text")

    # The win, then New Game from the File menu, keeping the names: the roles swap.
    browser.commit("word")
    keyboard(browser, None)
    browser.tap(browser.wait_for_word("Try!"))
    step(r"Your time was \d+\.\d\d seconds", None)
    browser.tap(browser.wait_for_word("OK"))
    menu(browser, screen, "File", "New")
    step(r"Use the SAME player names", None)
    browser.tap(browser.wait_for_word("Yes"))
    step(r"Bob, enter a four-letter word", "password")
    browser.compose("boat")
    browser.soft_key("Enter")
    wait_for(10, lambda: browser.titles() == ["Quadrel"], "the board alone")
    step(r"Bob chooses", "text")

    browser.tap(browser.wait_for_word("Exit"))
    wait_for(10, lambda: browser.evaluate("!document.getElementById('ended').hidden")
             and not browser.qt_windows(), "the page saying the game has ended")


def main():
    size = sys.argv[1]
    return run(Chromium, sys.argv[2], lambda browser, _: play(browser, size),
               f"the whole game by touch and the on-screen keyboard at {size}")


if __name__ == "__main__":
    sys.exit(main())
