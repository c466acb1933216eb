// The parts of a car that the older vinyl editor works on.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace oncoming {

class CarData : public Component {
public:
    MaterialPtr CarMat;
    MaterialPtr diodMat;
    Ref<Object> windowBody;
};

}  // namespace oncoming
