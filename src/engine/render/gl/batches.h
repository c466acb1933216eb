// Puts a view's items in drawing order and joins those that one call can draw.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace oncoming {

/// As the shaders read it.
struct Instance {
    std::array<Vec4, 3> axes;  ///< With the position in their w.
    Color tint;
};

struct Batch {
    struct Key {
        const Mesh* mesh;
        const Material* material;
        bool shadowed = false;
        /// An opaque material whose tint makes it see-through.
        bool fading = false;
        bool insideOut = false;
        /// For an item that is not instanced, its place in the list, counted from 1.
        std::size_t alone = 0;

        auto operator<=>(const Key&) const = default;
    };

    Key key;
    std::vector<Instance> instances;
};

struct Batches {
    /// Near to far, so that what is hidden is not shaded.
    std::vector<Batch> opaque;
    /// Decals, then the rest by sorting order and from far to near.
    std::vector<Batch> seeThrough;
};

/// Items within `shadowReach` metres of the viewer receive shadows.
[[nodiscard]] Batches Arrange(const DrawList& items, const View& view, float shadowReach);

}  // namespace oncoming
