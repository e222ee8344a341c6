#!/usr/bin/python3 -B
"""A whole game in a real browser, by real keys: both names, a new game, a refused word and an
accepted one, a wrong guess with its marks, an empty box refused, the win with its time, New
Game with the names kept and the roles swapped, and Ctrl+X, after which the page says the game
has ended. In Chromium the browser's own shortcuts are tried on the way: Ctrl+H shows the
game's help and not the browser's history, and in full screen (the Keyboard Lock API) Ctrl+N
reaches the game. Firefox has no Keyboard Lock: New Game is taken from the File menu (Alt+F).
WebKit (Safari's engine) keeps none of the game's keys: Ctrl+N reaches the game as it is.
In Chromium, the accessibility tree a screen reader reads is looked at on the way: as loaded,
the first box's prompt has been announced in a live region and the focus is on its text box;
after the wrong guess, its marks have been announced in a live region and the focus is back on
the first letter box.
Usage: tests/web/play.py chromium|firefox|webkit PAGE_FOLDER"""

import subprocess
import sys

from browser import Chromium, Failure, Firefox, WebKit, run, wait_for


def ended(browser):
    return browser.evaluate("!document.getElementById('ended').hidden") and not browser.qt_windows()


def fullscreen(browser):
    """Presses the page's full-screen button with the mouse, as only a player's gesture may."""
    x, y = browser.evaluate("""(() => { const r = document.getElementById('fullscreen')
        .getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()""")
    left, top = browser.page_origin()
    subprocess.run(["xdotool", "mousemove", "--sync", str(int(left + x)), str(int(top + y)),
                    "click", "1"], check=True)
    wait_for(10, lambda: browser.evaluate("!!document.fullscreenElement"), "full screen")


def history_opened(browser):
    targets = browser.send("Target.getTargets")["targetInfos"]
    return [t["url"] for t in targets if t["url"].startswith("chrome://history")]


def reader_finds(browser, what, check):
    """In Chromium, waits for a node of the page's accessibility tree that passes check."""
    if isinstance(browser, Chromium):
        wait_for(10, lambda: any(check(node) for node in browser.accessible_nodes()),
                 f"{what} in the accessibility tree")


def play(browser, new_game_keys):
    browser.focus()
    browser.wait_for_title("Player 1")
    prompt = "Enter the name of Player 1:"
    reader_finds(browser, "the prompt announced", lambda n: n["live"] and prompt in n["name"])
    reader_finds(browser, "the name box focused", lambda n: n["focused"] and n["name"] == prompt)
    # The names, from the first box on: typing goes where the focus is.
    for title, name in (("Player 1", "Ann"), ("Player 2", "Bob")):
        browser.wait_for_title(title)
        browser.key("ctrl+a")
        browser.type(name)
        browser.key("Return")
    browser.wait_for_title("Quadrel")
    browser.wait_for_text(r"Ann chooses")
    board = [w for w in browser.qt_windows() if w["title"] == "Quadrel"][0]
    if board["frameless"]:
        raise Failure("the board has no title bar")

    if isinstance(browser, Chromium):
        browser.key("ctrl+h")
        browser.wait_for_text(r"Bob, it is your job")
        if history_opened(browser):
            raise Failure("Ctrl+H opened the browser's history as well")
        browser.key("Return")
        fullscreen(browser)
    for key in new_game_keys:
        browser.key(key)

    # The word: one too short is refused, then a word of four characters is taken.
    browser.wait_for_text(r"Ann, enter a four-letter word")
    browser.type("abc")
    browser.key("Return")
    browser.wait_for_text(r"Please enter a FOUR-letter word")
    browser.key("Return")
    browser.type("word")
    browser.key("Return")
    wait_for(10, lambda: browser.titles() == ["Quadrel"], "the board alone")

    # A wrong guess: each box moves on to the next, the fourth to Try!.
    browser.type("wdro")
    browser.key("Return")
    browser.wait_for_text(r"WDRO\s*-\s*IOIO")
    marks = "WDRO: I O I O. 1 wrong guess."
    reader_finds(browser, "the marks announced", lambda n: n["live"] and marks in n["name"])
    reader_finds(browser, "the first box focused",
                 lambda n: n["focused"] and n["name"] == "Letter 1")
    # The focus is back in the first box; empty boxes are refused.
    browser.key("Return")
    browser.wait_for_text(r"Please enter a FULL four-letter word")
    browser.key("Return")
    browser.type("word")
    browser.key("Return")
    browser.wait_for_text(r"Your time was \d+\.\d\d seconds")
    browser.key("Return")

    # New Game keeps the names and swaps the roles.
    for key in new_game_keys:
        browser.key(key)
    browser.wait_for_title("Keep Player Names?")
    browser.key("Return")
    browser.wait_for_text(r"Bob, enter a four-letter word")
    browser.key("ctrl+x")
    wait_for(10, lambda: ended(browser), "the page saying the game has ended, with no window left")


def main():
    kind, new_game_keys = {"chromium": (Chromium, ["ctrl+n"]),
                           "firefox": (Firefox, ["alt+f", "n"]),
                           "webkit": (WebKit, ["ctrl+n"])}[sys.argv[1]]
    return run(kind, sys.argv[2], lambda browser, _: play(browser, new_game_keys),
               "the whole game by real keys")


if __name__ == "__main__":
    sys.exit(main())
