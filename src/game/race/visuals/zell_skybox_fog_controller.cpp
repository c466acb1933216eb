/*
 * Packs the fog and sun fields in pairs into global shader vectors, with the last two components
 * zero. Start does this once, so fields changed later need another call to Apply.
 */
#include "game/race/visuals/zell_skybox_fog_controller.h"

#include "engine/render/atmosphere.h"
#include "engine/render/shader_properties.h"

namespace oncoming {

void ZellSkyboxFogController::Apply() const {
    ShaderProperties& globals = ShaderProperties::Globals();
    globals.SetTexture("_SkyboxProbe", Atmosphere::Reflections());
    globals.SetVector("_SkyFogDepthStartEnd", {FogStart, FogEnd, 0, 0});
    globals.SetVector("_SkyFogHeightMinMax", {FogMinHeight, FogMaxHeight, 0, 0});
    globals.SetVector("_SunInfluence", {SunPower, SunScatter, 0, 0});
}

}  // namespace oncoming
