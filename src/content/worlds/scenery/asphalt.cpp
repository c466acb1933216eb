/*
 * Makes the road material, handing the shader the same median and lane width that
 * `Road::LaneOffset` uses, so that markings and lanes can agree.
 */
#include "content/worlds/scenery/asphalt.h"

#include "content/worlds/place.h"
#include "content/worlds/scenery/scenery.h"

namespace oncoming {

MaterialPtr MakeAsphalt(Color middleLine) {
    auto asphalt = std::make_shared<Material>("road");
    asphalt->SetMainTexture(MakeGrain(0.04f, 0.1f));
    asphalt->SetVector("_Lanes", {Road::kHalfMedian, Road::kLaneWidth, 0, 0});
    asphalt->SetColor("_MiddleLineColor", middleLine);
    asphalt->EnableKeyword("_SHEEN");
    return asphalt;
}

}  // namespace oncoming
