// The engine's everyday words, unqualified: the one header that game code needs. Canvas classes, textures and files are
// included by the few that use them, and keep their `engine::`.
#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/LoggedText.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/collision/Collision.h"
#include "engine/draw/Camera.h"
#include "engine/draw/ClipArea.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Shape.h"
#include "engine/draw/Sprite.h"
#include "engine/effects/Animator.h"
#include "engine/effects/Particles.h"
#include "engine/effects/Trail.h"
#include "engine/input/Input.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/Label.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Stages.h"
#include "engine/world/Templates.h"
#include "engine/world/Time.h"
#include "engine/world/World.h"

namespace Align = engine::Align;
namespace text = engine::text;

using engine::AngleBetween, engine::Clamp01, engine::Degrees, engine::kPi, engine::Lerp, engine::Radians,
    engine::Rotated, engine::RoundToInt, engine::UnitVector;
using engine::Animator, engine::Keyed, engine::Particles, engine::ParticleStyle, engine::Trail, engine::TrailStyle,
    engine::Wave;
using engine::AudioPlayer;
using engine::Blend, engine::Camera, engine::ClipArea, engine::Label, engine::LabelStyle, engine::Mesh, engine::Picture,
    engine::Renderer, engine::Screen, engine::Shape, engine::Sprite;
using engine::ClassTable, engine::Component, engine::Delivery, engine::Keep, engine::LayerMask, engine::MaskOf,
    engine::Node, engine::Search;
using engine::Clock, engine::DateTime, engine::Time, engine::TimeSpan, engine::Weekday;
using engine::Collider, engine::Collision, engine::HitBox, engine::HitCircle;
using engine::Color, engine::Rect, engine::Vec2, engine::Vec3, engine::Vec4;
using engine::Ease, engine::Eased, engine::Loop, engine::Sequence, engine::Tween, engine::Tweens;
using engine::EndOfFrame, engine::NextFrame, engine::RealSeconds, engine::Routine, engine::RoutineHandle,
    engine::Seconds, engine::Until;
using engine::Event, engine::Log, engine::LoggedText, engine::Object, engine::Random, engine::Ref, engine::Value;
using engine::Input, engine::Key, engine::MouseButton, engine::TouchPhase;
using engine::Resources, engine::Settings;
using engine::Stage, engine::Stages, engine::Templates, engine::World;
