/*
 * Fits a widget to the screen's safe area through its anchors, at the start and after each change
 * of orientation.
 */
#include "game/ui/shell/safe_area.h"

#include "engine/widgets/widget.h"

namespace oncoming {

void SafeArea::UpdateSafeArea() {
    const Rect area = Screen::SafeArea();
    // Anchors are fractions of the screen: an area from 100 to 1900 on a width of 2000 gives 0.05
    // and 0.95.
    Widget::Of(GetObject()).layout.anchors = Rect{area.min / Vec2(Screen::size), area.max / Vec2(Screen::size)};
}

void SafeArea::Awake() {
    UpdateSafeArea();
    orientation_ = Screen::Orientation();
}

void SafeArea::Update() {
    if (orientation_ == Screen::Orientation()) return;
    orientation_ = Screen::Orientation();
    Log::Debug("SafeArea: Update(): new orientation: {}", orientation_);
    UpdateSafeArea();
}

}  // namespace oncoming
