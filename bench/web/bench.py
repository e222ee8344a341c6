#!/usr/bin/python3 -B
"""The page against a bare Qt for WebAssembly program built with the same Qt (bare_page.cpp, on
Qt's own page), side by side in one run, in Debian's Chromium, headless, each from a loopback
server of its own; prints one Markdown table:
- the time from navigation to the first name box painted, timed inside the page by a script
  that looks at every animation frame, with the moments the wasm arrived and was instantiated:
  the median of several runs, each in a new browser with an empty profile, as a first visit;
  once with the files sent as they are over loopback, once as a mid-range phone (Chromium's
  CPU throttling and DevTools' Fast 4G, the files sent in brotli as a web server would);
- the files the page fetched on such a visit, raw, gzip -9 and brotli, each file compressed on
  its own as a server sends it, file by file in a second table; their wasm's code and data; and
  what the linker put into each wasm, by origin (from its map, before asyncify and wasm-opt);
- the clock's CPU once it runs, over ten seconds: the renderer's main thread and all of
  Chromium's processes together.
Keys go in through the DevTools protocol: they only bring a page to its clock here.
Usage: bench/web/bench.py BUILD_FOLDER   (make bench-web builds the folder and runs this under
       tools/hermetic, which stops whatever is left)"""

import base64
import glob
import os
import re
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "web"))
from browser import SHOWN_QT_WINDOWS, Chromium, Failure, Server, file_name, wait_for  # noqa: E402

STARTUP_RUNS = 9
PHONE_RUNS = 5  # a throttled visit takes several times as long
CLOCK_RUNS = 3
CLOCK_SECONDS = 10
# Each goal: at most so many times the bare program's figure (×), or at most so much.
GOALS = {"startup": (1.2, "×"), "size": (1.1, "×"), "clock": (1.0, "×"),
         "transfer": (4.0, " MiB")}

# A mid-range phone as Chromium's DevTools emulate one: the CPU four times slower, and
# DevTools' own "Fast 4G" preset, 9 Mbit/s down and 1.5 up, each times 0.9, with a 60 ms round
# trip times 2.75: 1,012,500 and 168,750 bytes per second, 165 ms.
PHONE_CPU_SLOWDOWN = 4
FAST_4G = dict(latency=60 * 2.75, downloadThroughput=9e6 / 8 * 0.9,
               uploadThroughput=1.5e6 / 8 * 0.9, connectionType="cellular4g")

# Set in every document before its own scripts run. Qt paints a window into its canvas in an
# animation frame after showing it; until then the canvas is transparent. The moments the wasm
# was instantiated and its file arrived split the time into loading and the program's start.
INSTRUMENT = f"""(() => {{
    const shown = {SHOWN_QT_WINDOWS};
    const marks = window.benchMarks = {{}};
    for (const name of ['instantiate', 'instantiateStreaming']) {{
        const original = WebAssembly[name];
        WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then(result => {{
            marks.instantiated = performance.now();
            return result;
        }});
    }}
    // A box may take less of its canvas than the whole: a few points are looked at.
    const painted = w => {{
        const canvas = w.querySelector('canvas');
        if (!canvas || !canvas.width || !canvas.height) return false;
        const context = canvas.getContext('2d');
        const [x, y] = [canvas.width - 2, canvas.height - 2];
        return [[1, 1], [x, 1], [1, y], [x, y], [x >> 1, y >> 1]]
            .some(([px, py]) => context.getImageData(px, py, 1, 1).data[3] !== 0);
    }};
    const look = () => {{
        const box = shown().find(w => w.querySelector('.window-name')?.textContent === 'Player 1');
        if (!box || !painted(box)) {{
            requestAnimationFrame(look);
            return;
        }}
        marks.firstBox = performance.now();
        const wasm = performance.getEntriesByType('resource').filter(e => e.name.endsWith('.wasm'));
        marks.wasmArrived = Math.max(...wasm.map(e => e.responseEnd));
        marks.wasmBytes = wasm.map(e => e.encodedBodySize);
    }};
    requestAnimationFrame(look);
}})()"""


class HeadlessChromium(Chromium):
    """Debian's Chromium without a display. Keys go in through the DevTools protocol, past the
    browser's own shortcuts."""

    MODIFIERS = {"alt": 1, "ctrl": 2, "shift": 8}
    NAMED_KEYS = {"Return": ("Enter", "Enter", 13, "\r")}

    def command(self, url):
        return ["chromium", "--headless", *super().command(url)[1:]]

    def key(self, *keys):
        for key in keys:
            *modifiers, name = key.split("+")
            mask = sum(self.MODIFIERS[m] for m in modifiers)
            if name in self.NAMED_KEYS:
                value, code, virtual, text = self.NAMED_KEYS[name]
            else:
                value, code, virtual, text = name, "Key" + name.upper(), ord(name.upper()), name
            if mask & ~self.MODIFIERS["shift"]:
                text = ""
            event = dict(key=value, code=code, windowsVirtualKeyCode=virtual, modifiers=mask)
            self.send("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown",
                      text=text, unmodifiedText=text, **event)
            self.send("Input.dispatchKeyEvent", type="keyUp", **event)
            time.sleep(0.05)

    def type(self, text):
        self.key(*text)

    def open(self, url, phone=False):
        """Loads URL with the instrument in place, as a mid-range phone if asked, and returns
        its marks once the first box is painted."""
        if phone:
            self.send("Network.enable")
            self.send("Network.emulateNetworkConditions", offline=False, **FAST_4G)
            self.send("Emulation.setCPUThrottlingRate", rate=PHONE_CPU_SLOWDOWN)
        self.send("Emulation.setFocusEmulationEnabled", enabled=True)
        # The game's page does not start under its own Content-Security-Policy yet (Qt's
        # script evaluates strings); the bench measures it as it would run with one that lets it.
        self.send("Page.setBypassCSP", enabled=True)
        self.send("Page.enable")
        self.send("Page.addScriptToEvaluateOnNewDocument", source=INSTRUMENT)
        self.send("Page.navigate", url=url)
        return wait_for(180 if phone else 60, self.first_box_marks, "the first box painted")

    def first_box_marks(self):
        try:
            marks = self.evaluate("window.benchMarks || {}") or {}
        except Failure:  # the old document went while it was asked
            return None
        return marks if "firstBox" in marks else None

    def screenshot(self):
        return base64.b64decode(self.send("Page.captureScreenshot")["data"])

    def wait_for_clock(self):
        """Waits until the page changes from each of three screenshots a tenth of a second
        apart to the next: a running clock does, a blinking text cursor cannot."""
        def changing():
            shots = []
            for _ in range(3):
                shots.append(self.screenshot())
                time.sleep(0.1)
            return shots[0] != shots[1] != shots[2]
        wait_for(10, changing, "the clock running")


class Program:
    """One of the two: its page, where it is served from and what each bench does with it."""

    def __init__(self, name, folder, page, wasm, link_map, to_clock):
        self.name, self.folder, self.page, self.wasm = name, folder, page, wasm
        self.link_map, self.to_clock = link_map, to_clock
        self.server = Server(folder)
        self.url = self.server.url + page
        self.visit = []  # the files asked for on a first visit, in order
        self.files = {}  # each of them by name, as it is and compressed: see compress_visit
        self.phone_server = None  # sends them in brotli, once they are known

    def browse(self, test):
        browser = HeadlessChromium("about:blank")
        try:
            return test(browser)
        finally:
            browser.stop()

    def first_box(self, settle=False, phone=False):
        """The marks of one first visit, in milliseconds since navigation. Settled, the visit
        goes on for a few seconds, for the files a page fetches after its box (the game's
        service worker keeps its files), and what it asked for is kept. As a phone, the files
        come in brotli, which the wasm's size as it arrived must show."""
        asked = len(self.server.requests)

        def load(browser):
            marks = browser.open((self.phone_server if phone else self.server).url + self.page,
                                 phone)
            if settle:
                time.sleep(5)
                self.visit = self.server.requests[asked:]
            return marks
        marks = self.browse(load)
        if phone and marks["wasmBytes"] != [len(self.files[self.wasm]["brotli"])]:
            raise Failure(f"{self.name}'s wasm arrived as {marks['wasmBytes']} bytes, not in "
                          f"brotli ({len(self.files[self.wasm]['brotli'])})")
        return marks

    def compress_visit(self):
        """Each file of the first visit, as it is and compressed on its own; and a server that
        sends them in brotli."""
        for name in sorted(set(files_asked(self))):
            with open(os.path.join(self.folder, name), "rb") as file:
                self.files[name] = compress(file.read())
        self.phone_server = Server(
            self.folder, brotli={name: forms["brotli"] for name, forms in self.files.items()})

    def clock_cpu(self):
        """CPU seconds per second while the clock runs: the renderer's main thread, and every
        process of the browser."""
        def measure(browser):
            browser.open(self.url)
            self.to_clock(browser)
            browser.wait_for_clock()
            browser.send("Performance.enable")
            tasks, processes, start = task_seconds(browser), cpu_ns(browser), time.monotonic()
            time.sleep(CLOCK_SECONDS)
            seconds = time.monotonic() - start
            tasks = task_seconds(browser) - tasks
            used = cpu_ns(browser)
            spent = sum(used[pid] - processes[pid] for pid in used.keys() & processes.keys())
            return tasks / seconds, spent / 1e9 / seconds
        return self.browse(measure)


def game_to_clock(browser):
    """The offered names, New Game, a word: the board with its clock running."""
    for title in ("Player 1", "Player 2"):
        browser.wait_for_title(title)
        browser.key("Return")
    wait_for(30, lambda: browser.titles() == ["Quadrel"], "the board")
    # The word box is titled as the board is, and takes its place: told apart by its size (the
    # board is raised again after it, so its place in the stack may change).
    def places():
        return [(w["title"], w["x"], w["y"], w["width"], w["height"]) for w in browser.qt_windows()]
    board = places()
    browser.key("ctrl+n")
    wait_for(10, lambda: places() != board, "the word box")
    browser.type("book")
    browser.key("Return")
    wait_for(10, lambda: places() == board, "the board after the word")


def bare_to_clock(browser):
    browser.key("Return")
    browser.wait_for_title("Bare clock")


def task_seconds(browser):
    metrics = browser.send("Performance.getMetrics")["metrics"]
    return next(m["value"] for m in metrics if m["name"] == "TaskDuration")


def cpu_ns(browser):
    """Nanoseconds each process of the browser has run, all its threads together."""
    parents = {}
    for stat in glob.glob("/proc/[0-9]*/stat"):
        try:
            fields = open(stat).read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        parents[int(stat.split("/")[2])] = int(fields[1])
    family, grew = {browser.process.pid}, True
    while grew:
        children = {pid for pid, parent in parents.items() if parent in family} - family
        family |= children
        grew = bool(children)
    used = {}
    for pid in family:
        try:
            used[pid] = sum(int(open(task).read().split()[0])
                            for task in glob.glob(f"/proc/{pid}/task/*/schedstat"))
        except OSError:
            pass
    return used


# Each file as it is, and as a server compresses it.
COMPRESSORS = {"raw": None, "gzip -9": ["gzip", "-9", "-c"], "brotli": ["brotli", "-c"]}


def compress(data, names=tuple(COMPRESSORS)):
    return {name: data if COMPRESSORS[name] is None else subprocess.run(
        COMPRESSORS[name], input=data, capture_output=True, check=True).stdout for name in names}


def visit_sizes(program):
    """The distinct files of a first visit, each compressed on its own, summed."""
    return {name: sum(len(forms[name]) for forms in program.files.values())
            for name in COMPRESSORS}


def files_asked(program):
    names = [file_name(path) for path in program.visit]
    return [name for name in names if os.path.isfile(os.path.join(program.folder, name))]


def wasm_sections(path):
    """The bytes of a wasm's code section and of its data section."""
    data = open(path, "rb").read()
    found, position = {}, 8
    while position < len(data):
        section = data[position]
        size, shift, position = 0, 0, position + 1
        while True:
            byte = data[position]
            position += 1
            size |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                break
        if section in (10, 11):
            found["code" if section == 10 else "data"] = data[position:position + size]
        position += size
    return found


# Where the linker's input came from, by the path of the object or archive.
ORIGINS = [("embedded fonts", re.compile(r"qrc_fonts\.cpp")),
           ("pictures and icons", re.compile(r"qrc_assets\.cpp")),
           ("Qt", re.compile(r"/qt-[^/]*-wasm-|libQt6")),
           ("C and C++ runtime", re.compile(r"/emscripten/|\{internal\}|<internal>")),
           ("the program's own code", re.compile(r"."))]


def linked_by_origin(link_map):
    """Bytes of code and data the linker took from each origin, from wasm-ld's map: its code
    section lists each function, its data section each segment and in it each piece, eight
    spaces in, after three columns (address, offset, size)."""
    totals = dict.fromkeys((name for name, _ in ORIGINS), 0)
    section = segment = None
    for line in open(link_map):
        match = re.match(r"\s*(?:-|[0-9a-f]+)\s+[0-9a-f]+\s+([0-9a-f]+) (\s*)(.*)", line)
        if not match:
            continue
        size, indent, what = int(match[1], 16), len(match[2]), match[3]
        if indent == 0 and what.isupper():
            section = what
        elif indent == 0:
            segment = what  # of the data section; .bss is zeros, not in the file
        elif indent == 8 and (section == "CODE" or section == "DATA" and segment != ".bss"):
            source = what.rsplit(":(", 1)[0]
            totals[next(name for name, pattern in ORIGINS if pattern.search(source))] += size
    return totals


class Table:
    def __init__(self):
        self.rows = []

    def row(self, figure, game, bare, goal=None, digits=0):
        shown = f"{game / bare:.2f}×" if bare else "—"
        if goal is None:
            wanted = met = "—"
        else:
            limit, unit = GOALS[goal]
            wanted = f"≤ {limit}{unit}"
            met = "yes" if game <= limit * (bare if unit == "×" else 1) else "no"
        self.rows.append(f"| {figure} | {game:.{digits}f} | {bare:.{digits}f} | {shown} | "
                         f"{wanted} | {met} |")

    def print(self):
        print("| figure | Quadrel | bare Qt | ratio | goal | met? |")
        print("|---|---|---|---|---|---|")
        print("\n".join(self.rows))


def print_files(programs):
    """Each file of a first visit in bytes, as it is and compressed on its own."""
    print(f"| program | file of a first visit | {' | '.join(COMPRESSORS)} |")
    print("|---|---|" + "---:|" * len(COMPRESSORS))
    for program in programs:
        for name, forms in program.files.items():
            print(f"| {program.name} | {name} | "
                  f"{' | '.join(f'{len(forms[c]):,}' for c in COMPRESSORS)} |")
        total = visit_sizes(program)
        print(f"| {program.name} | all {len(program.files)} files | "
              f"{' | '.join(f'{total[c]:,}' for c in COMPRESSORS)} |")


def startup_rows(table, marks, game, bare, condition):
    """The first box and the moments before it: medians of the visits in MARKS."""
    def median(program, mark):
        return statistics.median(m[mark] for m in marks[program])

    def after_instantiated(program):
        return statistics.median(m["firstBox"] - m["instantiated"] for m in marks[program])
    table.row(f"navigation to the first name box painted, {condition} (ms)",
              median(game, "firstBox"), median(bare, "firstBox"), "startup")
    table.row("of which, to the wasm arrived (ms)", median(game, "wasmArrived"),
              median(bare, "wasmArrived"))
    table.row("of which, to the wasm instantiated, before main() (ms)",
              median(game, "instantiated"), median(bare, "instantiated"))
    table.row("from instantiated to the box painted (ms)", after_instantiated(game),
              after_instantiated(bare))


def say(message):
    print(f"bench-web: {message}", file=sys.stderr, flush=True)


def kib(count):
    return count / 1024


def mib(count):
    return count / 1024 / 1024


def main(build):
    started = time.monotonic()
    load = open("/proc/loadavg").read().split()[0]
    pages = glob.glob(os.path.join(build, "Quadrel-*-web"))
    if not pages or not os.path.isfile(os.path.join(build, "bench/web/bare_page.wasm")):
        raise Failure(f"{build} holds no page with the bare program: make bench-web builds it")
    game = Program("Quadrel", pages[0], "", "quadrel.wasm",
                   os.path.join(build, "app/quadrel.map"), game_to_clock)
    bare = Program("bare Qt", os.path.join(build, "bench/web"), "bare_page.html",
                   "bare_page.wasm", os.path.join(build, "bench/web/bare_page.map"), bare_to_clock)
    programs = (game, bare)
    table = Table()
    try:
        say("the files of a first visit, compressed")
        for program in programs:
            program.first_box(settle=True)
            program.compress_visit()

        say(f"first box: {STARTUP_RUNS} runs of each, then {PHONE_RUNS} as a phone")
        marks = {program: [] for program in programs}
        for _ in range(STARTUP_RUNS):
            for program in programs:
                marks[program].append(program.first_box())
        startup_rows(table, marks, game, bare, "headless Chromium, loopback")
        marks = {program: [] for program in programs}
        for _ in range(PHONE_RUNS):
            for program in programs:
                marks[program].append(program.first_box(phone=True))
        startup_rows(table, marks, game, bare,
                     f"as a mid-range phone: CPU {PHONE_CPU_SLOWDOWN}× slower, Fast 4G, brotli")

        say("sizes")
        visits = {program: visit_sizes(program) for program in programs}
        for name, goal in (("raw", None), ("gzip -9", "size"), ("brotli", "size")):
            table.row(f"files of a first visit, {name} (KiB)", kib(visits[game][name]),
                      kib(visits[bare][name]), goal)
        table.row("files of a first visit, brotli (MiB)", mib(visits[game]["brotli"]),
                  mib(visits[bare]["brotli"]), "transfer", 2)
        sections = {program: wasm_sections(os.path.join(program.folder, program.wasm))
                    for program in programs}
        for part in ("code", "data"):
            measured = {program: compress(sections[program][part], ("raw", "brotli"))
                        for program in programs}
            for name in ("raw", "brotli"):
                table.row(f"the wasm's {part} section, {name} (KiB)",
                          kib(len(measured[game][name])), kib(len(measured[bare][name])))
        linked = {program: linked_by_origin(program.link_map) for program in programs}
        for origin, _ in ORIGINS:
            table.row(f"linked in: {origin}, before asyncify and wasm-opt (KiB)",
                      kib(linked[game][origin]), kib(linked[bare][origin]))

        say(f"clock: {CLOCK_RUNS} runs of each, {CLOCK_SECONDS} s each")
        shares = {program: [] for program in programs}
        for _ in range(CLOCK_RUNS):
            for program in programs:
                shares[program].append(program.clock_cpu())
        for index, what in enumerate(("the renderer's main thread", "all of Chromium")):
            table.row(f"CPU while the clock runs, {what} (s per s)",
                      statistics.median(s[index] for s in shares[game]),
                      statistics.median(s[index] for s in shares[bare]), "clock", 3)
    finally:
        for program in programs:
            for server in (program.server, program.phone_server):
                if server:
                    server.stop()

    table.print()
    print()
    print_files(programs)
    print()
    for program in programs:
        print(f"Files of a first visit, {program.name}, in the order asked: "
              f"{', '.join(files_asked(program))}.")
    cpu = next((line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo")
                if line.startswith("model name")), "unknown CPU")
    version = subprocess.run(["chromium", "--version"], capture_output=True,
                             text=True).stdout.strip()
    print(f"Machine: {os.cpu_count()} CPUs, {cpu}, {version}, headless, load average {load} "
          f"when started. Medians of {STARTUP_RUNS} first visits with the files sent as they "
          f"are over loopback, of {PHONE_RUNS} as a phone (Emulation.setCPUThrottlingRate "
          f"{PHONE_CPU_SLOWDOWN}; DevTools' Fast 4G: {FAST_4G['latency']:.0f} ms, "
          f"{FAST_4G['downloadThroughput']:,.0f} B/s down, {FAST_4G['uploadThroughput']:,.0f} "
          f"B/s up; each file in brotli), and of {CLOCK_RUNS} clocks of {CLOCK_SECONDS} s; "
          f"{(time.monotonic() - started) / 60:.0f} minutes; command: `make bench-web` "
          f"(bench/web/bench.py {build}).")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        main(sys.argv[1])
    except Failure as failure:
        sys.exit(f"bench-web: FAIL: {failure}")
