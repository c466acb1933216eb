/*
 * Ties the widgets to the game loop: touches are handed out when a frame begins, and a requested
 * layout is done when it ends.
 */
#include "engine/widgets/widget_system.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/drawing/atlas.h"
#include "engine/widgets/drawing/canvas_drawing.h"
#include "engine/widgets/pointer.h"

namespace oncoming {

WidgetSystem::WidgetSystem() { Overlay::drawing.AddListener(this, DrawScreenCanvases); }

WidgetSystem::~WidgetSystem() { Atlas::Shutdown(); }

void WidgetSystem::BeginFrame() { Pointer::Dispatch(); }

void WidgetSystem::EndFrame() { Canvas::LayOutIfRequested(); }

}  // namespace oncoming
