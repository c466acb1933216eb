// The list of a surface's vinyls, whose order is the order in which they are drawn.
#pragma once

#include "engine/base/ordered_map.h"
#include "engine/widgets/controls/scroll_view.h"
#include "game/core/legacy/template_factory.h"
#include "game/livery/vinyl/editor/vinyl_edit.h"

namespace oncoming {

/// The old orders in their new sequence, after `members` (ascending) have closed up round `leader` and it has moved
/// by `step`, as far as there is room.
[[nodiscard]] std::vector<int> StepLayers(int count, const std::vector<int>& members, int leader, int step);

class VinylList {
public:
    explicit VinylList(VinylEdit& edit) : edit_(edit) {}

    /// A surface's column of rows, and one row.
    Template stickerParentTemplate;
    Template stickerTemplate;
    Ref<Object> allStickersHolder;
    Ref<Object> stickersBackground;
    Ref<ScrollView> stickersScrollView;
    Ref<Label> vinylsCountLabel;
    /// Shown when there is enough to group.
    Ref<Object> groupingControl;

    /// Row i has order i.
    [[nodiscard]] const VinylRowList& Rows() const { return allStickers_; }
    [[nodiscard]] int Count() const { return static_cast<int>(allStickers_.size()); }
    [[nodiscard]] int Room() const { return edit_.surface.maxVinylsCount - Count(); }

    /// Shows the current surface's column alone.
    void UpdateStickers();
    /// In front of all the others.
    VinylStickerItem& CreateSticker(ITemplateFactory& factory);
    void UpdateStickersScroll();
    /// Moves what is in edit: -1 is back, 1 forward.
    void Step(int step);
    static void ReorderSticker(VinylStickerItem& sticker);
    /// Marks it as committed. Nothing is stored on the device.
    static void SaveOneVinyl(VinylStickerItem& sticker);
    /// With its vinyl; the rows after it close up.
    void DeleteOneSticker(VinylStickerItem& sticker);
    /// The columns of all surfaces, or that of the current one.
    void DeleteStickers(bool all);
    /// Hides the column and forgets its rows.
    void Close();

private:
    void Renumber();

    VinylEdit& edit_;
    OrderedMap<VinylsType, Ref<Object>> allStickersParents_;
    Ref<Object> currentStickersParent_;
    VinylRowList allStickers_;
};

}  // namespace oncoming
