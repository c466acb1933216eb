// Notes whether a scene is meant to be post-processed.
#pragma once

#include "engine/scene/component.h"

namespace oncoming {

class PostProcessingController : public Component {
public:
    bool enablePostProcessing = true;
};

}  // namespace oncoming
