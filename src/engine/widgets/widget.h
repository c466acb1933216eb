// The rectangle of an object on a canvas.
#pragma once

#include "engine/scene/object.h"
#include "engine/widgets/layout.h"

namespace oncoming {

/// The object's position is the middle of the rectangle; on a screen canvas its world position is in pixels. Move, turn
/// and scale a widget through its object: the layout keeps whatever offset it has been given.
class Widget final : public Component {
public:
    /// Adds one if the object has none.
    static Widget& Of(Object& object);

    Layout layout;
    /// Hides what lies behind it from the pointer. A widget that handles the pointer always does.
    bool blocksPointer = false;
    /// Cuts its children to the rectangle, with the corners of its image if it has one.
    bool clipsChildren = false;

    /// As last laid out; call `Canvas::LayOutAll` first to see a change of this frame.
    [[nodiscard]] Vec2 Size() const { return size_; }
    /// In the object's own space.
    [[nodiscard]] Rect Bounds() const { return {size_ * -0.5f, size_ * 0.5f}; }
    /// The upright box round it in the world.
    [[nodiscard]] Rect WorldBounds() const;
    /// Where a screen position lies, in 0..1 from the bottom left; not clamped.
    [[nodiscard]] Vec2 ShareAt(Vec2 screenPosition) const;

    /// From where the layout puts it, with y up.
    [[nodiscard]] Vec2 Offset() const { return Vec2(GetObject().LocalPosition()) - home_; }
    void SetOffset(Vec2 offset);

    /// For the layout: `home` is in the parent's space.
    void Place(Vec2 home, Vec2 size);

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 size_;
    Vec2 home_;
    const Object* placedIn_ = nullptr;
};

}  // namespace oncoming
