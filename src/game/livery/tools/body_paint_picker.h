// A colour picker with controls for the canvas's material and the choice of the body's UV set.
#pragma once

#include "game/livery/canvas/livery_creator.h"
#include "game/livery/tools/paint_picker.h"

namespace oncoming {

class BodyPaintPicker : public PaintPicker {
public:
    BodyPaintPicker() : PaintPicker(0.1f, 0.9f) {}

    int UVChanged = 0;
    bool overwrite = true;
    bool hflip = false;
    bool vflip = false;

    [[nodiscard]] bool UsesSecondUVSet() const { return UVChanged % 2 != 0; }
    void MetallicChange(float value) { CanvasMaterial().SetFloat("_Metallic", value); }
    void SmoothnessChange(float value) { CanvasMaterial().SetFloat("_Glossiness", value); }
    /// Puts the texture on, or takes off the one that is there.
    void HQMetal(TexturePtr texture);
    void UVSet();
    void Overwrite() { overwrite = !overwrite; }
    void HFlip() { hflip = !hflip; }
    void VFlip() { vflip = !vflip; }

private:
    void Start() override;
    [[nodiscard]] static Material& CanvasMaterial() { return *LiveryCreator::instance->canvasMaterial; }
};

}  // namespace oncoming
