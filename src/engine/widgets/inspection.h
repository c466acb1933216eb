// What a player can read and touch on the screen, for tests and scripts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace oncoming {

class Object;

namespace Inspection {

/// A widget that is active, not faded out, on the screen and not scrolled out of view. It may still be covered.
struct Shown {
    Object* object = nullptr;
    std::string text;  ///< Empty unless it is a label.
    Vec2 position;     ///< The middle of what is in view, in pixels from the bottom left.
};

/// From back to front.
[[nodiscard]] std::vector<Shown> Labels();

enum class Reach { Missing, Covered, Disabled, Reachable };

struct Target {
    Reach reach = Reach::Missing;
    Vec2 position;
    Object* hit = nullptr;  ///< What a finger there would land on.
};

/// Of the widgets with that text or object name, the frontmost that a tap would work; else the nearest miss.
[[nodiscard]] Target FindTarget(std::string_view textOrName);

}  // namespace Inspection
}  // namespace oncoming
