// What game code may know of, and ask of, the device that it runs on.
#pragma once

#include <string>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/base/run.h"

namespace oncoming {

BOOST_DEFINE_ENUM_CLASS(ScreenOrientation, Portrait, Landscape)

struct Screen {
    /// In pixels; kept up to date by the window.
    static inline PerRun<Size2, RunLevel::Engine> size{1280, 720};
    /// Pixels that a notch or rounded corners take from the left, bottom, right and top.
    static inline PerRun<Vec4, RunLevel::Engine> insets;

    [[nodiscard]] static Rect SafeArea() { return {{insets.x, insets.y}, Vec2(size) - Vec2(insets.z, insets.w)}; }
    [[nodiscard]] static ScreenOrientation Orientation() {
        return size.x < size.y ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
    }
};

struct Application {
    /// Frames a second at most; 0 or less is no cap.
    static inline PerRun<int, RunLevel::Engine> targetFrameRate{0};
    static inline PerRun<bool, RunLevel::Engine> verticalSync{true};
    static inline PerRun<bool, RunLevel::Engine> screenMaySleep{false};
    static inline PerRun<bool, RunLevel::Engine> quitRequested{false};

    /// Hands a link to the system's browser, as an argument and never through a shell. False if that fails.
    static bool OpenUrl(const std::string& url);
    /// A window of the system's own with the message and an OK button, for when the game cannot start or go on.
    /// Returns once it is closed, or at once where there is no display to show it on.
    static void ShowFatalMessage(const std::string& message);
    /// Ends the game after this frame, as closing the window does.
    static void Quit() { quitRequested = true; }
};

}  // namespace oncoming
