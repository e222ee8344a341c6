# The front door: `make run` to play, `make test` to run every test headless.
BUILD_DIR ?= build
WINDOWS_BUILD_DIR ?= build-windows
WEB_BUILD_DIR ?= build-web
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release
# A player's build is the game alone: no test, bench, screenshot or key-sending program, and no
# Qt Test. The targets that need those build with TESTING=ON.
TESTING ?= OFF

FUZZ_SECONDS ?= 60
# Where tools/fresh-machine proves the two commands: new minimal roots of these releases
# (forky is Debian's testing release, the next), and where it plays the desktop games too. On
# forky (2026-12-13) the mutter-on-X11 and screen-reader games failed and the Wayland ones
# skipped: its desktops are not yet a target.
FRESH_RELEASES ?= bookworm trixie forky
FRESH_DESKTOP_RELEASES ?= bookworm trixie

# Whoever builds a commit, wherever and whenever, what it ships is dated by the commit: rcc,
# the linkers and CPack read this (a tree without git's history builds with today's date).
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif

.PHONY: release release-here release-roots release-trixie release-package release-files test-release reproduce web test-web bench-web windows test-windows run test test-desktops sanitize fuzz bench fresh-machines build deps test-deps screenshots package clean

# Without a display the game says so in one line itself.
run: deps build
	$(BUILD_DIR)/app/quadrel

# The desktop legs need window managers and compositors that a contributor's own machine
# should not get from here; without them, every other test still runs. DESKTOP_TESTS=no
# leaves them out where they are installed too (CI plays them in fresh roots instead).
DESKTOP_TESTS ?= auto
test screenshots: TESTING = ON
test: test-deps build
	@labels=; if [ "$(DESKTOP_TESTS)" = no ]; then labels="-LE desktop"; \
	elif ! tools/install-deps --check desktops; then labels="-LE desktop"; \
	    echo "The desktop and screen-reader games need packages this machine lacks: make test-desktops installs them and plays them."; fi; \
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) $$labels

# The games on every desktop and under the screen reader, after installing what they need.
# The build is configured again, so that key senders whose headers just came are built.
test-desktops: test-deps
	tools/install-deps desktops
	$(MAKE) build TESTING=ON
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -L desktop

# The README's two commands as a new user on new minimal roots of Debian 12, 13 and forky.
fresh-machines:
	tools/install-deps fresh
	DESKTOP_RELEASES="$(FRESH_DESKTOP_RELEASES)" tools/fresh-machine $(FRESH_RELEASES)

# Every test again under AddressSanitizer and UBSan, built in build-asan/ (tests on).
sanitize: test-deps
	tools/sanitize-tests $(if $(filter no,$(DESKTOP_TESTS)),-LE desktop)

# The text and marking fuzzer (libFuzzer), built in build-fuzz/, run for FUZZ_SECONDS.
fuzz:
	tools/install-deps fuzz
	tools/fuzz $(FUZZ_SECONDS)

# The game against bare Qt programs under Xvfb (Release, in build-bench/, where tests and
# bench are on by default): one table. With RELEASE set (bookworm, trixie, forky), the same
# table from a new minimal root of that Debian release and its Qt (tools/in-debian, as root;
# the committed tree).
RELEASE ?=
ifeq ($(RELEASE),)
bench: test-deps
	tools/hermetic 1200 tools/bench
else
bench:
	tools/in-debian $(RELEASE) -- make bench
endif

build:
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) -DBUILD_TESTING=$(TESTING)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Pictures of both windows under Xvfb, for the README.
screenshots: test-deps build
	tools/hermetic 120 tools/screenshots $(BUILD_DIR)

# A Debian package of the game, in the build folder (dpkg-dev works out its dependencies). The
# package's own members take the modes of the files CPack writes, so its umask is fixed.
package:
	tools/install-deps package
	$(MAKE) build
	cd $(BUILD_DIR) && umask 022 && cpack -G DEB

# The Windows release, cross-built here in build-windows/ with Debian's MinGW-w64 and Qt and
# ICU built from Debian's own sources (tools/windows/; the first build of Qt takes about half
# an hour): Quadrel.exe, a portable zip and an installer, and no test. A Linux build needs
# none of it.
windows:
	tools/install-deps windows
	TESTING=$(TESTING) BUILD_DIR=$(WINDOWS_BUILD_DIR) tools/windows/build

# The Windows build's tests under Wine, built along with the release: the Qt Test suites, the
# game played by keys on Wine's windows, the executable's resources and the installer.
test-windows: TESTING = ON
test-windows: windows
	cd $(WINDOWS_BUILD_DIR) && ctest --output-on-failure -L windows

# The game in a browser, built in build-web/ with Debian 13's emscripten and with Qt
# built from Debian 13's own sources (tools/web/; in a new Debian 13 root on other releases;
# the first build of Qt takes about half an hour): Quadrel-1.00-web/, the page to serve, and
# its zip. A Linux build needs none of it.
web:
	BUILD_DIR=$(WEB_BUILD_DIR) tools/web/build

# The page played in Debian's Chromium, Firefox ESR and WebKitGTK by real keys, and what it asks of the
# network and the browser (tests/web/).
test-web: web
	tools/install-deps webtest
	tools/web/test $(WEB_BUILD_DIR)/Quadrel-*-web

# The page against a bare Qt for WebAssembly program built with the same Qt (bench/web/): the
# first box's time in headless Chromium, the files' sizes raw, gzip and brotli, and the clock's
# CPU, in one table. Built in a folder of its own with the bare program on, so that make web
# builds the game alone; two links of about four minutes each.
WEB_BENCH_BUILD_DIR ?= build-web-bench
bench-web:
	tools/install-deps webbench
	BUILD_DIR=$(WEB_BENCH_BUILD_DIR) tools/web/build -DQUADREL_WEB_BENCH=ON
	tools/hermetic 1200 bench/web/bench.py $(WEB_BENCH_BUILD_DIR)

# What we publish, in release/ (tools/release): a .deb for each Debian release with its build
# environment (.buildinfo), the Windows game, zip and installer, and SHA256SUMS over the
# files. Debian 12's package and the Windows files are built here; Debian 13's in a new Debian 13
# root (tools/in-debian, as root). Each is built afresh in a folder of its own, as a step that is
# up to date would keep the last commit's date. `make reproduce` builds them all again as
# another builder would and compares them byte for byte.
RELEASE_TRIXIE_DIR = build-release-trixie
release:
	$(MAKE) release-here
	$(MAKE) release-roots
	$(MAKE) release-files

# What this machine builds: its own release's package, and the Windows files.
release-here:
	rm -rf build-release build-windows-release
	$(MAKE) release-package BUILD_DIR=build-release
	$(MAKE) windows WINDOWS_BUILD_DIR=build-windows-release

# What is built in roots of other releases: each root's step is one target, run there.
release-roots:
	tools/in-debian trixie $(RELEASE_TRIXIE_DIR) -- make release-trixie

# Run in the Debian 13 root: its package, and the page with its build environment.
release-trixie:
	rm -rf $(RELEASE_TRIXIE_DIR)
	$(MAKE) release-package BUILD_DIR=$(RELEASE_TRIXIE_DIR)
	$(MAKE) web WEB_BUILD_DIR=$(RELEASE_TRIXIE_DIR)/web
	cd $(RELEASE_TRIXIE_DIR)/web && zip=$$(echo Quadrel-*-web.zip) \
	    && $(CURDIR)/tools/buildinfo "$${zip%.zip}.buildinfo" "$$zip"

# A package of the release this runs on, checked by that release's lintian, with its build
# environment beside it.
release-package: package
	cd $(BUILD_DIR) && deb=$$(echo quadrel_*.deb) \
	    && cmake -D PACKAGE="$$deb" -P $(CURDIR)/tests/packaging/lint.cmake \
	    && $(CURDIR)/tools/buildinfo "$${deb%.deb}.buildinfo" "$$deb"

release-files:
	tools/release release build-release/quadrel_* $(RELEASE_TRIXIE_DIR)/quadrel_* \
	    build-windows-release/Quadrel-*-win64/Quadrel.exe build-windows-release/Quadrel-*-win64.zip \
	    build-windows-release/Quadrel-*-win64-setup.exe \
	    $(RELEASE_TRIXIE_DIR)/web/Quadrel-*-web.zip $(RELEASE_TRIXIE_DIR)/web/Quadrel-*-web.buildinfo

# The release's packages, each installed from apt with what it depends on, started, installed
# again, removed and purged in a new root of the Debian release it is for, by Debian's piuparts
# (tests/packaging/install-purge, as root; make release first).
test-release:
	tools/install-deps fresh
	tests/packaging/install-purge release/quadrel_*.deb

# The packages it needs come first, so that both builds are made with the same.
reproduce:
	tools/install-deps reproduce
	$(MAKE) release
	tools/reproduce release

deps:
	tools/install-deps build

test-deps:
	tools/install-deps test

clean:
	rm -rf $(BUILD_DIR) build-asan build-fuzz build-bench $(WINDOWS_BUILD_DIR) build-release \
	    $(RELEASE_TRIXIE_DIR) build-windows-release release $(WEB_BUILD_DIR) $(WEB_BENCH_BUILD_DIR)
