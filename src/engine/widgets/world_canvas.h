// A canvas that stands in the scene, where cameras that see its object's layer film it. It takes no touches.
#pragma once

#include "engine/widgets/canvas.h"

namespace oncoming {

/// It lies in its object's xy plane and reads rightly when seen along z. One unit is a metre until the object is
/// scaled.
class WorldCanvas final : public Canvas {
public:
    using Canvas::Canvas;

    [[nodiscard]] bool IsOnScreen() const override { return false; }

private:
    void Awake() override;
};

}  // namespace oncoming
