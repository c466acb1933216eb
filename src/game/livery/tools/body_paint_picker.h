// A colour picker of its own drawing, with controls for the canvas's material and the choice of the body's UV set.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/livery/canvas/livery_creator.h"

namespace oncoming {

/// It works without widgets. Where it has them they are descendants named "SaturationValue" and "Hue", each an image
/// with a child "Knob", an image "Result" and a label "HEX CODE".
class BodyPaintPicker : public Component {
public:
    int UVChanged = 0;
    bool overwrite = true;
    bool hflip = false;
    bool vflip = false;

    [[nodiscard]] bool UsesSecondUVSet() const { return UVChanged % 2 != 0; }
    /// The square's corners are greys, not white and black, so this is only near the colour that was set up.
    [[nodiscard]] Color GetColor() const { return color_; }
    void Setup(Color inputColor);
    void SetOnValueChangeCallback(std::function<void(Color)> listener) { onValueChange_ = std::move(listener); }

    void MetallicChange(float value) { CanvasMaterial().SetFloat("_Metallic", value); }
    void SmoothnessChange(float value) { CanvasMaterial().SetFloat("_Glossiness", value); }
    /// Puts the texture on, or takes off the one that is there.
    void HQMetal(TexturePtr texture);
    void UVSet();
    void Overwrite() { overwrite = !overwrite; }
    void HFlip() { hflip = !hflip; }
    void VFlip() { vflip = !vflip; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Apply();
    void Show(Color hueColor) const;
    [[nodiscard]] static Material& CanvasMaterial() { return *LiveryCreator::instance->canvasMaterial; }

    Color color_{1, 0, 0, 1};
    float hue_ = 0;  ///< 0..6
    Vec2 shade_;     ///< Saturation and value.
    std::function<void(Color)> onValueChange_;
    Ref<Object> strip_;
    Ref<Object> square_;
    /// The one of the two that is being dragged.
    Ref<Object> dragged_;
};

}  // namespace oncoming
