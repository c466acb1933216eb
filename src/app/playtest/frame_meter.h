// Times the game's frames, each drawn to its end and with no cap on their rate.
#pragma once

#include "engine/loop/engine.h"

namespace oncoming {

/// The fields are named as they are printed. Counts are those of the heaviest frame.
struct FrameFigures {
    int frames = 0;
    float frame_ms_median = 0;
    float frame_ms_p99 = 0;
    float cpu_ms_median = 0;  ///< Without drawing.
    int draw_calls = 0;
    int triangles = 0;
    float rss_mb = 0;
};
BOOST_DESCRIBE_STRUCT(FrameFigures, (),
                      (frames, frame_ms_median, frame_ms_p99, cpu_ms_median, draw_calls, triangles, rss_mb))

/// `seconds` is game time.
[[nodiscard]] FrameFigures MeasureFrames(Engine& engine, float seconds);

}  // namespace oncoming
