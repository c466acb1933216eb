// What every driver sees, in a race or in the city: controls, dial, map, mirror and the corner buttons.
#pragma once

#include "content/screens/kit/kit.h"
#include "content/worlds/place.h"

namespace oncoming {

/// The places where a scene adds its own pieces. Each is a column, but for the first two.
struct DrivingHud {
    /// An overlap that holds all of it, within the margins.
    Ref<Object> panel;
    /// The row of the horn.
    Ref<Object> buttons;
    Ref<Object> underMap;
    /// The mirror is its last child.
    Ref<Object> top;
    Ref<Object> underCornerButtons;
};

[[nodiscard]] DrivingHud AddDrivingHud(Object& safeArea, const Place& place);

/// A line of text in the lower middle, for `InfoLabel::Show`. The driving interface has one already.
[[nodiscard]] Piece InfoLine();

}  // namespace oncoming
