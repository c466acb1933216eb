// Hands a scene's fog and sun glow to the shaders.
#pragma once

#include "engine/scene/behaviour.h"

namespace oncoming {

class ZellSkyboxFogController : public Component {
public:
    /// Metres from the camera.
    float FogStart = 0;
    float FogEnd = 100;
    /// The heights at which the fog is thinnest and thickest.
    float FogMinHeight = 20;
    float FogMaxHeight = 0;
    float SunPower = 0.5f;
    float SunScatter = 2;

    void Apply() const;

protected:
    void Start() override { Apply(); }
};

}  // namespace oncoming
