// What can be chosen in the demo scene: a background, a car, a decal and its colour.
#pragma once

#include "game/livery/tools/body_paint_picker.h"

namespace oncoming {

class SwitchBackground : public Component {
public:
    std::vector<Ref<Object>> background;
    int iterator = 0;

    void SwitchBg();

private:
    void Start() override;
};

class SwitchVehicle : public Component {
public:
    std::vector<Ref<Object>> vehicles;
    int iterator = 0;

    /// The next car comes with a blank livery.
    void SwitchV();
    [[nodiscard]] static TexturePtr ResetColor();

private:
    void Start() override;

    Ref<LiveryCreator> liveryCreator_;
    Ref<BodyPaintPicker> bodyPaintPicker_;
};

/// A decal's button, which only shows it.
class SelectDecal : public Component {
public:
    Sprite Img;

    void SendDecal() {}

private:
    void Start() override { Img = GetObject().Require<Image>().sprite; }
};

class DecalPaintPicker : public PaintPicker {
public:
    DecalPaintPicker() : PaintPicker(0.05f, 0.95f) {}
};

}  // namespace oncoming
