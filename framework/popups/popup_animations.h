#pragma once
// The show and hide animations of a popup by its AnimType: alpha of the popup's object, anchored y
// or scale of its panel. Every tween starts on the frame it is played, removes itself at its end,
// and takes over a live one of its kind, so a show during a hide restarts from the show's start.
namespace Quorvane {

class Popup;

// Drops any pending deactivation of an interrupted hide.
void playShowAnimation(Popup& popup);
// Deactivates the popup's object at the end where its AnimType says so.
void playHideAnimation(Popup& popup);

}  // namespace Quorvane
