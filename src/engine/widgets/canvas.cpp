/*
 * Keeps the list of enabled canvases, fits screen canvases to the window and solves the layout of
 * each tree. Fitting comes before solving, because the solver works from the size set on the top
 * widget.
 */
#include "engine/widgets/canvas.h"

#include "engine/platform/application.h"
#include "engine/widgets/layout_solver.h"

namespace oncoming {
namespace {

std::vector<Canvas*> liveCanvases;

}  // namespace

float Canvas::ScreenScale() {
    // The smaller ratio wins: 1920 by 1200 gives 1.5 and 1.67, so the scale is 1.5 and the canvas
    // measures 1280 by 800 units.
    const Vec2 fit = Vec2(glm::max(Screen::size, 1)) / kReferenceSize;
    return std::min(fit.x, fit.y);
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> sorted;
    for (Canvas* canvas : liveCanvases) {
        // Canvases of equal order stay in the order they were enabled.
        sorted.insert(std::ranges::upper_bound(sorted, canvas->order, {}, &Canvas::order), canvas);
    }
    return sorted;
}

void Canvas::LayOutAll() {
    layoutRequested_ = false;
    for (Canvas* canvas : liveCanvases) {
        if (canvas->IsOnScreen()) canvas->FitScreen();
        SolveLayout(canvas->GetObject());
    }
}

void Canvas::LayOutIfRequested() {
    if (layoutRequested_) LayOutAll();
}

void Canvas::Awake() {
    Widget::Of(GetObject());
    if (IsOnScreen()) FitScreen();
}

void Canvas::OnEnable() { liveCanvases.push_back(this); }

void Canvas::OnDisable() { std::erase(liveCanvases, this); }

void Canvas::FitScreen() {
    Object& object = GetObject();
    Widget& widget = object.Require<Widget>();
    const Vec3 middle(Vec2(Screen::size) * 0.5f, 0);
    if (widget.Size() != Vec2() && object.LocalPosition() == middle) return;
    widget.layout.size = Vec2(Screen::size) / ScreenScale();
    widget.Place({}, widget.layout.size);
    object.SetLocalPosition(middle);
    object.SetLocalScale(Vec3(ScreenScale()));
}

}  // namespace oncoming
