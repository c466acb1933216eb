// An aid for making map pictures: F12 saves what the main camera sees, without the interface.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace oncoming {

class MiniMapScreenshot : public Component {
public:
    /// In the data folder.
    std::string filename = "screenshot.png";
    /// Times the screen's resolution.
    int superSize = 1;

private:
    void Update() override;
};

}  // namespace oncoming
