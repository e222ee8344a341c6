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
const gameKeys = new Set(['Ctrl+KeyN', 'Ctrl+KeyX', 'Ctrl+KeyH', 'Ctrl+KeyA', 'Alt+KeyF',
                          'Alt+KeyH', 'Alt+KeyX', 'Alt+KeyD', 'Alt+KeyQ']);

function keyName(event) {
    if (event.shiftKey || event.metaKey || event.ctrlKey === event.altKey)
        return '';
    return (event.ctrlKey ? 'Ctrl+' : 'Alt+') + event.code;
}

window.addEventListener('keydown', event => {
    if (gameKeys.has(keyName(event)))
        event.preventDefault();
}, true);

// Chromium keeps Ctrl+N and Alt+F for itself unless the page is full screen with the keyboard
// locked; browsers without the Keyboard Lock API get no button.
if (document.fullscreenEnabled && navigator.keyboard && navigator.keyboard.lock) {
    fullscreen.hidden = false;
    fullscreen.addEventListener('click', async () => {
        if (document.fullscreenElement) {
            await document.exitFullscreen();
            return;
        }
        await document.documentElement.requestFullscreen();
        await navigator.keyboard.lock();
    });
    document.addEventListener('fullscreenchange', () => {
        fullscreen.textContent = document.fullscreenElement ? 'Leave full screen' : 'Full screen';
    });
}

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

async function start() {
    try {
        await qtLoad({
            qt: {
                entryFunction: window.quadrel_entry,
                containerElements: [screen],
                // The game brings its own faces and asks for none of the computer's.
                localFonts: { familiesCollection: 'NoFontFamilies' },
                onLoaded: () => { status.hidden = true; },
                onExit: showEnd,
            },
        });
    } catch (error) {
        status.textContent = 'Quadrel could not start in this browser: ' + error;
    }
}

// The page's files are kept for playing offline.
if ('serviceWorker' in navigator)
    navigator.serviceWorker.register('sw.js');

start();
