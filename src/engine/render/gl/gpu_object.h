// Owns one object of the graphics API. It may be destroyed on any thread, and may outlive the graphics.
#pragma once

namespace oncoming {

class GpuObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit GpuObject(Kind kind) : kind_(kind) {}
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;
    ~GpuObject() { Release(); }

    /// False until `Name` is first called, and again once the graphics have been restarted.
    [[nodiscard]] bool Exists() const;
    /// Creates the object if need be. Main thread only.
    unsigned Name();
    void Release();

    /// Frees what has been released since the last call.
    static void CollectReleased();
    /// The context is going, and takes every object with it.
    static void ForgetAll();

private:
    Kind kind_;
    unsigned name_ = 0;
    int context_ = 0;
};

}  // namespace oncoming
