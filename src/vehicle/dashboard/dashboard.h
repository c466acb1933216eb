// Shows the speed, revs and gear of the player's car, and its mirror.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace oncoming {

class Dashboard : public Component {
public:
    Ref<Label> speed;
    Ref<Label> gear;
    Ref<Image> revs;
    Color revsColor = kWhite;
    Color redlineColor = kWhite;
    /// The frame is hidden while there is no reflection for the glass.
    Ref<Object> mirrorFrame;
    Ref<Image> mirrorGlass;

private:
    void LateUpdate() override;
};

}  // namespace oncoming
