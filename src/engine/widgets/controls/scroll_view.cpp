/*
 * Scrolls content by a distance in canvas units, counted from its left or top. Dragging, the
 * wheel, flicks and jumps all end in ScrollTo, which limits the distance and moves the content and
 * the thumb. LateUpdate measures the speed during a drag and lets it carry the content on
 * afterwards.
 */
#include "engine/widgets/controls/scroll_view.h"

#include "engine/base/time.h"
#include "engine/widgets/canvas.h"

namespace oncoming {
namespace {

constexpr float kWheelStep = 80;
/// Rates a second: at which a flick dies away, and at which the speed follows the finger.
constexpr float kFriction = 4;
constexpr float kGrip = 20;

}  // namespace

void ScrollView::Awake() {
    Widget& view = Widget::Of(GetObject());
    view.clipsChildren = true;
    view.layout.overflows[axis_] = true;
    if (thumb) thumb->GetObject().SetActive(false);
}

float ScrollView::Position() const { return InverseLerp(0, Range(), distance_); }

void ScrollView::SetPosition(float share) {
    // Range depends on sizes, so the layout must be up to date first.
    Canvas::LayOutAll();
    speed_ = 0;
    ScrollTo(Clamp01(share) * Range());
}

void ScrollView::Reveal(const Widget& widget) {
    Canvas::LayOutAll();
    const Rect view = GetObject().Require<Widget>().WorldBounds();
    const Rect wanted = widget.WorldBounds();
    speed_ = 0;
    // The sum is the way the content must move on the screen, and zero for a widget wholly in
    // view. One that sticks out 30 pixels below gives 30 upwards, which scrolls forward.
    ScrollTo(distance_ + DistanceFor(glm::max(view.min - wanted.min, 0.0f) + glm::min(view.max - wanted.max, 0.0f)));
}

void ScrollView::OnBeginDrag(const PointerEvent&) { dragging_ = true; }

void ScrollView::OnDrag(const PointerEvent& event) { ScrollTo(distance_ + DistanceFor(event.delta)); }

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(float notches) { ScrollTo(distance_ - notches * kWheelStep); }

void ScrollView::LateUpdate() {
    const float seconds = Time::DeltaTime();
    // Avoids a division by zero while time stands still.
    if (seconds <= 0) return;
    const float fingerSpeed = (distance_ - distanceLastFrame_) / seconds;
    // Following the finger gradually evens out single frames, and a finger that rests before
    // letting go leaves little speed for a flick.
    speed_ = dragging_ ? Lerp(speed_, fingerSpeed, Approach(kGrip, seconds))
                       : Lerp(speed_, 0.0f, Approach(kFriction, seconds));
    // OnDrag has already moved the content; the call still limits the distance again if sizes have
    // changed.
    ScrollTo(dragging_ ? distance_ : distance_ + speed_ * seconds);
    distanceLastFrame_ = distance_;
}

void ScrollView::ScrollTo(float distance) {
    const float range = Range();
    distance_ = std::clamp(distance, 0.0f, range);
    content->SetOffset(axis_ == 0 ? Vec2(-distance_, 0) : Vec2(0, distance_));
    if (!thumb) return;
    thumb->GetObject().SetActive(range >= 1);
    // Also keeps a length of zero out of the divisions below.
    if (range < 1) return;
    const float length = content->Size()[axis_];
    const float from = distance_ / length;
    const float to = from + 1 - range / length;
    // Anchors count from the bottom but the distance from the top. In a view of 100 on content of
    // 400, a distance of 300 gives 0.75 to 1, which becomes 0 to 0.25 when vertical.
    thumb->layout.anchors = axis_ == 0 ? Rect{{from, 0}, {to, 1}} : Rect{{0, 1 - to}, {1, 1 - from}};
}

float ScrollView::Range() const {
    return std::max(content->Size()[axis_] - GetObject().Require<Widget>().Size()[axis_], 0.0f);
}

float ScrollView::DistanceFor(Vec2 pixels) const { return (axis_ == 0 ? -pixels.x : pixels.y) / Canvas::ScreenScale(); }

}  // namespace oncoming
