/*
 * Walks trees of widgets and draws each one's graphic before its children, so that children lie on
 * top. The pen carries tint, clip and transform down by value, so a change reaches the widgets
 * below but not siblings or parents. DrawScreenCanvases brings the layout up to date once and then
 * starts a walk at the root of each canvas that is on the screen.
 */
#include "engine/widgets/drawing/canvas_drawing.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/image.h"

namespace oncoming {
namespace {

constexpr Color kPressedTint{0.72f, 0.72f, 0.72f, 1};
constexpr Color kDisabledTint{0.8f, 0.8f, 0.8f, 0.45f};

Color TintOf(const Control& control) {
    if (!control.IsInteractable()) return kDisabledTint;
    return control.IsPressed() && control.darkensWhenPressed ? kPressedTint : kWhite;
}

}  // namespace

void DrawWidgets(const Object& object, CanvasPen pen) {
    if (const auto* group = object.Get<CanvasGroup>()) {
        // Leaves out the whole tree below, not just this object.
        if (group->alpha <= 0) return;
        pen.Tint(kWhite.WithAlpha(group->alpha));
    }
    if (const auto* control = object.Get<Control>()) pen.Tint(TintOf(*control));
    if (const auto* widget = object.Get<Widget>()) {
        const auto* graphic = object.Get<Graphic>();
        // Children are still visited when this graphic is clipped away, since they may reach
        // beyond its bounds.
        if (graphic && graphic->Enabled() && !pen.IsClippedAway(widget->Bounds())) graphic->Draw(pen, widget->Bounds());
        if (widget->clipsChildren) {
            const auto* image = dynamic_cast<const Image*>(graphic);
            // Set after the widget's own graphic is drawn, so it limits the children alone.
            pen.Clip(widget->Bounds(), image ? image->cornerRadius : 0);
        }
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        const Object& child = object.Child(index);
        // The object's own flag is enough, because the walk does not go below an inactive child.
        if (!child.ActiveSelf()) continue;
        CanvasPen inChild = pen;
        inChild.Transform(Compose(child.LocalPosition(), child.LocalRotation(), child.LocalScale()));
        DrawWidgets(child, inChild);
    }
}

void DrawScreenCanvases(Overlay& overlay) {
    Canvas::LayOutAll();
    for (const Canvas* canvas : Canvas::All()) {
        const Object& root = canvas->GetObject();
        if (canvas->IsOnScreen()) DrawWidgets(root, {overlay, CanvasPen::Surface::Screen, root.WorldMatrix()});
    }
}

}  // namespace oncoming
