// How much a frame has drawn, shadows, mirrors and the interface included.
#pragma once

namespace oncoming {

struct FrameCounts {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace oncoming
