#pragma once

#include "ui/kit/Kit.h"

class CoinPopup;

// The pieces that several of the play screen's layouts use.
namespace PlayParts {

// Larger than any view.
inline constexpr Vec2 kEverywhere{40, 60};

// The holders of a level's three stars, in an arc, each showing its empty socket at `socket`.
std::array<Panel, 3> StarArc(const Panel& parent, Place at, float scale, Vec2 socket = {0, 0});

// A pile of bubbles with its caption, such as "+5".
Panel ExtraMoves(const Panel& parent, std::string name, std::string_view amount, Place at, float scale = 1);

// Moves a wide button's caption aside for a price in coins, and gives the price's label.
Label& AddPrice(const KitButton& button);

// The player's coins in the screen's corner; a tap on them opens the store.
void AddCoinCounter(const PopupFrame& frame, CoinPopup& popup);

// A duckling with something to say; gives the label.
Label& SpeechBox(const Panel& parent, Place at);

// Dims the screen, except where a Hole lies.
Node& Dimmer(const Panel& parent, std::string name, float z);

// A round opening in the Dimmer, one unit across, with a bright rim.
Node& Hole(const Panel& parent, std::string name, Place at = {});

// A burst of gold sparkles, each time it is played.
Particles& Sparkle(const Panel& parent, std::string name, Place at, float speed);

// Runs a pose for ever while the node is shown.
void Loop(Node& node, float seconds, Animator::Pose pose);

}  // namespace PlayParts
