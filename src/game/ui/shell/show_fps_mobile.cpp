/*
 * Measures the frame rate and writes it into the label on its own object. Enabling it turns
 * vertical sync off, keeps the screen awake and applies graphicSettingsMB through SetNewConfig.
 * The first configuration after an enabling lays out the label and, if the counter is wanted,
 * starts the FPS loop.
 */
#include "game/ui/shell/show_fps_mobile.h"

#include <chrono>

#include "engine/platform/application.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"

namespace oncoming {
namespace {

constexpr Color kCounterColor{0, 0.78431374f, 0, 1};
constexpr float kPixelsFromTop = 100;
constexpr int kPercentOfScreenHeight = 3;

}  // namespace

void ShowFPSMobile::OnEnable() {
    Application::verticalSync = false;
    Application::screenMaySleep = false;
    SetNewConfig(graphicSettingsMB);
}

void ShowFPSMobile::SetNewConfig(GraphicSettingsMB record) {
    // The running loop compares against this in each frame, so a new interval counts even for a
    // reading already begun.
    secondsBetweenReadings_ = record.testFpsFrequency;
    if (!isInitialized_) Initialize(record.showFps);
    if (!record.showFps) GetObject().Destroy();
}

void ShowFPSMobile::Initialize(bool show) {
    isInitialized_ = true;
    auto& label = GetObject().Require<Label>();
    // Whole pixels: a screen 1080 high gives 32. Dividing by the canvas scale below keeps that
    // size on the screen.
    const int pixels = Screen::size.y * kPercentOfScreenHeight / 100;
    label.fontSize = static_cast<float>(pixels) / Canvas::ScreenScale();
    label.color = kCounterColor;
    label.alignY = Align::Start;
    Layout& layout = Widget::Of(GetObject()).layout;
    layout.anchors = Rect{{0.5f, 0}, {1, 1}};
    layout.margin.top = kPixelsFromTop / Canvas::ScreenScale();
    if (show) FPS();
}

Routine ShowFPSMobile::FPS() {
    using Clock = std::chrono::steady_clock;
    while (true) {
        const std::int64_t firstFrame = Time::FrameCount();
        const Clock::time_point start = Clock::now();
        float seconds = 0;
        do {
            co_await NextFrame();
            seconds = std::chrono::duration<float>(Clock::now() - start).count();
        } while (seconds < secondsBetweenReadings_);
        // Uses the time that really passed: 60 frames in 1.02 seconds read as 59.
        const int rate = RoundToInt(static_cast<float>(Time::FrameCount() - firstFrame) / seconds);
        GetObject().Require<Label>().SetKey("shell.fps", {{"rate", rate}});
    }
}

}  // namespace oncoming
