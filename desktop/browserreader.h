#pragma once

// What a screen reader hears of the game in a browser page. Qt's platform mirrors the widgets
// into the page, but it announces nothing and leaves the page's focus where it was; the page's
// reader.js does both, told here what the game already tells assistive technology on the
// desktop: the focused control with its name and description, a change of either, and each
// box as it opens.
namespace BrowserReader {

// Call once, before the first window.
void start();

} // namespace BrowserReader
