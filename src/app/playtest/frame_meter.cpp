/*
 * Runs the engine for a fixed number of frames, one straight after another, and times each by the
 * steady clock. The times are gathered in two lists, with and without drawing, and reduced to
 * quantiles at the end, while the draw counts keep their peaks.
 */
#include "app/playtest/frame_meter.h"

#include <fstream>

#include <unistd.h>

#include "app/playtest/scripted_game.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"

namespace oncoming {
namespace {

float Hundredths(double value) { return static_cast<float>(std::round(value * 100) / 100); }

// Sorts its own copy and rounds the index down: of 200 values, a share of 0.99 picks index 197.
// The list must not be empty.
float Quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return Hundredths(values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))]);
}

float ResidentMebibytes() {
    double pages = 0;
    // The second number is the resident pages, and reading it overwrites the first. With pages of
    // 4096 bytes, 25600 of them are 100 MiB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return Hundredths(pages * getpagesize() / (1 << 20));
}

}  // namespace

FrameFigures MeasureFrames(Engine& engine, float seconds) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    // Waiting for the display would hide the true cost of a frame. The player's setting is put
    // back after the loop.
    const bool verticalSync = std::exchange<bool>(Application::verticalSync, false);
    // At least one frame is run, however short the time, because Quantile needs a value.
    FrameFigures figures{.frames = std::max(RoundToInt(seconds / ScriptedGame::kFrame), 1)};
    std::vector<double> whole;
    std::vector<double> withoutDrawing;
    for (int frame = 0; frame < figures.frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(ScriptedGame::kFrame, Drawing::ScreenAndWait);
        whole.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
        const FrameCounts stats = Graphics::Get().Counts();
        withoutDrawing.push_back(whole.back() - Milliseconds(engine.DrawingTime()).count());
        figures.draw_calls = std::max(figures.draw_calls, stats.drawCalls);
        figures.triangles = std::max(figures.triangles, stats.triangles);
    }
    Application::verticalSync = verticalSync;
    figures.frame_ms_median = Quantile(whole, 0.5);
    figures.frame_ms_p99 = Quantile(whole, 0.99);
    figures.cpu_ms_median = Quantile(withoutDrawing, 0.5);
    figures.rss_mb = ResidentMebibytes();
    return figures;
}

}  // namespace oncoming
