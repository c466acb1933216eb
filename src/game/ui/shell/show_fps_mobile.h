// The frame-rate counter. Its object carries the `Label` that shows it, as a child of a screen canvas.
#pragma once

#include <cstdint>

#include "engine/scene/behaviour.h"

namespace oncoming {

struct GraphicSettingsMB {
    std::uint8_t targetFrameRate = 30;
    std::uint8_t testFpsFrequency = 1;  ///< Seconds of real time between two readings.
    bool showFps = false;
};

class ShowFPSMobile : public Component {
public:
    GraphicSettingsMB graphicSettingsMB;

    /// A record that does not want the counter destroys its object.
    void SetNewConfig(GraphicSettingsMB record);

private:
    void OnEnable() override;
    void OnDisable() override { isInitialized_ = false; }
    void Initialize(bool show);
    Routine FPS();

    double secondsBetweenReadings_ = 1;
    bool isInitialized_ = false;
};

}  // namespace oncoming
