/*
 * Builds the stock kinds of material, each a shader name plus the properties it starts with; each
 * call returns a fresh shared object, so changing one leaves the others alone.
 */
#include "engine/render/material.h"

namespace oncoming {

Material::Material(std::string shaderName, Color color) : shader(std::move(shaderName)) { SetMainColor(color); }

MaterialPtr Material::Lit(Color color, float smoothness, float metallic) {
    auto material = std::make_shared<Material>("lit", color);
    material->SetFloat("_Smoothness", smoothness);
    material->SetFloat("_Metallic", metallic);
    material->SetFloat("_Emission", 1);
    return material;
}

MaterialPtr Material::Matte(Color color, TexturePtr texture) {
    auto material = std::make_shared<Material>("matte", color);
    material->SetMainTexture(std::move(texture));
    return material;
}

MaterialPtr Material::Unlit(Color color, TexturePtr texture, Blend blending) {
    auto material = std::make_shared<Material>("unlit", color);
    material->SetMainTexture(std::move(texture));
    material->blend = blending;
    // Back faces are drawn too, so a flat card stays visible once the viewer has passed behind it.
    material->twoSided = true;
    return material;
}

}  // namespace oncoming
