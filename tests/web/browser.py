"""A real browser on a private X display, showing the page from a local server: keys go in as
X key events (xdotool), as a player's keyboard sends them, so that the browser's own shortcuts
act on them first; Chromium can also be a phone or a tablet (its mobile emulation), where taps
go in as touch events and text as an on-screen keyboard sends it. What the page shows is read
through the browser's remote protocol (the windows Qt puts into the page) and from the screen
(tesseract reads the text Qt draws, and finds a word's place for a tap). Chromium, Firefox ESR
and WebKit (Safari's engine, in WebKitGTK's MiniBrowser) take part.
Run under tools/hermetic, which gives HOME, the XDG folders and TMPDIR to a scratch folder and
stops whatever is left when the test ends."""

import base64
import functools
import gzip
import http.server
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time
import urllib.error
import urllib.request

import websocket


# A script function that returns the windows Qt shows in the page, as elements: Qt puts every
# window, shown or hidden, into a shadow root inside the page's #screen.
SHOWN_QT_WINDOWS = """() => {
    const host = document.querySelector('#screen > div');
    if (!host || !host.shadowRoot) return [];
    return [...host.shadowRoot.querySelectorAll('.qt-window')]
        .filter(w => w.getClientRects().length && getComputedStyle(w).display !== 'none'); }"""


class Failure(Exception):
    pass


def wait_for(seconds, check, what):
    """Returns check()'s first true value, asked every tenth of a second."""
    deadline = time.monotonic() + seconds
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not within {seconds} s")
        time.sleep(0.1)


def file_name(path):
    """The file a request's path asks for, in the page's folder."""
    return re.sub(r"[?#].*", "", path).lstrip("/") or "index.html"


class Server:
    """Serves FOLDER on a free loopback port, and counts what is asked of it. Paths in missing
    are not found; paths in slow come compressed, as most servers send them, and a few KiB at a
    time, as a slow connection brings them; the files named in brotli come in the body given there,
    in brotli, to a browser that accepts it, as a server set up for the page sends them."""

    def __init__(self, folder, missing=(), brotli=None):
        self.folder = folder
        self.requests = []
        self.missing = set(missing)
        self.slow = set()
        self.brotli = brotli or {}
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript",
                              ".webmanifest": "application/manifest+json"}

            def log_message(self, *args):
                server.requests.append(self.path)

            def do_GET(self):
                if self.path in server.missing:
                    self.send_error(404)
                elif self.path in server.slow:
                    with open(self.translate_path(self.path), "rb") as file:
                        self.send_encoded(gzip.compress(file.read(), 1), "gzip", pause=0.01)
                elif file_name(self.path) in server.brotli \
                        and "br" in self.headers.get("Accept-Encoding", ""):
                    self.send_encoded(server.brotli[file_name(self.path)], "br")
                else:
                    super().do_GET()

            def send_encoded(self, body, encoding, pause=0):
                """BODY, in ENCODING, 8 KiB at a time with PAUSE seconds between."""
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(file_name(self.path)))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                for start in range(0, len(body), 8192):
                    self.wfile.write(body[start:start + 8192])
                    time.sleep(pause)

            def handle(self):
                try:
                    super().handle()
                except ConnectionError:
                    pass  # the browser went on before the file was sent (a reload)

        handler = functools.partial(Handler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Display:
    """An Xvfb of its own, on a display number it picks itself."""

    def __init__(self, size="1280x1024x24"):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", size, "-nolisten", "tcp",
             "-noreset"], pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            self.name = ":" + numbers.readline().strip()
        os.environ["DISPLAY"] = self.name

    def stop(self):
        stop(self.process)


def stop(process):
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def stop_group(process):
    """Stops a process that leads a process group of its own, and whatever it started there,
    even what would outlive it (WebKitWebDriver leaves its browser running when it is stopped)."""
    for sent in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sent)
        except ProcessLookupError:
            pass
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            pass


class Browser:
    """The parts the browsers share: the X window keys go to, and reading the page."""

    window_class = ""

    def __init__(self, url, focus=False):
        """With focus, the browser's window takes the keyboard's focus as soon as it shows, as a
        window manager gives it, before the remote protocol is up (Firefox's can come after the
        page has loaded, and a screen reader drops what the page said before the window's
        activation)."""
        self.scratch = tempfile.mkdtemp(prefix="browser.")
        # A process group of its own, so that everything the browser starts goes with it.
        self.process = subprocess.Popen(self.command(url), stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, process_group=0)
        try:
            if focus:
                self.focus()
            self.connect()
        except BaseException:
            self._stop_process()
            raise

    def _stop_process(self):
        stop_group(self.process)
        shutil.rmtree(self.scratch, ignore_errors=True)

    def stop(self):
        try:
            self.disconnect()
        finally:
            self._stop_process()

    def disconnect(self):
        self.socket.close()

    def _call(self, message):
        self.next_id += 1
        message["id"] = self.next_id
        self.socket.send(json.dumps(message))
        while True:
            answer = json.loads(self.socket.recv())
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise Failure(f"{message['method']}: {answer['error']}")
                return answer["result"]
            self.events.append(answer)

    # Keys, as X key events into the browser's window.
    def window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", self.window_class],
                               capture_output=True, text=True).stdout.split()
        return found[-1] if found else None

    def focus(self):
        window = wait_for(20, self.window, f"{self.window_class}'s window")
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)

    def key(self, *keys):
        for key in keys:
            subprocess.run(["xdotool", "key", "--delay", "60", key], check=True)
            time.sleep(0.15)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "90", text], check=True)
        time.sleep(0.15)

    # What the page shows.
    def qt_windows(self):
        """The windows Qt shows in the page, each with its title and place on the screen."""
        return self.evaluate(f"""({SHOWN_QT_WINDOWS})()
                .map(w => {{ const r = w.getBoundingClientRect();
                            const name = w.querySelector('.window-name');
                            return {{ title: name ? name.textContent : '', frameless:
                                     !w.classList.contains('has-title'),
                                     x: r.x, y: r.y, width: r.width, height: r.height,
                                     z: Number(getComputedStyle(w).zIndex) || 0 }}; }})""")

    def titles(self):
        return [window["title"] for window in self.qt_windows()]

    def wait_for_title(self, title, seconds=30):
        return wait_for(seconds, lambda: title in self.titles(), f"the window '{title}'")

    def page_origin(self):
        """Where the page's top left corner is on the screen: below the browser's bars."""
        return self.evaluate("[window.screenX + (window.outerWidth - window.innerWidth) / 2,"
                             " window.screenY + window.outerHeight - window.innerHeight]")

    grab_scale = 3

    def grab(self, x, y, width, height, path):
        """A picture of the page's rectangle, grab_scale times its size, from the screen."""
        left, top = self.page_origin()
        subprocess.run(["import", "-window", "root", "-crop",
                        f"{int(width)}x{int(height)}+{int(left + x)}+{int(top + y)}",
                        "+repage", "-resize", "300%", path], check=True)

    def grab_windows(self, windows=None):
        """Grabs Qt's windows (or those given); says where the grab lies in the page."""
        windows = windows or self.qt_windows()
        if not windows:
            return None
        x0 = min(w["x"] for w in windows)
        y0 = min(w["y"] for w in windows)
        x1 = max(w["x"] + w["width"] for w in windows)
        y1 = max(w["y"] + w["height"] for w in windows)
        self.grab(x0, y0, x1 - x0, y1 - y0, os.path.join(self.scratch, "screen.png"))
        return x0, y0

    def readings(self, layout):
        """tesseract's readings of the last grab as it is, then three times the grab's size in
        black and white, where a picture, a shade or a button's light frame no longer hides the
        text; each with the grab's scale."""
        grab = os.path.join(self.scratch, "screen.png")
        yield self.tesseract(grab, layout), self.grab_scale
        subprocess.run(["convert", grab, "-resize", f"{300 / self.grab_scale:.0f}%",
                        "-colorspace", "gray", "-threshold", "35%", grab], check=True)
        yield self.tesseract(grab, layout), 3

    @staticmethod
    def tesseract(picture, layout):
        return subprocess.run(["tesseract", picture, "-", *layout], capture_output=True,
                              text=True, check=True).stdout

    def text(self):
        """What Qt's windows show, as tesseract first reads it."""
        return next(self.readings(("--psm", "3")))[0] if self.grab_windows() else ""

    def where(self, word):
        """The middle of WORD on the topmost of Qt's windows, in the page, read as a word alone
        (psm 11)."""
        windows = self.qt_windows()
        corner = windows and self.grab_windows([max(windows, key=lambda w: w["z"])])
        if not corner:
            return None
        for table, scale in self.readings(("--psm", "11", "tsv")):
            for row in table.splitlines():
                cells = row.split("\t")
                if len(cells) == 12 and cells[11].strip() == word:
                    left, top, width, height = map(int, cells[6:10])
                    return (corner[0] + (left + width / 2) / scale,
                            corner[1] + (top + height / 2) / scale)
        return None

    def wait_for_word(self, word, seconds=20):
        return wait_for(seconds, lambda: self.where(word), f"the word '{word}' on the screen")

    def wait_for_text(self, pattern, seconds=20):
        found = [""]

        def shown():
            if not self.grab_windows():
                return None
            for text, _ in self.readings(("--psm", "3")):
                found[:] = [text]
                if re.search(pattern, text):
                    return True
            return None

        try:
            return wait_for(seconds, shown, f"'{pattern}' on the screen")
        except Failure as failure:
            raise Failure(f"{failure}; the screen read: {' '.join(found[0].split())[:400]}")


class Chromium(Browser):
    """Debian's Chromium, headed, read through its DevTools protocol."""

    window_class = "chromium"

    def command(self, url):
        return ["chromium", f"--user-data-dir={self.scratch}", "--remote-debugging-port=0",
                "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--disable-quic",
                "--password-store=basic", "--window-position=0,0", "--window-size=1280,1024",
                *(["--no-sandbox"] if os.geteuid() == 0 else []), url]

    def connect(self):
        port_file = os.path.join(self.scratch, "DevToolsActivePort")
        wait_for(30, lambda: os.path.exists(port_file) and open(port_file).read().strip(),
                 "Chromium's DevTools port")
        port = open(port_file).read().split()[0]
        targets = wait_for(10, lambda: [t for t in json.load(urllib.request.urlopen(
            f"http://127.0.0.1:{port}/json")) if t["type"] == "page"], "Chromium's page")
        self.socket = websocket.create_connection(targets[0]["webSocketDebuggerUrl"],
                                                  suppress_origin=True)
        self.next_id = 0
        self.events = []

    def send(self, method, **params):
        return self._call({"method": method, "params": params})

    # A phone or a tablet: the page at its size, a touch screen, and its on-screen keyboard.
    emulated_scale = None

    def emulate(self, width, height, scale):
        """Shows the page again as a touch device WIDTH x HEIGHT CSS pixels big draws it, with
        SCALE device pixels to the CSS pixel."""
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=True)
        self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.emulated_scale = scale
        self.grab_scale = max(scale, 2)
        self.send("Page.reload")

    def grab(self, x, y, width, height, path):
        if not self.emulated_scale:
            return super().grab(x, y, width, height, path)
        # The emulated page is drawn to the screen shrunk; the renderer draws it as the device
        # does, and at twice the size at least for tesseract.
        shot = self.send("Page.captureScreenshot", format="png", clip={
            "x": x, "y": y, "width": width, "height": height,
            "scale": self.grab_scale / self.emulated_scale})
        with open(path, "wb") as picture:
            picture.write(base64.b64decode(shot["data"]))

    def tap(self, point):
        x, y = point
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        time.sleep(0.15)

    def commit(self, text):
        """TEXT as an on-screen keyboard commits a tapped key, a suggestion or a paste."""
        self.send("Input.insertText", text=text)
        time.sleep(0.15)

    def compose(self, text):
        """TEXT built up as a composition, character by character, then committed."""
        for end in range(1, len(text) + 1):
            self.send("Input.imeSetComposition", text=text[:end], selectionStart=end,
                      selectionEnd=end)
            time.sleep(0.1)
        self.commit(text)

    def soft_key(self, key):
        """Enter or Backspace as an on-screen keyboard sends them: named, with no key code of a
        hardware keyboard's."""
        code = {"Enter": 13, "Backspace": 8}[key]
        text = {"Enter": "\r"}.get(key, "")
        self.send("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown", key=key,
                  windowsVirtualKeyCode=code, text=text)
        self.send("Input.dispatchKeyEvent", type="keyUp", key=key, windowsVirtualKeyCode=code)
        time.sleep(0.15)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def accessible_nodes(self):
        """The page's accessibility tree, the one a screen reader reads, as a list of nodes
        in the tree's order: role, name, value and description, whether the node has the focus,
        and whether it is a live region or inside one."""
        tree = {node["nodeId"]: node for node in self.send("Accessibility.getFullAXTree")["nodes"]}
        children = {child for node in tree.values() for child in node.get("childIds", [])}
        found = []

        def visit(node, live):
            properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
            live = live or properties.get("live", "off") != "off"
            if not node.get("ignored"):
                found.append({key: (node.get(key) or {}).get("value", "")
                              for key in ("role", "name", "value", "description")}
                             | {"focused": bool(properties.get("focused")), "live": live})
            for child in node.get("childIds", []):
                if child in tree:
                    visit(tree[child], live)

        for node_id, node in tree.items():
            if node_id not in children:
                visit(node, False)
        return found


class Firefox(Browser):
    """Debian's Firefox ESR, headed, read through WebDriver BiDi."""

    window_class = "firefox-esr"

    def command(self, url):
        # Nothing of the browser's own reaches out: no updates, studies or reports.
        prefs = {"app.update.disabledForTesting": True, "browser.shell.checkDefaultBrowser": False,
                 "datareporting.policy.dataSubmissionEnabled": False,
                 "toolkit.telemetry.reportingpolicy.firstRun": False,
                 "browser.startup.homepage_override.mstone": "ignore",
                 "network.connectivity-service.enabled": False,
                 "network.captive-portal-service.enabled": False,
                 "browser.safebrowsing.update.enabled": False, "extensions.update.enabled": False,
                 "app.normandy.enabled": False, "remote.prefs.recommended": True,
                 # No New Tab page made ready in the background: a screen reader hears it load,
                 # and takes it for the page it reads.
                 "browser.newtab.preload": False}
        with open(os.path.join(self.scratch, "user.js"), "w") as user:
            for name, value in prefs.items():
                user.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        return ["firefox-esr", "--profile", self.scratch, "--no-remote", "--new-instance",
                "--remote-debugging-port", "0", "--width", "1280", "--height", "1024", url]

    def connect(self):
        log = os.path.join(self.scratch, "WebDriverBiDiServer.json")
        wait_for(60, lambda: os.path.exists(log), "Firefox's WebDriver BiDi server")
        address = json.load(open(log))["ws_host"], json.load(open(log))["ws_port"]
        self.socket = websocket.create_connection(f"ws://{address[0]}:{address[1]}/session",
                                                  suppress_origin=True)
        self.next_id = 0
        self.events = []
        self._call({"method": "session.new", "params": {"capabilities": {}}})
        tree = self._call({"method": "browsingContext.getTree", "params": {}})
        self.context = tree["contexts"][0]["context"]

    def evaluate(self, expression):
        result = self._call({"method": "script.evaluate", "params": {
            "expression": expression, "target": {"context": self.context},
            "awaitPromise": True, "serializationOptions": {"maxObjectDepth": 4}}})
        if result.get("type") == "exception":
            raise Failure(f"{expression}: {result['exceptionDetails']}")
        return plain(result["result"])


class WebKit(Browser):
    """WebKit, Safari's engine: Debian's WebKitGTK MiniBrowser, headed, started and read by
    WebKitWebDriver over W3C WebDriver. In its automation mode the MiniBrowser opens no page of
    its own, so it asks nothing of the network but the page's server."""

    window_class = "MiniBrowser"

    def command(self, url):
        self.url = url
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        self.endpoint = f"http://127.0.0.1:{port}"
        return ["WebKitWebDriver", f"--port={port}"]

    def _request(self, method, path, body=None, timeout=60):
        request = urllib.request.Request(self.endpoint + path, method=method,
                                         data=None if body is None else json.dumps(body).encode(),
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as answer:
                return json.load(answer)["value"]
        except urllib.error.HTTPError as error:
            raise Failure(f"{method} {path}: {json.load(error)['value']}") from None

    def _ready(self):
        try:
            return self._request("GET", "/status", timeout=1)["ready"]
        except OSError:
            return False

    def connect(self):
        wait_for(30, self._ready, "WebKitWebDriver")
        browser = {"binary": "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
                   "args": ["--automation"]}
        session = self._request("POST", "/session", {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": browser}}})
        self.session = f"/session/{session['sessionId']}"
        self._request("POST", self.session + "/window/rect",
                      {"x": 0, "y": 0, "width": 1280, "height": 1024})
        self._request("POST", self.session + "/url", {"url": self.url})

    def disconnect(self):
        """Ends the session, which closes the MiniBrowser; a driver that no longer answers is
        stopped with its group all the same."""
        try:
            self._request("DELETE", self.session, timeout=10)
        except (Failure, OSError):
            pass

    def evaluate(self, expression):
        return self._request("POST", self.session + "/execute/sync",
                             {"script": f"return ({expression});", "args": []})


def plain(value):
    """A BiDi remote value as the Python value it stands for."""
    kind = value.get("type")
    if kind == "array":
        return [plain(item) for item in value.get("value", [])]
    if kind == "object":
        return {key: plain(item) for key, item in value.get("value", [])}
    return value.get("value")


def run(kind, folder, test, what, **serving):
    """Runs test(browser, server) in a new browser of KIND showing the page in FOLDER, served as
    SERVING says (see Server), and says how it went in one line of its own and the closing
    count."""
    display = Display()
    server = Server(folder, **serving)
    browser = None
    try:
        browser = kind(server.url)
        test(browser, server)
    except Failure as failure:
        print(f"FAIL: {kind.__name__}: {what}: {failure}")
        print("0 passed, 1 failed")
        return 1
    finally:
        if browser:
            browser.stop()
        server.stop()
        display.stop()
    print(f"PASS: {kind.__name__}: {what}")
    print("1 passed, 0 failed")
    return 0
