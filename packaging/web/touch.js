// Playing on a touch screen. The game is scaled to fit a small screen. While a text box of the
// game has the focus, a field of the page's own holds the page's focus, so that the on-screen
// keyboard comes up, and what that keyboard types reaches the game as keys, the way a hardware
// keyboard's do (page.js): a key can then wait in a box it opens, and typing replaces a
// selection. The box stays in view above the keyboard.
'use strict';

// The game's windows need a screen this big in CSS pixels, frames and a margin included: the
// word entry box is the widest that keeps its size (498; the message boxes narrow to fit), the
// board the tallest (552). A smaller screen sees the whole game scaled down, on a phone by 0.76,
// where the letter boxes' 24 CSS px apart meet the target spacing of WCAG 2.2's 2.5.8. Qt reads
// the scale as it starts, so turning the device later keeps it.
const gameSize = { width: 512, height: 560 };
const gameScale = Math.min(1, Math.floor(100 * Math.min(innerWidth / gameSize.width,
                                                        innerHeight / gameSize.height)) / 100);

const onScreenKeyboard = (() => {
    // No automatic capital, correction, spelling or completion alters what is typed. The field
    // is a password field while the word's box has the focus: the keyboard neither shows the
    // word in its suggestions nor learns it.
    const field = document.createElement('input');
    field.id = 'keys';
    for (const [name, value] of Object.entries({
        autocapitalize: 'off', autocorrect: 'off', autocomplete: 'off', spellcheck: 'false',
        'aria-label': 'Text for the game' }))
        field.setAttribute(name, value);
    document.body.append(field);

    // The last finger or pointer decides: a tap brings the keyboard, a mouse never does.
    let touch = matchMedia('(pointer: coarse)').matches;
    window.addEventListener('pointerdown', event => {
        touch = event.pointerType !== 'mouse';
    }, true);

    // Which kind of box of the game has the focus, and where it is (browserkeyboard.cpp).
    let box = { box: 'none' };
    const wanted = () => touch && box.box !== 'none';

    window.addEventListener('quadreltextbox', event => {
        box = event.detail;
        const type = box.box === 'password' ? 'password' : 'text';
        if (field.type !== type) {
            // The keyboard reads the field's kind as the field takes the focus.
            field.blur();
            field.type = type;
        }
        followViewport();
        if (touch)
            passFocus();
    });

    // The game's keys go to the active window, as a hardware keyboard's do there.
    function send(type, init) {
        const canvas = activeWindowCanvas();
        if (canvas)
            canvas.dispatchEvent(new KeyboardEvent(type, { bubbles: true, cancelable: true, ...init }));
    }

    function press(key) {
        send('keydown', { key });
        send('keyup', { key });
    }

    // Qt takes one UTF-16 unit as a key's text; a character of more (an emoji, a letter with
    // a combining accent) reaches the focused box as committed text through Qt's own field.
    const characters = text => typeof Intl.Segmenter === 'function'
        ? Array.from(new Intl.Segmenter().segment(text), part => part.segment)
        : Array.from(text);

    function type(text) {
        for (const character of characters(text)) {
            if (character.length === 1) {
                press(character);
            } else {
                const qtField = [...document.querySelectorAll('body > input')]
                    .find(input => input !== field);
                if (qtField)
                    qtField.dispatchEvent(new InputEvent('input',
                        { inputType: 'insertText', data: character }));
            }
        }
    }

    // A composition (a word the keyboard builds up, an accent on a letter) is typed as it
    // grows: what changed since the last step is taken back and typed again.
    let composed = '';
    function compose(text) {
        const before = characters(composed), after = characters(text);
        let same = 0;
        while (same < before.length && same < after.length && before[same] === after[same])
            ++same;
        for (let i = same; i < before.length; ++i)
            press('Backspace');
        type(after.slice(same).join(''));
        composed = text;
    }

    field.addEventListener('compositionupdate', event => compose(event.data));
    field.addEventListener('compositionend', event => {
        compose(event.data);
        composed = '';
        setTimeout(() => { field.value = ''; });
    });

    // Everything else arrives as a change the field is asked to make; the game makes it and
    // the field stays empty.
    field.addEventListener('beforeinput', event => {
        switch (event.inputType) {
        case 'insertText':
        case 'insertReplacementText':
        case 'insertFromPaste':
        case 'insertFromDrop':
            type(event.data ?? (event.dataTransfer ? event.dataTransfer.getData('text/plain') : ''));
            break;
        case 'insertLineBreak':
        case 'insertParagraph':
            press('Enter');
            break;
        case 'deleteContentBackward':
        case 'deleteWordBackward':
        case 'deleteSoftLineBackward':
        case 'deleteHardLineBackward':
            press('Backspace');
            break;
        case 'deleteContentForward':
        case 'deleteWordForward':
            press('Delete');
            break;
        default:
            return; // a composition's steps: its events above follow
        }
        event.preventDefault();
    });
    field.addEventListener('input', event => {
        if (!event.isComposing)
            field.value = '';
    });

    // A key a keyboard names (a hardware keyboard's, or the on-screen keyboard's Enter and
    // Backspace) goes to the game as it comes, down and up; Ctrl+V is left to the browser to
    // paste. A key the keyboard does not name is its input method's, whose text follows above.
    const passed = new Set();
    field.addEventListener('keydown', event => {
        if (event.isComposing || event.key === 'Unidentified' || event.keyCode === 229
            || ((event.ctrlKey || event.metaKey) && event.code === 'KeyV'))
            return;
        const { key, code, repeat, ctrlKey, shiftKey, altKey, metaKey } = event;
        send('keydown', { key, code, repeat, ctrlKey, shiftKey, altKey, metaKey });
        passed.add(code + key);
        event.preventDefault();
    });
    field.addEventListener('keyup', event => {
        const { key, code, ctrlKey, shiftKey, altKey, metaKey } = event;
        if (passed.delete(code + key))
            send('keyup', { key, code, ctrlKey, shiftKey, altKey, metaKey });
    });

    // A phone's keyboard shrinks only the visual viewport, over the lower part of the page: the
    // game moves up as far as the box needs, and back down as the keyboard goes. The field lies
    // over the box, where the keyboard and the browser look for it.
    const gameScreen = document.getElementById('screen');
    const margin = 8;
    function followViewport() {
        const viewport = window.visualViewport;
        const top = box.top * gameScale, bottom = (box.top + box.height) * gameScale;
        let lift = 0;
        if (viewport && document.activeElement === field && box.height) {
            lift = Math.max(0, Math.min(bottom + margin - (viewport.offsetTop + viewport.height),
                                        top - margin - viewport.offsetTop));
        }
        gameScreen.style.transform = lift ? `translateY(${-lift}px)` : '';
        field.style.left = box.height ? box.left * gameScale + 'px' : '0';
        field.style.top = box.height ? top - lift + 'px' : '0';
    }
    if (window.visualViewport) {
        visualViewport.addEventListener('resize', followViewport);
        visualViewport.addEventListener('scroll', followViewport);
    }
    field.addEventListener('focus', followViewport);
    field.addEventListener('blur', followViewport);

    return { field, wanted };
})();
