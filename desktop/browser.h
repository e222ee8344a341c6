#pragma once

// How the game copes with a browser page, which has no window manager and no fonts of the
// system's to lend.
namespace Browser {

// Call once, before the first window: the windows' faces are registered, and the page's
// hidden text field, through which Qt takes typed text, follows the focus from then on.
void prepare();

} // namespace Browser
