// Takes the game's WebAssembly, which the preload in index.html has had on its way from the
// start, and compiles it as it streams in; page.js instantiates the module once Qt's loader
// asks for it. It runs after Qt's loader and the game's script: the compiler takes the page's
// thread in turns, and run first it held them up until the file had all come, so that on a
// fast connection the instance waited for them.
// A bar counts the file's bytes where it takes long to arrive: where less than half of it has
// come half a second after it began to (the rest would take as long again). From the
// service worker's files a second visit loads it in a moment, with no bar.
'use strict';

// The game's compiled module, to come; null where the browser cannot compile WebAssembly.
window.quadrelWasm = (() => {
    if (typeof WebAssembly !== 'object' || !WebAssembly.compileStreaming)
        return null;
    const loading = document.getElementById('loading');
    const bar = loading.querySelector('progress');
    const amount = document.getElementById('amount');
    const barDelay = 500;

    function showArrived(bytes) {
        const megabytes = count => (count / 1e6).toFixed(1);
        bar.value = bytes;
        amount.textContent = `${megabytes(bytes)} of ${megabytes(bar.max)} MB`;
        if (bytes < bar.max / 2)
            loading.hidden = false;
    }

    // The bar counts a copy of the file, read only where the whole file has not come within
    // the half second: read as it arrives, its pieces would cost the page's thread 20 ms and
    // more on a fast connection, where no bar is seen. The copy keeps what comes meanwhile, and
    // what it kept is counted before the bar is first drawn.
    async function count(copy) {
        const reader = copy.getReader();
        let bytes = 0;
        let drawing = false;
        for (let piece = await reader.read(); !piece.done; piece = await reader.read()) {
            bytes += piece.value.byteLength;
            if (!drawing) {
                drawing = true;
                requestAnimationFrame(() => {
                    drawing = false;
                    showArrived(bytes);
                });
            }
        }
    }

    function countArrival(copy, arrived) {
        setTimeout(() => {
            if (arrived())
                copy.cancel();
            else
                count(copy).catch(() => {}); // a file cut short is page.js's to say
        }, barDelay);
    }

    async function compileCounting() {
        const response = await fetch('quadrel.wasm');
        if (!response.ok)
            throw new Error(`quadrel.wasm: ${response.status}`);
        let arrived = false;
        countArrival(response.clone().body, () => arrived);
        // The compiler takes only a file sent as WebAssembly; a server may not know the type.
        const typed = response.headers.get('Content-Type') === 'application/wasm' ? response
            : new Response(response.body, { headers: { 'Content-Type': 'application/wasm' } });
        const compiled = WebAssembly.compileStreaming(typed);
        compiled.finally(() => { arrived = true; }).catch(() => {});
        return compiled;
    }

    const compiled = compileCounting();
    // A file that did not arrive is page.js's to say, once Qt's loader asks for the module.
    compiled.catch(() => {});
    return compiled;
})();
