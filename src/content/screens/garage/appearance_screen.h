// The appearance screen: page buttons, markers, and the lists of slots, packs and stickers.
#pragma once

#include "content/screens/garage/garage.h"

namespace oncoming {

/// Gives the object that holds the screen with its paint and wheel panels.
Object& BuildAppearanceScreen(const Garage& garage, Object& parent, Object& statsPanel);

}  // namespace oncoming
