/*
 * Turns reports of input into a state that holds still for a frame. The `InputFeed` methods queue
 * closures, `BeginFrame` clears what lasted one frame and then applies them in order until one
 * asks to wait, and the `Input` getters read the result. A tap that begins and ends between two
 * frames therefore shows as pressed in one frame and released in the next. Nothing here is locked,
 * so feeding and reading belong to one thread.
 */
#include "engine/input/input.h"

#include <bitset>
#include <deque>
#include <functional>

#include "engine/base/run.h"

namespace oncoming {
namespace {

constexpr float kPinchPixelsPerNotch = 40;

using Keys = std::bitset<EnumValues<Key>().size()>;

/// What lasts one frame.
struct Happenings {
    // A key that goes down and up within one frame is in both sets, though `held` is clear again
    // by then.
    Keys pressed;
    Keys released;
    // Includes the repeats of a key that is held down, which `pressed` leaves out.
    std::vector<Key> strokes;
    std::string text;
    float wheel = 0;
};

constexpr RunLevel kEngine = RunLevel::Engine;

PerRun<std::vector<Touch>, kEngine> touches;
PerRun<Vec2, kEngine> pointer;
PerRun<Keys, kEngine> held;
PerRun<Happenings, kEngine> frame;
PerRun<Vec3, kEngine> tilt;
PerRun<bool, kEngine> editingText;

/// Reports in their order. One returns false when it has to wait for the next frame, and holds up those behind it.
PerRun<std::deque<std::function<bool()>>, kEngine> reports;

std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

Touch* FindTouch(int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

bool FirstTouchIs(TouchPhase phase) { return !touches.empty() && touches.front().phase == phase; }

/// A finger stays where it came down for the whole of its first frame, so that it presses what was under it.
bool MoveTouch(int fingerId, Vec2 position, TouchPhase phase) {
    Touch* touch = FindTouch(fingerId);
    if (touch && touch->phase == TouchPhase::Began) return false;
    if (touch && touch->phase != TouchPhase::Ended) {
        // Adds up over the frame: moves from 10 to 14 and on to 20 give a delta of 10.
        touch->delta += position - touch->position;
        touch->position = position;
        touch->phase = phase;
    }
    // Reached without a live touch too, so the pointer also follows moves made with no finger
    // down.
    pointer = position;
    return true;
}

template <class Change>
void Report(Change change) {
    reports.emplace_back([change = std::move(change)] {
        change();
        return true;
    });
}

}  // namespace

std::span<const Touch> Input::Touches() { return touches; }
Vec2 Input::PointerPosition() { return pointer; }
// A lifted finger stays in the list for the frame of its release, so a filled list alone does not
// mean held.
bool Input::PointerHeld() { return !touches.empty() && !PointerReleased(); }
bool Input::PointerPressed() { return FirstTouchIs(TouchPhase::Began); }
bool Input::PointerReleased() { return FirstTouchIs(TouchPhase::Ended); }
float Input::Wheel() { return frame.wheel; }

float Input::Pinch() {
    if (touches.size() != 2) return frame.wheel * kPinchPixelsPerNotch;
    const Vec2 gap = touches[0].position - touches[1].position;
    // Taking the deltas back out gives the gap before this frame's moves. Fingers at 0 and 100
    // that move to -10 and 120 widen it from 100 to 130, so the result is 30; closing fingers give
    // a negative one.
    return glm::length(gap) - glm::length(gap - touches[0].delta + touches[1].delta);
}

// Editing hides the keys but `held` is still kept up to date, so a key that is down when editing
// ends reads as held.
bool Input::KeyHeld(Key key) { return !editingText && held[Bit(key)]; }
bool Input::KeyPressed(Key key) { return !editingText && frame.pressed[Bit(key)]; }
bool Input::KeyReleased(Key key) { return !editingText && frame.released[Bit(key)]; }
std::span<const Key> Input::KeyStrokes() { return frame.strokes; }
const std::string& Input::TypedText() { return frame.text; }
void Input::SetEditingText(bool editing) { editingText = editing; }
bool Input::IsEditingText() { return editingText; }
Vec3 Input::Tilt() { return tilt; }

void InputFeed::PointerDown(int fingerId, Vec2 position) {
    reports.emplace_back([=] {
        // A finger that is still down ignores a second press. One that ended this frame makes the
        // new press wait, so that its release is seen first.
        if (const Touch* touch = FindTouch(fingerId)) return touch->phase != TouchPhase::Ended;
        touches.push_back({fingerId, TouchPhase::Began, position});
        return true;
    });
}

void InputFeed::PointerMove(int fingerId, Vec2 position) {
    reports.emplace_back([=] { return MoveTouch(fingerId, position, TouchPhase::Moved); });
}

void InputFeed::PointerUp(int fingerId, Vec2 position) {
    reports.emplace_back([=] { return MoveTouch(fingerId, position, TouchPhase::Ended); });
}

void InputFeed::Wheel(float notches) {
    Report([=] { frame.wheel += notches; });
}

void InputFeed::KeyDown(Key key) {
    reports.emplace_back([=] {
        // Strokes and text of one frame have no order between them, so they never share a frame.
        if (!frame.text.empty()) return false;
        if (!held[Bit(key)]) frame.pressed.set(Bit(key));
        held.set(Bit(key));
        frame.strokes.push_back(key);
        return true;
    });
}

void InputFeed::KeyUp(Key key) {
    Report([=] {
        // A release without a press before it is not reported.
        if (held[Bit(key)]) frame.released.set(Bit(key));
        held.reset(Bit(key));
    });
}

void InputFeed::Text(std::string text) {
    reports.emplace_back([text = std::move(text)] {
        // The counterpart of the test in `KeyDown`: the text "a", a key and the text "b", reported
        // together, take three frames.
        if (!frame.strokes.empty()) return false;
        frame.text += text;
        return true;
    });
}

void InputFeed::Tilt(Vec3 gravity) {
    Report([=] { tilt = gravity; });
}

void InputFeed::BeginFrame() {
    frame = {};
    // Must come before the reports run, or a press waiting for the same finger to leave the list
    // would wait forever.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        // Ending `Began` here is what lets a held-up move or release go through below.
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    while (!reports.empty() && reports.front()()) reports.pop_front();
    // Any finger's move sets the pointer, and a press does not, so it is put back on the first
    // finger.
    if (!touches.empty()) pointer = touches.front().position;
}

}  // namespace oncoming
