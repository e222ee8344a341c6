#pragma once

// How the game copes with a browser page, which has no fonts of the system's to lend and no
// on-screen keyboard of its own to offer. (The page itself, packaging/web/, sees to the keys.)
namespace Browser {

// Call once, before the first window: the faces the windows are drawn in are registered, menu
// items made tall enough for a finger, and the page is told from then on which kind of text
// box has the keyboard.
void prepare();

} // namespace Browser
