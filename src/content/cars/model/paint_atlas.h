// Lays a car's painted surfaces out in one texture, so that a sticker can run across the body and its kit.
#pragma once

#include "content/cars/model/body_shape.h"

namespace oncoming {

/// Each triangle is projected from the side that it faces most: top, left, right, front or rear. The five charts have
/// one scale, and each reads the right way round from outside; the top reads from the front.
[[nodiscard]] MeshData WithAtlasCoordinates(const BodyShape& body, const MeshData& painted);

}  // namespace oncoming
