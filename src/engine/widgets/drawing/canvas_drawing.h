// Draws trees of widgets, parents before children and siblings in their order.
#pragma once

#include "engine/widgets/drawing/canvas_pen.h"

namespace oncoming {

class Object;

/// `pen` already stands in the object's own space.
void DrawWidgets(const Object& object, CanvasPen pen);
void DrawScreenCanvases(Overlay& overlay);

}  // namespace oncoming
