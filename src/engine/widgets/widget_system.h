// The widgets' place in the game loop.
#pragma once

#include "engine/base/ref.h"

namespace oncoming {

/// While it exists, screen canvases are drawn over each frame.
class WidgetSystem : public Tracked {
public:
    WidgetSystem();
    ~WidgetSystem();

    /// Before the updates: hands the touches to their widgets.
    void BeginFrame();
    /// After the late updates.
    void EndFrame();
};

}  // namespace oncoming
