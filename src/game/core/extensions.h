// Fades, count-ups and delays that the screens share, and the lighting of a thing of many parts.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/label.h"

namespace oncoming::Extensions {

/// Shows or hides a panel by fading it; a hidden panel's object is inactive. `action` runs when the change is complete,
/// which is at once for a panel that is already as wanted. Any tween of the panel's object is cancelled first.
void SetActiveAlpha(const Ref<CanvasGroup>& group, bool show, float time = 0.15f, std::function<void()> action = {});

/// Counts a whole number up in the label. The tween belongs to the label.
Tween SetAnimationValueRound(const Ref<Label>& label, float from, float to, float time);

/// Runs `action` after `delay` seconds, unless the owner's object is deactivated first.
Routine AdelayCall(Component& owner, float delay, std::function<void()> action);

/// World position, world rotation and local scale.
void CopyTransformTo(Object& target, const Object& source);

/// The mesh renderers of `root` and of its active children take their light from `root`, so that it is lit as one.
void SetAnchorOverride(Object& root);

}  // namespace oncoming::Extensions
