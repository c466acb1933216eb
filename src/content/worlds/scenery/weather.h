// The sky, light, fog and colour grade of a place out of doors.
#pragma once

#include "content/worlds/scenery/scenery.h"
#include "engine/render/atmosphere.h"
#include "game/race/visuals/mobile_bloom_feature.h"

namespace oncoming {

struct Weather {
    /// The clouds and the reflections are filled in.
    Lighting lighting;
    Sky sky;
    float cloudCover = 0.4f;  ///< 0..1
    Vec2 fogRange;            ///< In metres: where it begins, and where it hides everything.
    /// What shiny things reflect along the horizon.
    Light skyline;
    MobileBloomSettings bloom;
    /// The colours that the grade gives to a dark and a light grey, as differences from them.
    Vec3 shadowTint;
    Vec3 highlightTint;
};

void AddWeather(Scenery& scenery, Weather weather);

}  // namespace oncoming
