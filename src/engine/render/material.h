// How a surface is drawn: a shader of assets/shaders, its properties and keywords, and how it meets what is behind it.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/render/shader_properties.h"

namespace oncoming {

enum class Blend {
    Opaque,
    /// Lies on an opaque surface and is drawn before other see-through things: contact shadows, skid marks.
    Decal,
    Alpha,
    Additive,
};

/// Every stock shader multiplies "_Color", "_MainTex", the vertex colour and the renderer's tint.
/// Copy a material to change it for one object alone.
class Material : public ShaderProperties {
public:
    /// `shaderName` is a file of assets/shaders without its ".glsl".
    explicit Material(std::string shaderName, Color color = kWhite);

    /// Reflects its surroundings. Also has "_EmissionColor", times "_Emission"; with the keyword "_VERTEX_SURFACE",
    /// smoothness and glow come from `MeshBuilder::Surface`.
    [[nodiscard]] static std::shared_ptr<Material> Lit(Color color, float smoothness = 0.5f, float metallic = 0);
    /// Lit at its vertices and without reflections, which is far cheaper: for scenery. Knows "_VERTEX_SURFACE".
    [[nodiscard]] static std::shared_ptr<Material> Matte(Color color = kWhite, TexturePtr texture = nullptr);
    /// Shows its colours as they are, from both sides. With the keyword "_DISTANCE_FIELD" the texture's alpha is
    /// a distance, with the edge at one half; with "_FOG" it fades into the distance.
    [[nodiscard]] static std::shared_ptr<Material> Unlit(Color color = kWhite, TexturePtr texture = nullptr,
                                                         Blend blending = Blend::Alpha);

    std::string shader;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    /// False draws it over everything before it.
    bool depthTest = true;
    /// Its own shader draws its shadow, with SHADOW_PASS defined: for one that moves vertices or cuts holes.
    bool shapesShadow = false;

    [[nodiscard]] Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }
    [[nodiscard]] TexturePtr MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr texture) { SetTexture("_MainTex", std::move(texture)); }

    /// An enabled keyword is a macro in the shader. One that is not an identifier is left out there.
    void EnableKeyword(std::string keyword) { keywords_.insert(std::move(keyword)); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    [[nodiscard]] bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.contains(keyword); }
    [[nodiscard]] const std::set<std::string>& Keywords() const { return keywords_; }

    [[nodiscard]] std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::set<std::string> keywords_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace oncoming
