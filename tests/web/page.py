#!/usr/bin/python3 -B
"""What the page asks of the network and the browser, in Chromium: with the game's WebAssembly
not found, the page says so in one sentence and offers to try again; tried again, with the file
sent compressed a few KiB at a time, the loading bar grows with it to its whole size, and the
first box follows. Once that box is up and the files are kept for offline play, a game asks the
network for nothing, even where the page would try (its Content-Security-Policy stops a request
to another address); it leaves no cookie, local or session storage or IndexedDB behind;
Chromium finds the page installable; and with the server gone, a reload plays again from the
kept files.
Usage: tests/web/page.py PAGE_FOLDER"""

import os
import re
import sys

from browser import Chromium, Failure, run, wait_for

WASM = "/quadrel.wasm"

# The page's sentence while it loads, and its bar: value, length and whether it is shown.
LOADING = """(bar => bar ? [document.querySelector('#status [role=status]').textContent, bar.value,
    bar.max, bar.getClientRects().length > 0] : [''])(document.querySelector('#status progress'))"""

STORAGE = """(async () => ({
    cookies: document.cookie, local: localStorage.length, session: sessionStorage.length,
    indexedDB: (await indexedDB.databases()).map(d => d.name),
    caches: await caches.keys() }))()"""

# A request the page's policy must stop, with the directive that stopped it.
FOREIGN_REQUEST = """new Promise(resolve => {
    document.addEventListener('securitypolicyviolation', e => resolve(e.effectiveDirective),
                              { once: true });
    fetch('http://127.0.0.2:9/').then(() => resolve('fetched'), () => {});
    setTimeout(() => resolve('no violation reported'), 5000); })"""


def load_slowly(browser, server):
    size = os.path.getsize(os.path.join(server.folder, WASM[1:]))
    wait_for(30, lambda: re.fullmatch(r"[^.]+ did not arrive\.", browser.evaluate(LOADING)[0]),
             "one sentence on the file not found")
    server.missing.clear()
    server.slow.add(WASM)
    browser.focus()
    browser.key("Return")  # on the button to try again
    shown = []

    def bar_until_box():
        box = "Player 1" in browser.titles()
        bar = browser.evaluate(LOADING)[1:]
        if bar and bar[2] and bar not in shown[-1:]:
            shown.append(bar)
        return box and bar

    last = wait_for(180, bar_until_box, "the first box after the bar")
    values = [bar[0] for bar in shown + [last]]
    if len(shown) < 3 or values != sorted(values) or last[:2] != [size, size]:
        raise Failure(f"the bar did not grow to the file's {size} bytes: {shown}, then {last}")


def check(browser, server):
    load_slowly(browser, server)
    browser.send("Network.enable")
    browser.send("Page.enable")
    browser.wait_for_title("Player 1")
    wait_for(30, lambda: browser.evaluate("navigator.serviceWorker.ready.then(r => !!r.active)"),
             "the service worker")
    loaded = len(server.requests)
    browser.events.clear()

    browser.focus()
    for title, name in (("Player 1", "Ann"), ("Player 2", "Bob")):
        browser.wait_for_title(title)
        browser.type(name)
        browser.key("Return")
    browser.wait_for_title("Quadrel")
    browser.key("ctrl+h")
    browser.wait_for_title("Quadrel", 5)
    browser.key("Return")
    asked = server.requests[loaded:] + [e["params"]["request"]["url"] for e in browser.events
                                        if e.get("method") == "Network.requestWillBeSent"]
    if asked:
        raise Failure(f"the game asked the network for {asked}")

    stored = browser.evaluate(STORAGE)
    if stored["cookies"] or stored["local"] or stored["session"] or stored["indexedDB"] \
            or len(stored["caches"]) != 1:
        raise Failure(f"the page kept more than its own files: {stored}")

    directive = browser.evaluate(FOREIGN_REQUEST)
    if directive != "connect-src":
        raise Failure(f"a request to another address: {directive}")

    errors = browser.send("Page.getInstallabilityErrors")["installabilityErrors"]
    if errors:
        raise Failure(f"Chromium finds the page not installable: {errors}")

    server.stop()
    browser.send("Page.reload")
    browser.wait_for_title("Player 1", 60)


if __name__ == "__main__":
    sys.exit(run(Chromium, sys.argv[1], check,
                 "the loading bar and its failure; no request or storage after loading, the "
                 "policy, installable, offline", missing={WASM}))
