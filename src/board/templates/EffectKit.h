// The pieces from which the board's decorations and effects are put together. Sizes are in cells, times in seconds.
#pragma once

#include <string>
#include <vector>

#include "engine/Vocabulary.h"

namespace EffectKit {

inline constexpr Color kGold = Color::Hex(0xffe066);
inline constexpr Color kFlame = Color::Hex(0xff9228);
inline constexpr Color kElectric = Color::Hex(0x9fe6ff);
inline constexpr Color kWater = Color::Hex(0x6fdcf5);
// The six bubbles' tints, by BubbleColor.
std::vector<Color> RainbowColors();
// Of a colour code's first colour; white when that is none.
Color TintOf(int code);

// A child that is named after the picture it shows.
Node& AddPicture(Node& parent, const std::string& picture, Vec3 position = Vec3(0));
// Lets the node play these whenever it is switched on, each drawn over the one before.
void AddParticles(Node& node, const std::vector<ParticleStyle>& styles);
// Gives the node an animator whose first state loops `pose`. See OutOfStep.
Animator& Idle(Node& node, float length, Animator::Pose pose, const std::string& state = "idle");
// Shifts a looping pose by an amount peculiar to the node, so that a boardful of creatures does not move as one.
Animator::Pose OutOfStep(const Node& node, Animator::Pose pose);

// One picture that grows from one width to another while it fades.
ParticleStyle Swell(const std::string& picture, float from, float to, float seconds, Color color = Color::White());
// A swell of light.
ParticleStyle Flash(float size, float seconds, Color color = Color::White());
// Pieces that are thrown out, tumble and fall.
ParticleStyle Debris(const std::string& picture, int count, float size, float speed, std::vector<Color> colors = {});
// Round debris that shrinks as it falls.
ParticleStyle Droplets(int count, float speed, std::vector<Color> colors = {});
// Stars that shoot out and hang in the air.
ParticleStyle Sparkles(int count, float speed, std::vector<Color> colors);
// Smoke that billows out.
ParticleStyle Puffs(int count, float size, float speed, std::vector<Color> colors = {});
// Stars that come and go around the node for as long as it is on.
ParticleStyle Twinkles(float perSecond, float radius, std::vector<Color> colors);

}  // namespace EffectKit
