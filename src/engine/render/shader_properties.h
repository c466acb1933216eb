// Named values for a shader's uniforms.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/render/texture.h"

namespace oncoming {

/// A uniform that nobody sets is zero, or a white texture.
class ShaderProperties {
public:
    using Value = std::variant<Vec4, Mat4, TexturePtr>;

    /// What a material does not set is taken from here.
    [[nodiscard]] static ShaderProperties& Globals();

    void SetFloat(std::string_view name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    /// The shader gets it as picked, in sRGB.
    void SetColor(std::string_view name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
    void SetMatrix(std::string_view name, const Mat4& value) { Set(name, value); }
    void SetTexture(std::string_view name, TexturePtr value) { Set(name, std::move(value)); }

    [[nodiscard]] float GetFloat(std::string_view name) const { return GetVector(name).x; }
    [[nodiscard]] int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    [[nodiscard]] Vec4 GetVector(std::string_view name) const;
    [[nodiscard]] Color GetColor(std::string_view name) const;
    [[nodiscard]] TexturePtr GetTexture(std::string_view name) const;
    /// Null when it is not set.
    [[nodiscard]] const Value* Find(std::string_view name) const;

private:
    void Set(std::string_view name, Value value);

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace oncoming
