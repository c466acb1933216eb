// The shown car's placed stickers: one row, one object on the canvas and one record for each, all in drawing order.
#pragma once

#include "game/core/cars/vehicle_data_pool.h"
#include "game/livery/canvas/livery_creator.h"
#include "game/ui/settings/controller_type_btn.h"

namespace oncoming {

class CreatedStickerItemUI : public Component {
public:
    /// Framed while the sticker is being edited.
    Ref<ControllerTypeBtn> button;
    Ref<Button> deleteBtn;
    Ref<Image> image;
    Ref<Label> text;
    Ref<Label> numText;

    Ref<Object> createdDecal;
    StickerItem stickerItem;

    /// True previews an image, false a text.
    void SetStickerState(bool state);
};

/// Every change is written to the car's record and saved at once.
class LiverySaverUI : public Component {
public:
    Injected<VehicleDataPool> vehicleDataPool{this};
    Ref<Object> contend;
    Ref<LiveryCreator> liveryCreator;
    Template rowTemplate;  ///< Carries a `CreatedStickerItemUI`.

    /// The brush now stands in for that sticker.
    Event<const StickerItem&> editBegan;
    /// A delete or a reload has ended whatever the brush was doing.
    Event<> interrupted;

    [[nodiscard]] bool EditMode() const { return static_cast<bool>(edited_); }

    /// A record that the catalogue cannot show gets no row, and stays in the data.
    void LoadStickers(VehicleName currentVehicle);
    /// On top of the others. Null for a record that the catalogue cannot show.
    CreatedStickerItemUI* AddNewSticker(const StickerItem& stickerItem);
    /// Puts back a sticker that is being edited, unchanged, before it takes this one.
    void ChooseSticker(CreatedStickerItemUI& row);
    /// Ends the edit with a new record, or with the old one. A change of layer stays either way.
    void FinishEdit(const StickerItem& stickerItem);
    void CancelEdit();
    void DelteSticker(CreatedStickerItemUI& row);
    /// Moves the edited sticker's row up, so that it is drawn earlier; or down.
    void LayerUp() { MoveEdited(-1); }
    void LayerDown() { MoveEdited(1); }

private:
    void Awake() override { liveryCreator->carShown.AddListener(this, &LiverySaverUI::LoadStickers); }
    /// A restore from the cloud may replace the car's list at any time.
    void Update() override { FollowRecords(); }
    /// True if the rows had to be made anew.
    bool FollowRecords();
    [[nodiscard]] std::vector<StickerItem>& Records() const;
    void ClearUIdecals();
    bool CreateUISticker(const StickerItem& stickerInfo);
    void Place(CreatedStickerItemUI& row, const StickerItem& stickerInfo);
    void MoveEdited(int offset);
    void RefreshUIStickerIndexes();
    void Save();

    std::optional<VehicleName> currentVehicle_;
    std::vector<Ref<CreatedStickerItemUI>> createdUIdecals_;
    std::vector<StickerItem> unlisted_;
    /// The car's list as it was when the rows last agreed with it.
    std::vector<StickerItem> currentStickers_;
    Ref<CreatedStickerItemUI> edited_;
};

}  // namespace oncoming
