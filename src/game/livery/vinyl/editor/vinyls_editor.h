// The older editor: places, shapes, groups and orders vinyls on a car's body, its windows or a plate.
#pragma once

#include "engine/physics/casts.h"
#include "game/livery/vinyl/drawer/vinyl_drawer.h"
#include "game/livery/vinyl/editor/vinyl_controls.h"
#include "game/livery/vinyl/editor/vinyl_gestures.h"
#include "game/livery/vinyl/editor/vinyl_list.h"
#include "game/livery/vinyl/editor/vinyl_placer.h"
#include "game/livery/vinyl/editor/vinyl_text_tools.h"

namespace oncoming {

/// Its object is hidden until `Init`. Nothing that it makes is stored on the device.
class VinylsEditor : public Component {
public:
    VinylEdit edit;
    VinylList list{edit};
    VinylGroup group{edit};
    VinylsEditorUI editorUI;
    VinylControls controls{group};
    VinylGestures gestures{edit, group, editorUI};
    VinylTextTools textTools{edit};
    VinylPlacer placer{*this};

    Ref<VinylDrawer> vinylDrawer;
    std::shared_ptr<ITemplateFactory> templateFactory;
    /// Shown while a vinyl is in edit.
    Ref<Object> editUI;
    /// The zoom controls, and their parent except on a plate.
    Ref<Object> fieldOfViewUI;
    Ref<Object> rightButtonsParent;

    void Init(VinylsType vinylsType);
    void SetActive(bool isActive);
    void SetActiveScroll(bool enable) { list.stickersScrollView->GetObject().Parent()->SetActive(enable); }
    void UpdateEditUI(bool toShow);

    /// For a catalogue button, which is named by its index.
    void SelectVinylUI(Object& vinylUI) { placer.SelectVinylUI(vinylUI); }
    /// For a touch on the surface.
    void Operate() { placer.Operate(); }
    void ChangeColor(Color color, bool onlyAlpha) { placer.ChangeColor(color, onlyAlpha); }
    void SelectSticker(VinylStickerItem& sticker);
    void EditStickerVinyl(VinylStickerItem& sticker);

    void FlipX();
    void OnGroupButtonPressed() { group.ChangeGroupingState(true); }
    void BackZ() { list.Step(-1); }
    void ForwardZ() { list.Step(1); }
    /// Commits what is in edit, and takes copies of it into edit.
    void CopyVinyls();
    void SaveVinyl();
    /// Deletes what is in edit, new or not.
    void CancelOrDelete();

    void DeleteStickers(bool all) { list.DeleteStickers(all); }
    /// Leaves the surface. Of what is in edit, only what was never committed is deleted.
    void CleanStuff(bool isCompletely);

    // Saved groups of vinyls cannot be made or placed.
    void LoadStickerData(const VinylData&, int /*order*/, Vinyl&) {}
    void StartPuttingTemplate() {}
    void TrySaveTemplate() {}
    void SaveTemplate(int /*id*/) {}
    bool InstantiateTemplate(Vec3 /*uvPosition*/) { return false; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void ChooseSurface(VinylsType type);
    void RememberGizmo(VinylStickerItem& sticker) const;
    void ReturnGroupToSurface();
    void EndEdit();
    void FocusCamOnCar();
    void StartBlinking(Object& vinyl);
    void StopBlinking();
    Routine BlinkRoutine();

    Ref<Object> blinkingVinyl_;
    Routine blinkRoutine_;
};

}  // namespace oncoming
