/*
 * Walks the object trees of the canvases on the screen and lists the widgets in view, with their
 * text and the middle of their visible part. Labels and FindTarget both start from that list,
 * which is made anew for each call, after a fresh layout. FindTarget then asks the pointer what
 * lies at each match.
 */
#include "engine/widgets/inspection.h"

#include "engine/platform/application.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/label.h"

namespace oncoming::Inspection {
namespace {

void Collect(Object& object, Rect view, std::vector<Shown>& shown) {
    const auto* group = object.Get<CanvasGroup>();
    if (!object.ActiveSelf() || (group && group->alpha <= 0)) return;
    if (const auto* widget = object.Get<Widget>()) {
        const Rect bounds = widget->WorldBounds();
        const Rect inView{glm::max(bounds.min, view.min), glm::min(bounds.max, view.max)};
        const auto* label = object.Get<Label>();
        if (inView.Size().x > 0 && inView.Size().y > 0) {
            shown.push_back({&object, label && label->Enabled() ? label->ShownText() : "", inView.Center()});
        }
        // The view is a copy, so narrowing it affects this subtree alone. A widget that does not
        // clip passes on the wider view, even if it is out of sight itself.
        if (widget->clipsChildren) view = inView;
    }
    for (Object* child : object.Children()) Collect(*child, view, shown);
}

std::vector<Shown> Widgets() {
    Canvas::LayOutAll();
    std::vector<Shown> shown;
    for (const Canvas* canvas : Canvas::All()) {
        if (canvas->IsOnScreen()) Collect(canvas->GetObject(), {{}, Screen::size}, shown);
    }
    return shown;
}

Reach ReachOf(const Object& wanted, const Object* hit) {
    // A hit on a part of the wanted object counts, and so does a hit on something that contains
    // it, such as the button around a label.
    if (!hit || !(hit->IsInside(wanted) || wanted.IsInside(*hit))) return Reach::Covered;
    if (const auto* control = hit->GetInParent<Control>()) {
        return control->IsInteractable() ? Reach::Reachable : Reach::Disabled;
    }
    return hit->GetInParent<PressHandler>() ? Reach::Reachable : Reach::Disabled;
}

}  // namespace

std::vector<Shown> Labels() {
    std::vector<Shown> shown = Widgets();
    std::erase_if(shown, [](const Shown& widget) { return widget.text.empty(); });
    return shown;
}

Target FindTarget(std::string_view textOrName) {
    Target best;
    for (const Shown& widget : Widgets()) {
        if (widget.text != textOrName && widget.object->name != textOrName) continue;
        Object* hit = Pointer::HitAt(widget.position);
        // Reach runs from worst to best and the list from back to front, so on a tie the later
        // match, further in front, wins.
        if (const Reach reach = ReachOf(*widget.object, hit); reach >= best.reach) best = {reach, widget.position, hit};
    }
    return best;
}

}  // namespace oncoming::Inspection
