// The pieces that can be swapped on a body. Each is derived from the body's own curves.
#pragma once

#include "content/cars/model/body_shape.h"
#include "content/cars/model/sketch.h"

namespace oncoming {

/// The first pack of a slot is the stock one, where the slot has one.
inline constexpr int kPacksInASlot = 3;

struct KitSlot {
    ModelDetail slot;
    bool canRemove;
    void (*draw)(const BodyShape& body, int pack, Sketch& sketch);
    /// From where the slot is best seen, as a direction from the car.
    Vec3 view;
};

/// Every slot but the rims.
[[nodiscard]] std::span<const KitSlot> KitSlots();
/// Null for a slot that is not among them.
[[nodiscard]] const KitSlot* FindKitSlot(ModelDetail slot);

/// The places of a slot's markers, just off the body.
[[nodiscard]] std::vector<Vec3> TuningPoints(const BodyShape& body, ModelDetail slot);
/// The ends of the exhaust pipes, for flames.
[[nodiscard]] std::vector<Vec3> ExhaustTips(const BodyShape& body);

void DrawGrille(const BodyShape& body, int pack, Sketch& sketch);
void DrawFrontBumper(const BodyShape& body, int pack, Sketch& sketch);
void DrawRearBumper(const BodyShape& body, int pack, Sketch& sketch);

}  // namespace oncoming
