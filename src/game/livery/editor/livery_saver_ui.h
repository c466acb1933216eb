// The shown car's placed stickers: one row and one object on the canvas for each, in drawing order, and one record,
// in the order in which the stickers were made.
#pragma once

#include "engine/widgets/controls/button.h"
#include "game/core/cars/vehicle_data_pool.h"
#include "game/livery/canvas/livery_creator.h"

namespace oncoming {

class CreatedStickerItemUI : public Component {
public:
    /// Chooses the sticker for editing.
    Ref<Button> button;
    Ref<Button> deleteBtn;
    Ref<Image> image;
    Ref<Label> text;
    /// Shown while the sticker is being edited.
    Ref<Object> frame;
    Ref<Label> numText;

    Ref<Object> createdDecal;
    StickerItem stickerItem;
    /// Its place in the list, which is also its layer.
    int listIndex = 0;
    /// True previews an image, false a text.
    bool currentStickerState = true;

    void SetStickerState(bool state);
    [[nodiscard]] bool GetCurrentStickerState() const { return currentStickerState; }

private:
    friend class LiverySaverUI;

    /// Its record's place among the car's records.
    int madeAt_ = 0;
};

/// Every change is written to the car's record and saved at once.
class LiverySaverUI : public Component {
public:
    Injected<VehicleDataPool> vehicleDataPool{this};
    Ref<Object> contend;
    Ref<LiveryCreator> liveryCreator;
    Template rowTemplate;  ///< Carries a `CreatedStickerItemUI`.

    /// The list place of the row being edited, or `LiveryCreator::kNothing`.
    int choosedDecalBtnIndex = LiveryCreator::kNothing;

    /// The brush now stands in for that sticker.
    Event<const StickerItem&> editBegan;
    /// A delete or a reload has ended whatever the brush was doing.
    Event<> interrupted;
    /// A new sticker has its row.
    Event<CreatedStickerItemUI&> added;

    [[nodiscard]] bool EditMode() const { return choosedDecalBtnIndex >= 0; }

    /// A record that the catalogue cannot show gets no row, and stays in the data.
    void LoadStickers(VehicleName currentVehicle);
    /// After the others in the records, and drawn on top of them. `createdDecal` becomes the row's; without one
    /// the record gets no row.
    CreatedStickerItemUI* AddNewSticker(const StickerItem& stickerItem, Object* createdDecal);
    /// A row for a sticker on the canvas, at the end of the list.
    CreatedStickerItemUI& CreateStickerItemUI(const Sprite& sprite, Color color, const StickerItem& stickerInfo,
                                              Object& createdSticker, int listIndex);
    /// Puts back a sticker that is being edited, unchanged, before it takes this one.
    void ChooseSticker(CreatedStickerItemUI& row);
    /// Ends the edit with a new record and the object that shows it. A change of layer stays.
    void FinishEdit(const StickerItem& stickerItem, Object* placed);
    void CancelEdit();
    void DelteSticker(CreatedStickerItemUI& row);
    /// Moves the edited sticker's row up, so that it is drawn earlier; or down.
    void LayerUp() { MoveEdited(-1); }
    void LayerDown() { MoveEdited(1); }
    void TurnOffAllFrames();

private:
    /// A record without a row, kept where it was among the others.
    struct Unlisted {
        int madeAt = 0;
        StickerItem record;
    };

    void Awake() override { liveryCreator->carShown.AddListener(this, &LiverySaverUI::LoadStickers); }
    /// A restore from the cloud may replace the car's list at any time.
    void Update() override { FollowRecords(); }
    /// True if the rows had to be made anew.
    bool FollowRecords();
    [[nodiscard]] std::vector<StickerItem>& Records() const;
    void ClearUIdecals();
    CreatedStickerItemUI* CreateUISticker(const StickerItem& stickerInfo, Object& createdSticker);
    void Place(CreatedStickerItemUI& row, const StickerItem& stickerInfo, Object& createdSticker);
    void MoveEdited(int offset);
    void RefreshUIStickerIndexes();
    void Save();

    std::optional<VehicleName> currentVehicle_;
    std::vector<Ref<CreatedStickerItemUI>> createdUIdecals_;
    std::vector<Unlisted> unlisted_;
    int made_ = 0;
    /// The car's list as it was when the rows last agreed with it.
    std::vector<StickerItem> currentStickers_;
};

}  // namespace oncoming
