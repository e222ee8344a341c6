#!/usr/bin/python3 -B
"""The page in a real browser on the display that is up already ($DISPLAY), served from the
loopback, for a player who drives it by real keys: the game's stand-in for the end-to-end
scripts (tests/e2e/screenreader.sh). In Chromium the page goes full screen with the keyboard
locked, by the page's own button as the page loads, so that Ctrl+N reaches the game. Ends,
with status 0, once the page says the game has ended and a reader has had a moment to say so.
Usage: tests/web/show.py chromium|firefox PAGE_FOLDER"""

import signal
import sys
import time

from browser import Chromium, Firefox, Server, wait_for
from play import ended, fullscreen


def main():
    kind = {"chromium": Chromium, "firefox": Firefox}[sys.argv[1]]
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    server = Server(sys.argv[2])
    browser = None
    try:
        browser = kind(server.url, focus=True)
        if kind is Chromium:
            # While the game still loads, so that a reader has said all of it before the first box.
            shown = "document.getElementById('fullscreen')?.hidden === false"
            wait_for(30, lambda: browser.evaluate(shown), "the page's full-screen button")
            fullscreen(browser)
        wait_for(3600, lambda: ended(browser), "the end of the game")
        time.sleep(3)
    finally:
        if browser:
            browser.stop()
        server.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
