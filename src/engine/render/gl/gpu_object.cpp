/*
 * Makes graphics names on demand and defers their deletion, so that an owner may be destroyed on a
 * thread without the context. Each object records the number of the context it was made in and
 * counts as existing only while that is the current number. `Release` moves a name to a shared
 * queue, `CollectReleased` deletes what has gathered there, and `ForgetAll` advances the number,
 * which outdates the names of objects still alive.
 */
#include "engine/render/gl/gpu_object.h"

#include <atomic>
#include <mutex>

#include <GLES3/gl3.h>

namespace oncoming {
namespace {

using Kind = GpuObject::Kind;

struct Released {
    std::mutex mutex;
    std::vector<std::pair<Kind, GLuint>> objects;
};

std::atomic<int> currentContext = 1;
/// Only objects of the current context come here, so none does while statics are being destroyed.
Released released;

struct Calls {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

Calls CallsFor(Kind kind) {
    switch (kind) {
        case Kind::Buffer:
            return {glGenBuffers, glDeleteBuffers};
        case Kind::VertexArray:
            return {glGenVertexArrays, glDeleteVertexArrays};
        case Kind::Texture:
            return {glGenTextures, glDeleteTextures};
        case Kind::Framebuffer:
            return {glGenFramebuffers, glDeleteFramebuffers};
        case Kind::Renderbuffer:
            return {glGenRenderbuffers, glDeleteRenderbuffers};
        case Kind::Program:
            break;
    }
    // Programs have no array calls in the API, so these give the single ones the same signature;
    // callers here pass a count of 1.
    return {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
            [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }};
}

}  // namespace

bool GpuObject::Exists() const { return context_ == currentContext; }

unsigned GpuObject::Name() {
    if (!Exists()) {
        CallsFor(kind_).create(1, &name_);
        context_ = currentContext;
    }
    return name_;
}

void GpuObject::Release() {
    if (!Exists()) return;
    // Zero matches no context, as they are numbered from 1, so the destructor queues nothing after
    // an explicit `Release`.
    context_ = 0;
    const std::scoped_lock lock(released.mutex);
    released.objects.emplace_back(kind_, name_);
}

void GpuObject::CollectReleased() {
    const std::scoped_lock lock(released.mutex);
    for (const auto& [kind, name] : released.objects) CallsFor(kind).destroy(1, &name);
    released.objects.clear();
}

void GpuObject::ForgetAll() {
    // The queued names belong to the context that is going, so they are deleted before its number
    // is outdated.
    CollectReleased();
    ++currentContext;
}

}  // namespace oncoming
