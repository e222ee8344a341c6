// What a screen reader hears of the game in the page. Qt's platform mirrors the widgets into the
// page as elements beneath each window, once its own "Enable Screen Reader" button is pressed:
// this page presses it as soon as the first box is up. Qt does not move the page's focus with
// its own, nor announce anything; the game (desktop/browserreader.cpp) tells this script what
// it tells a reader on the desktop, and the script moves the focus to the mirror of the focused
// control and says the rest through live regions.
'use strict';

// The game calls it as a property of the page's global object.
window.quadrelReader = (() => {
    const screen = document.getElementById('screen');

    // The page, an application (index.html), holds the focus as it loads, before Qt's first
    // window takes it. As it finishes loading, Orca reads a page aloud from where its focus is,
    // unless that is a control of its focus mode, as an application is; and a text box focused
    // while it reads leaves it in its browse mode, taking the keys typed there for its own
    // commands.
    document.body.focus({ preventScroll: true });

    // Read by screen readers, not shown: live regions, each text in the next one round, so that
    // a reader that takes several in at once hears each (Orca passes over a change of a region
    // for a later one of the same, and Firefox tells it of those together as the page loads).
    const live = document.createElement('div');
    live.style.cssText = 'position:absolute;width:1px;height:1px;overflow:hidden;'
        + 'clip-path:inset(50%);white-space:pre-line';
    const regions = Array.from({ length: 4 }, () => {
        const region = document.createElement('div');
        region.setAttribute('aria-live', 'polite');
        return region;
    });
    let nextRegion = 0;
    live.append(...regions);
    document.body.append(live);

    function shadowRoot() {
        const host = screen.firstElementChild;
        return host && host.shadowRoot;
    }

    // Before the mirror is on, the only buttons among the windows' mirrored elements are Qt's
    // switches for it, one a window, each taken away when one is pressed. The first window's
    // has lost its handler by the time it is seen (the switch of a later window works): one
    // that stays after its press does nothing, and goes. The mirror is on once it holds
    // anything else.
    function pressSwitches(root) {
        for (const button of root.querySelectorAll('.qt-window-a11y-container > button')) {
            button.click();
            button.remove();
        }
        return root.querySelector('.qt-window-a11y-container > :not(button)') !== null;
    }

    // A window's canvas holds the page's focus as Qt shows or activates the window, and while
    // the box's texts are said, before the mirror of its control takes it. As an application, a
    // reader stays in its focus mode there: on a plain canvas Orca reads the whole page aloud in
    // its browse mode whenever Chromium reports the page loaded again (it does so as a reader
    // starts to use it), and takes the keys typed meanwhile for its own commands.
    function markCanvases(root) {
        for (const canvas of root.querySelectorAll('canvas:not([role])'))
            canvas.setAttribute('role', 'application');
    }

    let mirrorOn = false;

    // Pressed two frames on, once the window that brought a switch has been painted: pressing
    // one builds the mirror of every window (30 ms), which would put off the first box; a
    // reader hears of the first box only once the page has loaded.
    let pressing = false;
    function pressSwitchesSoon(root) {
        if (pressing)
            return;
        pressing = true;
        requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() => {
            pressing = false;
            mirrorOn = mirrorOn || pressSwitches(root);
        })));
    }

    // Qt places the mirror behind the windows' canvases in the game's own pixels: on a phone,
    // where the game is drawn smaller (touch.js), it reaches past them, where it would be seen
    // and take taps. It is for readers alone.
    const unseen = document.createElement('style');
    unseen.textContent = '.qt-window-a11y-container { opacity: 0; pointer-events: none; }';

    const watch = new MutationObserver(() => {
        const root = shadowRoot();
        if (!root)
            return;
        if (!unseen.isConnected)
            root.append(unseen);
        markCanvases(root);
        if (!mirrorOn)
            pressSwitchesSoon(root);
        watch.observe(root, { childList: true, subtree: true });
    });
    watch.observe(screen, { childList: true });

    // At most two announcements a second: what comes sooner waits, and is said with the next.
    // Each text is a paragraph of its own, written a moment after the browser has passed the one
    // before on to the reader (two frames: it does so as it draws one), so that a reader says
    // them apart and in order; written in one go, they reach it the other way round. A busy
    // browser passes on what it was told in the meantime together (Chromium as the page has just
    // loaded), and Orca then says one a tenth of a second after the other.
    const spacing = 500;
    const paragraphGap = 300;
    let lastSaid = -spacing;
    let saidUntil = -spacing;
    let waiting = [];
    let sayTimer = 0;
    let saying = false;

    // A reader takes the page in as it finishes loading, which may be after the first box, and
    // then drops or passes over what it was told meanwhile: what comes before waits for it.
    // Orca says the loading's end a second or two later on a busy machine, behind the events of
    // the page's load, and would say a box's texts after the focus that follows them.
    const readerSettles = 2000;
    let loadedAt = document.readyState === 'complete' ? 0 : Infinity;
    window.addEventListener('load', () => {
        loadedAt = performance.now() + readerSettles;
        startSaying();
        if (focusPending)
            focusAfterSaying();
    });

    // The page's own end message, as it shows.
    const ended = document.getElementById('ended');
    new MutationObserver(() => {
        if (!ended.hidden)
            say([ended.querySelector('p').textContent]);
    }).observe(ended, { attributeFilter: ['hidden'] });

    function startSaying() {
        if (sayTimer || !waiting.length || loadedAt === Infinity)
            return;
        const now = performance.now();
        sayTimer = setTimeout(sayWaiting, Math.max(0, lastSaid + spacing - now, loadedAt - now));
    }

    function sayWaiting() {
        sayTimer = 0;
        saying = true;
        lastSaid = performance.now();
        const texts = waiting;
        waiting = [];
        const write = i => {
            const paragraph = document.createElement('p');
            paragraph.textContent = texts[i];
            regions[nextRegion].replaceChildren(paragraph);
            nextRegion = (nextRegion + 1) % regions.length;
            if (i + 1 < texts.length) {
                requestAnimationFrame(() => requestAnimationFrame(
                    () => setTimeout(() => write(i + 1), paragraphGap)));
                return;
            }
            saying = false;
            saidUntil = performance.now();
            if (focusPending)
                focusAfterSaying();
        };
        write(0);
    }

    function say(texts) {
        waiting.push(...texts.filter(text => text));
        if (!waiting.length)
            return;
        startSaying();
        if (focusPending)
            focusAfterSaying();
    }

    // Qt's mirror of a control: in its window's mirror, among the text boxes for a text box and
    // the other elements otherwise, the element of its name (a text box's name is an
    // attribute, but only from its first focus on), the nearest in place. A box's control may
    // take the focus before Qt has made the box's window: it is then in the active window.
    function mirrorOf(control) {
        const root = shadowRoot();
        const window = root && (root.getElementById(control.window)
                                || root.querySelector('.qt-window:not(.inactive)'));
        const mirror = window && window.querySelector('.qt-window-a11y-container');
        if (!mirror)
            return null;
        const textBox = control.value !== undefined;
        const elements = [...mirror.children].filter(e => (e.tagName === 'INPUT') === textBox);
        const named = elements.filter(e => (textBox ? e.getAttribute('name') : e.textContent)
                                           === control.name);
        const distance = e => Math.abs(parseFloat(e.style.left) - control.x)
            + Math.abs(parseFloat(e.style.top) - control.y)
            + Math.abs(parseFloat(e.style.width) - control.width)
            + Math.abs(parseFloat(e.style.height) - control.height);
        const nearest = (best, e) => (!best || distance(e) < distance(best) ? e : best);
        return (named.length ? named : elements).reduce(nearest, null);
    }

    // A text box's mirror shows what a reader reads of it: its value (stars for a password box,
    // whose typed keys a reader does not echo) and its selection. Only what differs is set: a
    // reader (Orca 43) takes a caret move in a box for its focus, and then says nothing of the
    // focus itself.
    function showText(element, control) {
        if (element.tagName !== 'INPUT' || control.value === undefined)
            return;
        const type = control.password ? 'password' : 'text';
        if (element.type !== type)
            element.type = type;
        if (element.value !== control.value)
            element.value = control.value;
        if (element.selectionStart !== control.selectionStart
            || element.selectionEnd !== control.selectionEnd)
            element.setSelectionRange(control.selectionStart, control.selectionEnd);
    }

    // The focus moves in two steps: the mirror is made what a reader is to present (its name,
    // description and kind), and a moment later it takes the focus; a box that has just become
    // a password box is otherwise called by its old kind. Its text comes with the focus: a
    // caret moving in a box beforehand is taken by a reader for the focus (above). A later move
    // cancels an earlier one still on its way, as when the letter boxes are typed through
    // quickly.
    const settle = 100;
    let focused = null;
    let focusedMirror = null;
    let focusPending = false;
    let focusRound = 0;

    // A description that changes (the first letter box's, which carries the marks of the last
    // guess) is said, from its first change on, as its mirror takes the focus, and the mirror
    // carries none: Chromium and Firefox tell a reader of a mirror's new description together
    // with the focus that follows, however long after the change, and it is said twice; and
    // Firefox tells of none while the mirror has the focus.
    const lastDescription = new WeakMap();
    const saysDescription = new WeakSet();

    // Whether the control's description is new since its mirror last presented it, or since
    // Qt made the mirror with it.
    function describe(element, description) {
        const before = lastDescription.has(element) ? lastDescription.get(element)
            : element.getAttribute('aria-description') ?? '';
        const changed = before !== description;
        lastDescription.set(element, description);
        if (changed)
            saysDescription.add(element);
        if (saysDescription.has(element))
            element.removeAttribute('aria-description');
        else
            element.setAttribute('aria-description', description);
        return changed;
    }

    // On a touch screen the on-screen keyboard's field (touch.js) holds the focus while a text
    // box of the game has it; the mirror is still made ready for a reader, but leaves it there.
    const keyboardHasFocus = () =>
        typeof onScreenKeyboard !== 'undefined' && onScreenKeyboard.wanted();

    function moveFocusAfter(delay) {
        focusPending = true;
        const round = ++focusRound;
        const current = () => round === focusRound;
        setTimeout(() => {
            if (saying || waiting.length)
                return; // taken up again once said
            const element = current() && mirrorOf(focused);
            if (!element) {
                if (current())
                    focusPending = false;
                return;
            }
            focused.window = element.closest('.qt-window').id;
            const changed = describe(element, focused.description);
            if (shadowRoot().activeElement === element) {
                // The focus is there already (the letter boxes typed through, back on the first
                // box's mirror): only what is new is said.
                focusPending = false;
                showText(element, focused);
                if (changed)
                    say([focused.description]);
                return;
            }
            element.setAttribute('aria-label', focused.name);
            if (element.tabIndex < 0 && !element.hasAttribute('tabindex'))
                element.tabIndex = -1;
            if (element.tagName === 'INPUT' && focused.password !== undefined)
                element.type = focused.password ? 'password' : 'text';
            setTimeout(() => {
                if (!current())
                    return;
                focusPending = false;
                focusedMirror = element;
                if (!keyboardHasFocus())
                    element.focus({ preventScroll: true });
                showText(element, focused);
                if (saysDescription.has(element))
                    say([focused.description]);
            }, settle);
        }, delay);
    }

    // A reader says a live region's change a tenth of a second or more after it, later while it
    // is busy, and a focus change at once: the focus moves once what a box says as it opens has
    // been said. (The game tells of a box's focused control before the box.)
    const heardAfter = 900;
    function focusAfterSaying() {
        if (loadedAt === Infinity) {
            focusPending = true;
            ++focusRound;
            return;
        }
        if (saying) {
            focusPending = true;
            ++focusRound;
            return;
        }
        const now = performance.now();
        const said = waiting.length
            ? Math.max(now, lastSaid + spacing, loadedAt) + (waiting.length - 1) * paragraphGap
            : saidUntil;
        moveFocusAfter(Math.max(0, said + heardAfter - settle - now, loadedAt - now));
    }

    function focus(control) {
        focused = control;
        focusAfterSaying();
    }

    function update(control) {
        focused = control;
        if (focusPending)
            return;
        const element = mirrorOf(control);
        if (element)
            showText(element, control);
    }

    // Qt gives its own text field (outside the windows) the focus as text is typed, and its
    // window's canvas as it shows or activates the window; the page passes the field's focus on
    // (page.js), here to the mirror of the focused control as soon as Qt is done, before a
    // reader hears of an unnamed text box, or of the canvas, where it would echo a password's
    // keys.
    // A mirror in the active window, shown (the others' would refuse the focus, and the text
    // typed meanwhile would be lost).
    function canTakeFocus(mirror) {
        const frame = mirror && mirror.isConnected && mirror.closest('.qt-window');
        return frame && !frame.classList.contains('inactive') && frame.id === focused.window
            && frame.getClientRects().length > 0;
    }

    // While the focus is on its way to the mirror of a control that has just taken Qt's, the
    // mirror before keeps it if it can, as when the letter boxes are typed through.
    function takeFocus() {
        if (!canTakeFocus(focusedMirror))
            return false;
        if (focusPending)
            return shadowRoot().activeElement === focusedMirror;
        // Not from inside Qt's own call, which the focus events of the move would reenter.
        const mirror = focusedMirror;
        queueMicrotask(() => mirror.focus({ preventScroll: true }));
        return true;
    }

    window.addEventListener('focusin', event => {
        const target = event.composedPath()[0];
        if (inMirror(event)) {
            event.stopImmediatePropagation();
        } else if (target.tagName === 'CANVAS' && focused && !focusPending
                   && target.closest('.qt-window')?.id === focused.window) {
            // Presented anew a moment later: the canvas took it as Qt showed or activated the
            // window.
            focusAfterSaying();
        }
    }, true);

    // Keys reach the game through its window all the same (the mirrors are inside it), but what
    // the browser would type into a mirror, or copy or paste there, is the game's: a mirror's
    // own input would replace the control's whole text (Qt's platform sets it from the
    // mirror), and the clipboard's events go to the window, where Qt takes them.
    function inMirror(event) {
        const target = event.composedPath()[0];
        return target.closest && target.closest('.qt-window-a11y-container');
    }

    window.addEventListener('input', event => {
        if (inMirror(event))
            event.stopImmediatePropagation();
    }, true);

    for (const type of ['copy', 'cut', 'paste']) {
        window.addEventListener(type, event => {
            const mirror = inMirror(event);
            if (!mirror)
                return;
            event.preventDefault();
            event.stopImmediatePropagation();
            mirror.closest('.qt-window').querySelector('canvas').dispatchEvent(
                new ClipboardEvent(type, { clipboardData: event.clipboardData }));
        }, true);
    }

    return { focus, update, say, takeFocus };
})();
