#pragma once

// A menu's items as tall as a finger needs (WCAG 2.2's target size minimum, 24 CSS px) at the
// scale the page draws the game at on a small screen (packaging/web/touch.js). A popup menu's
// items are stacked edge to edge, so its spacing rule cannot spare them; every other target of
// the game either meets the size or stands far enough from the next.
namespace BrowserTargets {

// Call once, before the first window.
void enlargeMenuItems();

} // namespace BrowserTargets
