// Something that is drawn in a widget's rectangle. An object has one at most.
#pragma once

#include "engine/base/color.h"
#include "engine/widgets/widget.h"

namespace oncoming {

class CanvasPen;

class Graphic : public Component {
public:
    Color color = kWhite;

    /// What the content would like along one axis, and the least that it can be pressed into.
    struct Extent {
        float natural = 0;
        float least = 0;
    };
    [[nodiscard]] virtual Extent MeasureWidth() const { return {}; }
    [[nodiscard]] virtual Extent MeasureHeight(float /*width*/) const { return {}; }
    virtual void Draw(CanvasPen& pen, Rect bounds) const = 0;

protected:
    void Awake() override { Widget::Of(GetObject()); }
};

}  // namespace oncoming
