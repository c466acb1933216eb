/*
 * Keeps a widget's laid-out size and home, and converts between its rectangle and the world. The
 * object's position is the home plus an offset, which Place carries over to a new home.
 */
#include "engine/widgets/widget.h"

#include "engine/widgets/canvas.h"

namespace oncoming {

Widget& Widget::Of(Object& object) {
    Widget* widget = object.Get<Widget>();
    return widget ? *widget : object.Add<Widget>();
}

Rect Widget::WorldBounds() const {
    const Mat4& matrix = GetObject().WorldMatrix();
    // Half the extent of the turned box: a 4 by 2 widget turned by 90 degrees reaches 1 sideways
    // and 2 upwards.
    const Vec2 reach = (glm::abs(Vec2(matrix[0])) * size_.x + glm::abs(Vec2(matrix[1])) * size_.y) * 0.5f;
    return {Vec2(matrix[3]) - reach, Vec2(matrix[3]) + reach};
}

Vec2 Widget::ShareAt(Vec2 screenPosition) const {
    const Vec2 local = GetObject().InverseTransformPoint(Vec3(screenPosition, GetObject().Position().z));
    // The lower limit avoids dividing by a zero size.
    return local / glm::max(size_, 1e-3f) + 0.5f;
}

void Widget::SetOffset(Vec2 offset) {
    const Vec3 position(home_ + offset, GetObject().LocalPosition().z);
    if (position != GetObject().LocalPosition()) GetObject().SetLocalPosition(position);
}

void Widget::Place(Vec2 home, Vec2 size) {
    size_ = size;
    const Object* oldParent = std::exchange(placedIn_, GetObject().Parent());
    const bool changedParent = oldParent && oldParent != placedIn_;
    if (home == home_ && !changedParent) return;
    // Read before `home_` changes: at 13 with home 10 the offset is 3, so home 20 gives 23. Under
    // a new parent the old offset is dropped.
    const Vec2 offset = changedParent ? Vec2() : Offset();
    home_ = home;
    SetOffset(offset);
}

void Widget::OnEnable() { Canvas::RequestLayout(); }

void Widget::OnDisable() { Canvas::RequestLayout(); }

}  // namespace oncoming
