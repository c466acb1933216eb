/*
 * Helpers for fading panels, counting numbers up in labels, delaying actions, copying transforms
 * and sharing one light anchor among the meshes of an object.
 */
#include "game/core/extensions.h"

#include "engine/render/mesh_renderer.h"

namespace oncoming {

void Extensions::SetActiveAlpha(const Ref<CanvasGroup>& group, bool show, float time, std::function<void()> action) {
    if (!group) return;
    Object& panel = group->GetObject();
    Log::Debug("Вызов Set active alphs {} на обьект {}", show ? "True" : "False", panel.name);
    // Comes before the early return below: a panel still fading out is active, so a request to
    // show it lands there, and the old fade must not go on to deactivate it.
    Tween::CancelAll(panel);

    const float alpha = show ? 1 : 0;
    if (panel.ActiveSelf() == show) {
        if (action) action();
        group->alpha = alpha;
        return;
    }
    // A panel is activated before it fades in but deactivated only after it has faded out;
    // otherwise the fade would not be seen.
    if (show) panel.SetActive(true);
    Tween::Value(panel, group->alpha, alpha, time, [group](float value) {
        group->alpha = value;
    }).OnComplete([&panel, show, action = std::move(action)] {
        // Runs before the deactivation, so the action still finds the panel active.
        if (action) action();
        if (!show) panel.SetActive(false);
    });
}

Tween Extensions::SetAnimationValueRound(const Ref<Label>& label, float from, float to, float time) {
    if (!label) return {};
    return Tween::Value(*label, from, to, time, [label](float value) {
        // Rounded before truncation, so a tween that ends at 99.9999 shows 100.
        label->SetText(std::to_string(Truncate<std::int64_t>(std::nearbyint(value))));
    });
}

// `action` is taken by value because the routine must keep it alive across the delay.
Routine Extensions::AdelayCall(Component&, float delay, std::function<void()> action) {
    co_await Delay(delay);
    action();
}

void Extensions::CopyTransformTo(Object& target, const Object& source) {
    target.SetPose(source.Position(), source.Rotation());
    target.SetLocalScale(source.LocalScale());
}

void Extensions::SetAnchorOverride(Object& root) {
    const std::vector<MeshRenderer*> renderers = root.GetAllInChildren<MeshRenderer>();
    for (MeshRenderer* renderer : renderers) renderer->lightAnchor = root;
    Log::Debug("SetAnchorOverride(): meshRenderers.Count={}", renderers.size());
}

}  // namespace oncoming
