#pragma once

// Tells the page which kind of text box has the keyboard, so that on a touch screen it offers
// the on-screen keyboard for text boxes alone, and keeps suggestions off for the word's box
// (packaging/web/touch.js). Qt 6.8's page gives its one hidden field no input hints.
namespace BrowserKeyboard {

// Call once, after the application is made: from then on every move of the focus is told as
// the event "quadreltextbox" on the page's window, its detail { box: "none", "text" or
// "password", and the box's place in the game's pixels: left, top, width, height }.
void tellPage();

} // namespace BrowserKeyboard
