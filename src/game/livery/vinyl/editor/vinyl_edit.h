// What the editor and its collaborators share: the surface, and what is being edited on it.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "game/livery/vinyl/editor/vinyl_sticker_item.h"
#include "game/livery/vinyl/records/vinyl_data.h"

namespace oncoming {

BOOST_DEFINE_FIXED_ENUM_CLASS(VinylsEditorOperation, std::uint8_t, None, Create, Move, Rotate, Scale)

namespace VinylLayers {
inline constexpr int WindowOrPlate = 3;
inline constexpr int DragPlane = 18;
inline constexpr int SideMarker = 20;
inline constexpr int Handle = 26;
inline constexpr int Body = 27;
}  // namespace VinylLayers

/// The colours that tell the state of a row or a button.
namespace VinylMarks {
inline constexpr Color kSelected{0, 1, 0};
inline constexpr Color kLeader{1, 235 / 255.0f, 4 / 255.0f};
inline constexpr Color kGrouped{1, 0, 1};
}  // namespace VinylMarks

struct VinylSurface {
    VinylsType type = VinylsType::None;
    LayerMask layers = 0;
    /// The key of the line that invites the first touch.
    std::string hintKey;
    /// Gizmo positions are kept in its space.
    Ref<Object> pivot;
    std::vector<Ref<MeshCollider>> colliders;
    float scaleCoef = 15;  ///< Scale for each metre that the handle is dragged.
    int maxVinylsCount = 0;
};

struct VinylEdit {
    VinylSurface surface;
    VinylsEditorOperation operation = VinylsEditorOperation::None;
    /// In a group, its leader.
    Ref<VinylStickerItem> current;
    /// One row, or the group by ascending order.
    VinylRowList rows;

    /// Null while nothing is in edit.
    [[nodiscard]] Vinyl* CurrentVinyl() const { return current ? current->ThisVinyl.Get() : nullptr; }
};

}  // namespace oncoming
