/*
 * Turns shader assets into linked programs and feeds their uniforms. `ProgramLibrary::Get` reads a
 * file with its includes, heads it with a define for each keyword that its text contains, and
 * compiles one program for each distinct set of defines. A `Program` compiles that same text
 * twice, as vertex and as fragment stage, links the two and lists the active uniforms. `Use` then
 * looks these up by name, in the caller's properties before the global ones, and uploads the value
 * or a fallback.
 */
#include "engine/render/gl/program.h"

#include <sstream>

#include <GLES3/gl3.h>

#include "engine/base/files.h"

namespace oncoming {
namespace {

/// With its includes in place, each once.
std::string ReadSource(const std::string& file, std::set<std::string>& included) {
    constexpr std::string_view kInclude = "#include \"";
    // The set is shared through the whole recursion, so files that include each other still come
    // to an end.
    if (!included.insert(file).second) return "";
    std::string source;
    std::istringstream lines(ReadAsset("shaders/" + file));
    for (std::string line; std::getline(lines, line);) {
        // In `#include "fog.glsl"` the last quote is at 18 and the prefix is 10 long, so the 8
        // characters between are the file name. The directive must start the line; an indented one
        // is passed on as ordinary text.
        source += line.starts_with(kInclude)
                      ? ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()), included)
                      : line + '\n';
    }
    return source;
}

// Capitals, digits and underscores, with no digit in front: `_FOG2` fits, `2FOG` and `Fog` do not.
// Keywords that do not fit add no define.
bool IsIdentifier(const std::string& word) {
    const auto fits = [](unsigned char letter) { return std::isupper(letter) || letter == '_'; };
    return !word.empty() && fits(word[0]) &&
           std::ranges::all_of(word, [&](unsigned char letter) { return fits(letter) || std::isdigit(letter); });
}

void AttachStage(GLuint program, GLenum stage, const std::string& name, const std::string& source) {
    // GLSL wants the version before anything else, so it goes ahead of the defines that `source`
    // begins with.
    const char* pieces[] = {"#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n",
                            stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 2048> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // This only marks the shader, which lives on while attached. Doing it before the throw leaves
    // the program as its sole holder, so a failed stage goes when the program does.
    glDeleteShader(shader);
    if (!compiled) throw FatalError(fmt::format("assets/shaders/{}.glsl: {}", name, message.data()));
}

}  // namespace

Program::Program(const std::string& name, const std::string& source) {
    const GLuint program = program_.Name();
    AttachStage(program, GL_VERTEX_SHADER, name, source);
    AttachStage(program, GL_FRAGMENT_SHADER, name, source);
    glLinkProgram(program);
    // Once linked, the stages are no longer needed, and the driver frees them only when they are detached.
    std::array<GLuint, 2> stages{};
    GLsizei stageCount = 0;
    glGetAttachedShaders(program, stages.size(), &stageCount, stages.data());
    for (GLsizei i = 0; i < stageCount; ++i) glDetachShader(program, stages[i]);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        throw FatalError(fmt::format("assets/shaders/{}.glsl: {}", name, message.data()));
    }
    FindUniforms();
}

void Program::FindUniforms() {
    const GLuint program = program_.Name();
    // `glUniform1i` acts on the program in use. A sampler's unit stays with its program, so it is
    // set once here and `Upload` only has to bind textures.
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), name.size(), nullptr, &length, &type, name.data());
        const GLint location = glGetUniformLocation(program, name.data());
        // Left out of the list, so that `Use` neither uploads to it nor binds a texture over the
        // shadow map.
        if (type == GL_SAMPLER_2D_SHADOW) {
            glUniform1i(location, kShadowUnit);
            continue;
        }
        uniforms_.push_back({name.data(), location, type, nextUnit});
        // Plain samplers take units 0, 1, 2 and so on in the order reported, so at most seven fit
        // below `kShadowUnit`. Other types store the next number too, but do not use it.
        if (type == GL_SAMPLER_2D) glUniform1i(location, nextUnit++);
    }
}

void Program::Use(const ShaderProperties& properties) {
    glUseProgram(program_.Name());
    for (const Uniform& uniform : uniforms_) {
        const ShaderProperties::Value* own = properties.Find(uniform.name);
        Upload(uniform, own ? own : ShaderProperties::Globals().Find(uniform.name));
    }
}

void Program::Upload(const Uniform& uniform, const ShaderProperties::Value* value) {
    // `get_if` gives null both for a missing value and for one of another type. Either way the
    // uniform is set to zeros, or to the white texture, and does not keep what an earlier draw
    // left in it.
    const auto valueOr = [value]<class T>(T fallback) {
        const T* held = std::get_if<T>(value);
        return held ? *held : fallback;
    };
    const Vec4 vector = valueOr(Vec4());
    switch (uniform.type) {
        case GL_INT:
            return glUniform1i(uniform.location, RoundToInt(vector.x));
        case GL_FLOAT:
            return glUniform1f(uniform.location, vector.x);
        case GL_FLOAT_VEC2:
            return glUniform2f(uniform.location, vector.x, vector.y);
        case GL_FLOAT_VEC3:
            return glUniform3f(uniform.location, vector.x, vector.y, vector.z);
        case GL_FLOAT_VEC4:
            return glUniform4f(uniform.location, vector.x, vector.y, vector.z, vector.w);
        case GL_FLOAT_MAT4:
            return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &valueOr(Mat4(0))[0][0]);
        case GL_SAMPLER_2D: {
            const TexturePtr texture = valueOr(TexturePtr());
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.unit));
            return (texture ? texture : Texture::White())->Bind();
        }
        default:
            // No shader of ours declares a uniform of another type.
            return;
    }
}

Program& ProgramLibrary::Get(const std::string& name, const Keywords& keywords) {
    Shader& shader = shaders_[name];
    // A reference to the map's slot, so filling it at the end also caches the answer for this
    // keyword set.
    Program*& program = shader.byKeywords[keywords];
    if (program) return *program;

    if (std::set<std::string> included; shader.source.empty()) shader.source = ReadSource(name + ".glsl", included);
    std::string defines;
    for (const std::string& keyword : keywords) {
        // A plain text search: a keyword inside a longer word or a comment counts too, which costs
        // at most an extra variant.
        if (IsIdentifier(keyword) && shader.source.find(keyword) != std::string::npos) {
            defines += fmt::format("#define {}\n", keyword);
        }
    }
    // If the text names only `BLUR`, the sets {BLUR} and {BLUR, TEXTURED} yield the same defines
    // and share one program. Map nodes do not move, so the pointer stays good as variants are
    // added. Should compiling throw, the slot stays null and the next call tries again.
    program = &shader.byDefines.try_emplace(defines, name, defines + shader.source).first->second;
    return *program;
}

}  // namespace oncoming
