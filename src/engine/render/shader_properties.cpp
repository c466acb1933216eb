/*
 * Keeps shader values by name, one value of one type per name. The typed getters go through `Find`
 * and fall back to a default when the name is missing or holds another type.
 */
#include "engine/render/shader_properties.h"

#include "engine/base/run.h"

namespace oncoming {

ShaderProperties& ShaderProperties::Globals() {
    static PerRun<ShaderProperties, RunLevel::Engine> globals;
    return globals;
}

Vec4 ShaderProperties::GetVector(std::string_view name) const {
    // `get_if` accepts the null that `Find` gives for a missing name.
    const Vec4* vector = std::get_if<Vec4>(Find(name));
    return vector ? *vector : Vec4();
}

Color ShaderProperties::GetColor(std::string_view name) const {
    const Vec4 channels = GetVector(name);
    return {channels.r, channels.g, channels.b, channels.a};
}

TexturePtr ShaderProperties::GetTexture(std::string_view name) const {
    const TexturePtr* texture = std::get_if<TexturePtr>(Find(name));
    return texture ? *texture : nullptr;
}

const ShaderProperties::Value* ShaderProperties::Find(std::string_view name) const {
    const auto entry = values_.find(name);
    return entry == values_.end() ? nullptr : &entry->second;
}

void ShaderProperties::Set(std::string_view name, Value value) {
    if (const auto entry = values_.find(name); entry != values_.end()) {
        // This may also change the type held, such as from a vector to a texture.
        entry->second = std::move(value);
    } else {
        values_.emplace(name, std::move(value));
    }
}

}  // namespace oncoming
