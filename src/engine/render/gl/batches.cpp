/*
 * Sorts a view's items and gathers them into batches of instances with equal keys. `Arrange` first
 * splits them by whether what lies behind shows through, since opaque items may be regrouped
 * freely while the others must keep their order.
 */
#include "engine/render/gl/batches.h"

namespace oncoming {
namespace {

/// The corners of the picture are farther from the viewer than its middle.
constexpr float kCornerReach = 1.25f;

Instance InstanceOf(const DrawItem& item) {
    const Mat4& m = item.matrix;
    // The bottom row of the matrix is dropped, so it has to be 0, 0, 0, 1.
    return {{Vec4(Vec3(m[0]), m[3].x), Vec4(Vec3(m[1]), m[3].y), Vec4(Vec3(m[2]), m[3].z)}, item.tint};
}

float LightDistance(const DrawItem& item, const View& view) {
    return item.lightAnchor ? glm::distance(*item.lightAnchor, view.eye) : item.bounds.DistanceTo(view.eye);
}

Batch::Key KeyOf(const DrawList& items, std::size_t i, const View& view, float shadowReach) {
    const DrawItem& item = items[i];
    return {.mesh = item.mesh,
            .material = item.material,
            .shadowed = item.receivesShadows && LightDistance(item, view) < shadowReach * kCornerReach,
            .fading = item.material->blend == Blend::Opaque && item.tint.a < 1,
            .insideOut = (glm::determinant(glm::mat3(item.matrix)) < 0) != view.mirrored,
            .alone = item.instanced ? 0 : i + 1};
}

}  // namespace

Batches Arrange(const DrawList& items, const View& view, float shadowReach) {
    std::vector<std::pair<float, std::size_t>> opaque;
    std::vector<std::tuple<bool, int, float, std::size_t>> seeThrough;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        const Vec3 offset = item.bounds.Center() - view.eye;
        const float distance = view.orthographic ? glm::dot(offset, view.forward) : glm::length(offset);
        const Blend blend = item.material->blend;
        // A distance that is not a number would break the sorting.
        if (!std::isfinite(distance) || (view.mirrored && blend == Blend::Decal)) continue;
        if (blend == Blend::Opaque && item.tint.a >= 1) {
            opaque.emplace_back(distance, i);
        } else {
            // False sorts first, which puts decals ahead. The negated distance puts 50 metres
            // before 10, and the index settles ties the same way every time.
            seeThrough.emplace_back(blend != Blend::Decal, item.sortingOrder, -distance, i);
        }
    }
    std::ranges::sort(opaque);
    std::ranges::sort(seeThrough);

    Batches batches;
    std::map<Batch::Key, std::size_t> batchOf;
    for (const auto& [distance, i] : opaque) {
        // A batch takes the place of its nearest item, and farther ones join it there.
        const auto [entry, isNew] = batchOf.try_emplace(KeyOf(items, i, view, shadowReach), batches.opaque.size());
        if (isNew) batches.opaque.push_back({entry->first});
        batches.opaque[entry->second].instances.push_back(InstanceOf(items[i]));
    }
    for (const auto& [late, order, nearness, i] : seeThrough) {
        const Batch::Key key = KeyOf(items, i, view, shadowReach);
        // Joins only neighbours, because blending depends on order: items with keys A, B, A make
        // three batches.
        if (batches.seeThrough.empty() || batches.seeThrough.back().key != key) batches.seeThrough.push_back({key});
        batches.seeThrough.back().instances.push_back(InstanceOf(items[i]));
    }
    return batches;
}

}  // namespace oncoming
