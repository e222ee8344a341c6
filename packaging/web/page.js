// Starts the game in the page; keeps the browser's own shortcuts off the game's keys; offers
// full screen with the keyboard locked, where the browser has it, so that the keys the browser
// keeps for itself reach the game too; and says when the game has ended.
'use strict';

const screen = document.getElementById('screen');
const status = document.getElementById('status');
const ended = document.getElementById('ended');
const fullscreen = document.getElementById('fullscreen');

// The game's shortcuts and access keys. The browser would act on some of them as well (Ctrl+H
// opens its history, Alt+D its address bar); the game alone does, where the browser lets it.
// Qt refuses the browser a key only once the game is done with it, and a key that opens a box
// is done with only when the box closes.
const gameKeys = new Set(['Ctrl+KeyN', 'Ctrl+KeyX', 'Ctrl+KeyH',
                          'Ctrl+KeyA', 'Alt+KeyF', 'Alt+KeyH', 'Alt+KeyX', 'Alt+KeyD', 'Alt+KeyQ']);

function keyName(event) {
    if (event.shiftKey || event.metaKey || (event.ctrlKey && event.altKey))
        return '';
    return (event.ctrlKey ? 'Ctrl+' : event.altKey ? 'Alt+' : '') + event.code;
}

window.addEventListener('keydown', event => {
    if (gameKeys.has(keyName(event)))
        event.preventDefault();
}, true);

// Chromium keeps Ctrl+N for itself (a new window) unless the page is full screen with the keyboard
// locked; browsers without the Keyboard Lock API get no button.
if (document.fullscreenEnabled && navigator.keyboard && navigator.keyboard.lock) {
    fullscreen.hidden = false;
    fullscreen.addEventListener('click', async () => {
        if (document.fullscreenElement) {
            await document.exitFullscreen();
        } else {
            await document.documentElement.requestFullscreen();
            await navigator.keyboard.lock();
        }
        // Pressing the button took the keyboard from the game: the game gets it back.
        passFocus();
    });
    document.addEventListener('fullscreenchange', () => {
        fullscreen.textContent = document.fullscreenElement ? 'Leave full screen' : 'Full screen';
    });
}

// Qt would take typed text through a hidden text field of the page, which it focuses at every
// move of the game's focus and at every key a text box takes. A key that reaches the game that
// way cannot wait for a box it opens (Enter in the word box, and the box closes at once);
// through the game's window it can, and it carries its text all the same. The field is passed
// over for the active window; on a touch screen, while a text box of the game has the focus,
// for the page's own field that brings up the on-screen keyboard (touch.js); for a screen
// reader, for its mirror of the focused control once it has one (reader.js), which the keys
// reach the window through as well.
function activeWindowCanvas() {
    const host = screen.firstElementChild;
    return host && host.shadowRoot
        && host.shadowRoot.querySelector('.qt-window:not(.inactive) canvas');
}

function passFocus() {
    if (onScreenKeyboard.wanted())
        onScreenKeyboard.field.focus();
    else if (!quadrelReader.takeFocus())
        activeWindowCanvas()?.focus();
}

window.addEventListener('focusin', event => {
    const target = event.composedPath()[0];
    if (target.tagName === 'INPUT' && target !== onScreenKeyboard.field) {
        // Qt's field. From now on it passes the focus on without taking it, which would end
        // the on-screen keyboard's composition half-way.
        target.focus = passFocus;
        passFocus();
    } else if (target.tagName === 'CANVAS' && onScreenKeyboard.wanted()) {
        // A tap on a window whose text box keeps the game's focus.
        passFocus();
    }
}, true);

function showEnd() {
    screen.replaceChildren();
    screen.hidden = true;
    fullscreen.hidden = true;
    if (document.fullscreenElement)
        document.exitFullscreen();
    status.hidden = true;
    ended.hidden = false;
    document.getElementById('again').focus();
}

document.getElementById('again').addEventListener('click', () => location.reload());

const loading = document.getElementById('loading');
const retry = document.getElementById('retry');
const failures = {
    browser: 'Quadrel needs WebAssembly, which this browser lacks or has switched off.',
    files: 'Quadrel could not start: some of its files did not arrive.',
    start: 'Quadrel stopped while it was starting.',
};

function showFailure(failure) {
    loading.hidden = true;
    fullscreen.hidden = true;
    document.getElementById('message').textContent = failure;
    status.hidden = false;
    retry.hidden = false;
    retry.focus();
}

retry.addEventListener('click', () => location.reload());

async function start() {
    if (window.quadrelWasm === null) {
        showFailure(failures.browser);
        return;
    }
    let loaded = false;
    try {
        await qtLoad({
            // Emscripten leaves the WebAssembly to the page and takes the instance back through
            // receiveInstance; the module comes from loading.js, compiled as it arrived. A file
            // that did not arrive would leave Qt waiting for ever.
            instantiateWasm: (imports, receiveInstance) => {
                window.quadrelWasm
                    .then(module => WebAssembly.instantiate(module, imports)
                        .then(instance => [instance, module]))
                    .then(([instance, module]) => receiveInstance(instance, module),
                          () => showFailure(failures.files));
                return {};
            },
            qt: {
                entryFunction: window.quadrel_entry,
                containerElements: [screen],
                environment: gameScale < 1 ? { QT_SCALE_FACTOR: String(gameScale) } : {},
                // The game brings its own faces and asks for none of the computer's.
                localFonts: { familiesCollection: 'NoFontFamilies' },
                onLoaded: () => {
                    loaded = true;
                    status.hidden = true;
                    // The first box is painted by the time the browser is next idle; Safari
                    // has no idle callback, and gets the next turn.
                    if ('requestIdleCallback' in window)
                        requestIdleCallback(keepFilesForOffline);
                    else
                        setTimeout(keepFilesForOffline);
                },
                onExit: () => (loaded ? showEnd() : showFailure(failures.start)),
            },
        });
    } catch {
        // Without Qt's loader or the game's script, a file did not arrive.
        showFailure(window.qtLoad && window.quadrel_entry ? failures.start : failures.files);
    }
}

// The page's files are kept for playing offline, once the first box is up: the service worker
// fetches every file as it starts, which on a first visit would share the line with the game's
// own WebAssembly.
function keepFilesForOffline() {
    if ('serviceWorker' in navigator)
        navigator.serviceWorker.register('sw.js');
}

start();
