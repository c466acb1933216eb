// A colour picker of its own drawing.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace oncoming {

/// It works without widgets. Where it has them they are descendants named "SaturationValue" and "Hue", each an image
/// with a child "Knob", an image "Result" and a label "HEX CODE".
class PaintPicker : public Component {
public:
    /// The square's corners are greys, not white and black, so this is only near the colour that was set up.
    [[nodiscard]] Color GetColor() const { return color_; }
    void Setup(Color inputColor);
    void SetOnValueChangeCallback(std::function<void(Color)> listener) { onValueChange_ = std::move(listener); }

protected:
    /// The greys at the bottom of the square and at its top left.
    PaintPicker(float dark, float light) : dark_{dark, dark, dark}, light_{light, light, light} {}

private:
    void Awake() override;
    void Update() override;
    void Apply();
    void Show(Color hueColor) const;

    Color dark_;
    Color light_;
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
