#pragma once

// How the game copes with a browser page, which has no fonts of the system's to lend. (The
// page itself, packaging/web/, sees to the keys.)
namespace Browser {

// Call once, before the first window: the faces the windows are drawn in are registered.
void prepare();

} // namespace Browser
