// A compiled shader, and the library that compiles each variant once.
#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/shader_properties.h"

namespace oncoming {

class Program {
public:
    /// The texture unit that is kept for the shadow map.
    static constexpr int kShadowUnit = 7;

    /// Throws a `FatalError` with the compiler's message.
    Program(const std::string& name, const std::string& source);

    /// Each uniform takes its value from `properties`, else from the global ones.
    void Use(const ShaderProperties& properties);

private:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
        int unit;
    };

    void FindUniforms();
    static void Upload(const Uniform& uniform, const ShaderProperties::Value* value);

    GpuObject program_{GpuObject::Kind::Program};
    std::vector<Uniform> uniforms_;
};

class ProgramLibrary {
public:
    using Keywords = std::set<std::string>;

    /// Keywords that the shader never names make no variant of their own.
    [[nodiscard]] Program& Get(const std::string& shader, const Keywords& keywords = {});

private:
    struct Shader {
        std::string source;
        std::map<Keywords, Program*> byKeywords;
        std::map<std::string, Program> byDefines;
    };

    std::map<std::string, Shader> shaders_;
};

}  // namespace oncoming
