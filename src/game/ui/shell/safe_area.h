// Keeps a widget clear of notches and rounded corners.
#pragma once

#include "engine/platform/application.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

class SafeArea : public Component {
public:
    void UpdateSafeArea();

private:
    void Awake() override;
    void Update() override;

    ScreenOrientation orientation_{};
};

}  // namespace oncoming
