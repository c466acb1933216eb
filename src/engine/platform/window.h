// The window with its OpenGL ES 3.0 context, and the system's events.
#pragma once

#include <memory>

#include "engine/base/math.h"

namespace oncoming {

class Window {
public:
    /// An offscreen window needs no display. Throws `FatalError` when there are no usable graphics.
    Window(Size2 size, bool offscreen);
    ~Window();

    /// Hands the system's events to `InputFeed`, `Screen` and `Application`. SIGTERM counts as closing the window.
    void PollEvents();
    void Present();
    /// Minimised, or in the background of a phone.
    [[nodiscard]] bool IsSuspended() const { return suspended_; }

private:
    struct Native;

    void FollowSettings();

    std::unique_ptr<Native> native_;
    bool suspended_ = false;
};

}  // namespace oncoming
