// A window on content that is longer than it, moved by dragging, flicking or the wheel.
#pragma once

#include "engine/widgets/pointer.h"
#include "engine/widgets/widget.h"

namespace oncoming {

class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    enum class Direction { Horizontal, Vertical };

    explicit ScrollView(Direction direction) : axis_(direction == Direction::Vertical) {}

    /// A child of the view.
    Ref<Widget> content;
    /// Optional: a child that shows which share is in view, and is hidden when everything is.
    Ref<Widget> thumb;

    /// 0 with the left or top of the content in view, 1 with its end.
    [[nodiscard]] float Position() const;
    void SetPosition(float share);
    /// Scrolls no further than is needed to show a widget of the content.
    void Reveal(const Widget& widget);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void Awake() override;
    void LateUpdate() override;
    void ScrollTo(float distance);
    [[nodiscard]] float Range() const;
    /// Canvas units of scrolling for a movement of the content on the screen.
    [[nodiscard]] float DistanceFor(Vec2 pixels) const;

    int axis_;
    float distance_ = 0;
    float distanceLastFrame_ = 0;
    float speed_ = 0;
    bool dragging_ = false;
};

}  // namespace oncoming
