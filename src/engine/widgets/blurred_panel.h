// A box through which the scene shows blurred.
#pragma once

#include "engine/widgets/image.h"

namespace oncoming {

/// The scene is blurred only for panels whose source is enabled.
class BlurSource final : public Component {};

/// Its colour lies over the blur.
class BlurredPanel final : public Image {
public:
    Ref<BlurSource> source;

    void Draw(CanvasPen& pen, Rect bounds) const override;
};

}  // namespace oncoming
