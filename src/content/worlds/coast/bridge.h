// A suspension bridge that carries a highway over an inlet.
#pragma once

#include "content/worlds/highway/highway.h"
#include "content/worlds/scenery/scenery.h"

namespace oncoming {

/// Metres from its middle to each end.
inline constexpr float kBridgeReach = 200;

void AddBridge(Scenery& scenery, const Highway& highway, float middle, Color paint);

}  // namespace oncoming
