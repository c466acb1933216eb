// Gives the post-processing this scene's colour table, a second after the scene has started.
#pragma once

#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

class ChangeSceneLUT : public Component {
public:
    TexturePtr sceneLUT;

protected:
    void Start() override;

private:
    Routine ApplySoon();
};

}  // namespace oncoming
