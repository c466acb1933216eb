// Where the shaders find a vertex's values; the same numbers are in assets/shaders/common.glsl.
#pragma once

#include <cstddef>

#include <GLES3/gl3.h>

namespace oncoming {

enum Attribute : GLuint { kPositionSlot, kNormalSlot, kUvSlot, kColorSlot, kFirstInstanceSlot };

/// Reads `slot` from the bound buffer. Bytes are read as 0..1.
inline void PointAttribute(GLuint slot, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace oncoming
