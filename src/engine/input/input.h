// What the player is doing this frame. Positions are pixels from the bottom left of the screen.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace oncoming {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Key,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Space, Shift, Return, Escape, Tab, Backspace, Delete, Home, End, F12)
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger, or the mouse while its button is held. It is `Began` and `Ended` for one frame each, however quick the
/// tap.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
};

namespace Input {

/// In the order in which the fingers came down.
[[nodiscard]] std::span<const Touch> Touches();
/// Where the first finger or the mouse is, or last was.
[[nodiscard]] Vec2 PointerPosition();
/// The first finger: on the screen, come down this frame, lifted this frame.
[[nodiscard]] bool PointerHeld();
[[nodiscard]] bool PointerPressed();
[[nodiscard]] bool PointerReleased();
/// Notches of the mouse wheel this frame, positive away from the player.
[[nodiscard]] float Wheel();
/// Pixels by which two fingers have spread this frame. The wheel counts as a pinch.
[[nodiscard]] float Pinch();

[[nodiscard]] bool KeyHeld(Key key);
[[nodiscard]] bool KeyPressed(Key key);
[[nodiscard]] bool KeyReleased(Key key);
/// Presses in their order, with the repeats of a held key: for editing text.
[[nodiscard]] std::span<const Key> KeyStrokes();
/// UTF-8.
[[nodiscard]] const std::string& TypedText();

/// While a text field has the keyboard, `KeyHeld`, `KeyPressed` and `KeyReleased` report nothing.
void SetEditingText(bool editing);
[[nodiscard]] bool IsEditingText();

/// Gravity along the screen's axes, in g: x grows as the right edge dips. Zero without a sensor.
[[nodiscard]] Vec3 Tilt();

}  // namespace Input

/// Where the window, or a script, reports what happens. It takes effect with the next frame.
namespace InputFeed {

inline constexpr int kMouseFinger = -1;

void PointerDown(int fingerId, Vec2 position);
void PointerMove(int fingerId, Vec2 position);
void PointerUp(int fingerId, Vec2 position);
void Wheel(float notches);
void KeyDown(Key key);
void KeyUp(Key key);
void Text(std::string text);
void Tilt(Vec3 gravity);

/// For the game loop.
void BeginFrame();

}  // namespace InputFeed
}  // namespace oncoming
