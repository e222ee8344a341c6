#!/usr/bin/python3 -B
"""The page in a real browser on the display that is up already ($DISPLAY), served from the
loopback, for a player who drives it by real keys: the game's stand-in for the end-to-end
scripts (tests/e2e/screenreader.sh). In Chromium the page goes full screen with the keyboard
locked, by the page's own button once the first box has the focus, so that Ctrl+N reaches the
game. Prints "ready" once the page is set up for the player; ends, with status 0, once the page
says the game has ended and a reader has had a moment to say so.
Usage: tests/web/show.py chromium|firefox PAGE_FOLDER"""

import signal
import sys
import time

from browser import Chromium, Firefox, Server, wait_for
from play import ended, fullscreen

# Whether the page's focus is on Qt's mirror of a text box (reader.js puts it there).
MIRROR_FOCUSED = """(() => { const host = document.querySelector('#screen > div');
    const focused = host && host.shadowRoot && host.shadowRoot.activeElement;
    return !!focused && focused.tagName === 'INPUT'
        && !!focused.closest('.qt-window-a11y-container'); })()"""


def main():
    kind = {"chromium": Chromium, "firefox": Firefox}[sys.argv[1]]
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    server = Server(sys.argv[2])
    browser = None
    try:
        browser = kind(server.url, focus=True)
        if kind is Chromium:
            # Once the reader's focus is in the first box, as a player who has heard it presses
            # the button: pressed while the page loads, the button has the focus as a reader
            # takes the page's load, and Orca reads the whole page aloud in its browse mode.
            wait_for(60, lambda: browser.evaluate(MIRROR_FOCUSED), "the first box's text box")
            fullscreen(browser)
            wait_for(10, lambda: browser.evaluate(MIRROR_FOCUSED), "the text box focused again")
        print("ready", flush=True)
        wait_for(3600, lambda: ended(browser), "the end of the game")
        time.sleep(3)
    finally:
        if browser:
            browser.stop()
        server.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
