/*
 * Runs an editing session on one surface at a time. Init binds the surface and arms the placer;
 * touches and row selections then fill the shared edit, which holds the rows being edited and the
 * current one among them. SaveVinyl commits those rows and CancelOrDelete removes them, and both
 * finish in EndEdit, which empties the edit. CleanStuff leaves the surface, and has to run while
 * the edit still describes the old one.
 */
#include "game/livery/vinyl/editor/vinyls_editor.h"

#include "engine/input/input.h"
#include "engine/widgets/controls/color_picker.h"
#include "game/core/legacy/v.h"
#include "game/livery/vinyl/drawer/mesh_operators.h"
#include "game/livery/vinyl/exterior_tuning.h"
#include "game/livery/vinyl/records/vinyls_utility.h"
#include "game/race/visuals/car_data.h"

namespace oncoming {
namespace {

using Role = VinylStickerItem::Role;

constexpr float kScaleCoef = 15;
constexpr float kPlateScaleCoef = 30;
constexpr int kBlinkToggles = 6;
constexpr float kBlinkDelay = 0.2f;

std::vector<Ref<MeshCollider>> CollidersOn(const Object& root, int layer) {
    std::vector<Ref<MeshCollider>> colliders;
    for (MeshCollider* collider : root.GetAllInChildren<MeshCollider>()) {
        if (collider->GetObject().Layer() == layer) colliders.emplace_back(collider);
    }
    return colliders;
}

}  // namespace

void VinylsEditor::Awake() {
    if (!gestures.mainCam) gestures.mainCam = Camera::Main();
    GetObject().SetActive(false);
}

void VinylsEditor::Start() {
    UpdateEditUI(false);
    textTools.fonts.Show(false);
    textTools.italicToggle->SetOn(false);
    textTools.boldToggle->SetOn(false);
}

void VinylsEditor::Update() {
    if (controls.zoomSlider->touchingSlider) controls.OnZoomChanged();
    editorUI.UpdateEditControl();
    controls.CountDown();
    if (edit.current) controls.UpdateJoystickControl(group.Edited());
    if (controls.joystickSlider->touchingSlider) editorUI.UpdateAllEditIcons(false);
    if (Input::KeyPressed(Key::Space)) Init(VinylsType::PlateVinyls);
    gestures.UpdateCurrentVinyl();
}

// Cleaning comes before ChooseSurface, because it still reads the old surface's type. Opening the
// same surface again skips it and keeps the rows.
void VinylsEditor::Init(VinylsType vinylsType) {
    // The rows and the edit belong to one surface.
    if (vinylsType != edit.surface.type && list.Count() > 0) CleanStuff(false);
    ChooseSurface(vinylsType);
    Log::Debug("can't get save file");
    edit.operation = VinylsEditorOperation::None;
    vinylDrawer->CreateVinylContext(vinylsType);
    SetActive(true);
    list.UpdateStickers();
    list.stickersScrollView->SetPosition(0);
    // With nothing in edit, picking the first catalogue entry turns the None set above into
    // Create, so the first touch can already place a vinyl.
    SelectVinylUI(V::exteriorTuning->parentOfStickers->Child(0));
    group.AttachTo(vinylDrawer->GetVinylsParent(vinylsType));
}

void VinylsEditor::ChooseSurface(VinylsType type) {
    using namespace VinylLayers;
    VinylSurface& surface = edit.surface;
    surface.type = type;
    if (type == VinylsType::CarVinyls) {
        surface = {type,       MaskOf(Body),         "vinyl.touch.car", V::car, CollidersOn(*V::car, Body),
                   kScaleCoef, V::MaxAllowedStickers};
        placer.startingVinylColor = kWhite;
    } else if (type == VinylsType::WindowVinyls) {
        surface = {type,       MaskOf(WindowOrPlate),    "vinyl.touch.window", surface.pivot, surface.colliders,
                   kScaleCoef, V::MaxAllowedWindowVinyls};
        placer.startingVinylColor = kWhite;
        // Without glass, the pivot and colliders of the previous surface stay in use. With it, the
        // layer is set and a collider added before CollidersOn runs, since that keeps only
        // colliders found on the given layer.
        if (const Ref<Object> glass = V::car->Require<CarData>().windowBody) {
            glass->SetLayer(WindowOrPlate);
            if (!glass->Get<MeshCollider>()) glass->Add<MeshCollider>(glass->Require<MeshRenderer>().mesh);
            surface.pivot = glass;
            surface.colliders = CollidersOn(*glass, WindowOrPlate);
        }
    } else if (type == VinylsType::PlateVinyls) {
        const Ref<Object> table = V::exteriorTuning->plateCreatorTableTr;
        surface = {type,
                   MaskOf(WindowOrPlate),
                   "vinyl.touch.plate",
                   table,
                   CollidersOn(*table, WindowOrPlate),
                   kPlateScaleCoef,
                   V::MaxAllowedPlateVinyls};
        placer.startingVinylColor = kBlack;
        // The zoom controls move under the editor's own object for a plate; CleanStuff hands them
        // back to rightButtonsParent.
        fieldOfViewUI->SetParent(&GetObject(), false);
    }
}

void VinylsEditor::SetActive(bool isActive) {
    GetObject().SetActive(isActive);
    vinylDrawer->SetCamState(isActive);
    vinylDrawer->FocusOnVinyls(isActive ? edit.surface.type : VinylsType::None);
}

void VinylsEditor::UpdateEditUI(bool toShow) {
    editUI->SetActive(toShow);
    if (!toShow) textTools.vinylTextUI->SetActive(false);
}

void VinylsEditor::SelectSticker(VinylStickerItem& sticker) {
    if (!group.IsGrouping()) {
        EditStickerVinyl(sticker);
        // EditStickerVinyl has cleared the rows, so the edit now holds just this one.
        edit.rows.emplace_back(sticker);
        return;
    }
    // The first row picked for a group becomes the current one and then goes on to AddToGroup like
    // the rest. Picking a row that is already in the group takes it out.
    if (edit.rows.empty()) EditStickerVinyl(sticker);
    if (std::ranges::count(edit.rows, Ref(sticker)) > 0) return group.RemoveFromGroup(sticker);
    group.AddToGroup(sticker, true);
    StartBlinking(sticker.ThisVinyl->GetObject());
}

void VinylsEditor::EditStickerVinyl(VinylStickerItem& sticker) {
    // Turning to another row drops a vinyl that was never committed, together with all the rows in
    // edit. A committed one stays as it is.
    if (edit.current && edit.current != &sticker && !edit.current->IsSaved()) CancelOrDelete();
    edit.rows.clear();
    // A zero positionIcon means that no gizmo place was recorded. Otherwise it is in the pivot's
    // space and has to be brought into the world.
    if (sticker.positionIcon != Vec3())
        editorUI.CreateEditIcons(edit.surface.pivot->TransformPoint(sticker.positionIcon));
    if (edit.current) edit.current->Show(Role::None);
    edit.current = sticker;
    sticker.Show(Role::Current);

    const Color color = placer.startingVinylColor = sticker.color;
    controls.joystickSpriteHolder->sprite = sticker.sprite->sprite;
    controls.joystickSpriteHolder->color.a = 1;
    V::mainColorPicker->SetColor(color);
    // The bar runs against alpha: an alpha of 0.25 puts it at 0.75.
    V::mainScrollBarColor->SetValueWithoutNotify(1 - color.a);
    StartBlinking(sticker.ThisVinyl->GetObject());
    textTools.Open(sticker);
    // Open may just have shown the text tools, so hiding them for a group has to follow it.
    if (group.IsGrouping()) textTools.vinylTextUI->SetActive(false);
    gestures.scaleQuad->SetEulerAngles(sticker.scaleQuadEuler);
    edit.operation = VinylsEditorOperation::None;
    editorUI.UpdateAllEditIcons(true);
    UpdateEditUI(true);
}

void VinylsEditor::FlipX() {
    if (group.IsGrouping()) return group.Mirror();
    if (Vinyl* vinyl = edit.CurrentVinyl()) vinyl->SetFlipped(!vinyl->IsFlipped());
}

void VinylsEditor::CopyVinyls() {
    // Copies all or nothing: three rows with room for two leave everything as it was.
    if (edit.rows.empty() || list.Room() < std::ssize(edit.rows)) return;
    // The rows and the leader are held here because SaveVinyl empties the edit. The copies then
    // fill it again through CreateCopy.
    const VinylRowList sources = edit.rows;
    const Ref<VinylStickerItem> sourceLeader = edit.current;
    SaveVinyl();
    if (sources.size() > 1) {
        group.ChangeGroupingState(true);
        group.CentreOn(*sourceLeader);
    }

    Ref<VinylStickerItem> leader;
    for (const auto& source : sources) {
        VinylStickerItem& copy = placer.CreateCopy(*source);
        if (source == sourceLeader) leader = copy;
        if (!group.IsGrouping()) continue;
        group.ChildToGroup(copy);
        // Each CreateCopy marks its row as Current, so the group's marks have to be set
        // afterwards.
        copy.Show(leader == &copy ? Role::Leader : Role::Member);
    }
    // edit.current is still the last copy made, which gives the colour. After that the copy of the
    // old leader takes over as current.
    const Color lastColor = placer.startingVinylColor = edit.current->color;
    edit.current = leader;
    V::mainColorPicker->SetColor(lastColor);
    editorUI.UpdateAllEditIcons(true);
}

void VinylsEditor::SaveVinyl() {
    // Stopping first makes the vinyl visible again, in case the blink had it hidden.
    StopBlinking();
    if (edit.rows.empty()) return;
    if (group.IsGrouping()) {
        ReturnGroupToSurface();
    } else {
        RememberGizmo(*edit.current);
    }
    for (const auto& row : edit.rows) {
        row->Show(Role::None);
        VinylList::SaveOneVinyl(*row);
    }
    // Must precede EndEdit, which clears edit.current.
    editorUI.AnimateSticker(edit.current->sprite->sprite, edit.current->sprite->color, true);
    EndEdit();
}

void VinylsEditor::RememberGizmo(VinylStickerItem& sticker) const {
    if (!editorUI.editPlane) return;
    // Stored relative to the pivot, so the place still fits after the surface has moved or turned.
    // EditStickerVinyl does the reverse.
    sticker.positionIcon = edit.surface.pivot->InverseTransformPoint(editorUI.editPlane->Position());
    sticker.scaleQuadEuler = gestures.scaleQuad->EulerAngles();
}

void VinylsEditor::ReturnGroupToSurface() {
    std::vector<Vec2> coordinates;
    for (const auto& row : edit.rows) {
        // Out of the group first, so that LocalPosition no longer depends on the group's own
        // placement. Adding orthographicSize then undoes the shift made in HitTestUVPosition.
        group.UnchildFromGroup(*row);
        coordinates.push_back(Vec2(row->ThisVinyl->GetObject().LocalPosition()) +
                              vinylDrawer->camera->orthographicSize);
    }
    const auto places = MeshOperators::UvTo3D(coordinates, edit.surface.colliders);
    const Object& pivot = *edit.surface.pivot;
    // Results are matched to rows by position alone, so UvTo3D has to return one for each
    // coordinate, in the same order.
    for (auto next = places.begin(); const auto& row : edit.rows) {
        const auto [point, normal] = *next++;
        // A zero point stands for no place found on the mesh; the row then takes the gizmo's
        // present position.
        if (point == Vec3()) {
            RememberGizmo(*row);
            continue;
        }
        row->positionIcon = pivot.InverseTransformPoint(point);
        const Vec3 angles = gestures.CheckSide(point, pivot.TransformDirection(normal));
        // Zero angles leave the row's earlier quad rotation in place.
        if (angles != Vec3()) row->scaleQuadEuler = angles;
    }
}

void VinylsEditor::CancelOrDelete() {
    StopBlinking();
    if (edit.rows.empty()) return;
    // Reads the sprite and colour before the rows and their vinyls are deleted.
    editorUI.AnimateSticker(VinylsUtility::CatalogueSprite(edit.current->stckerIndex),
                            edit.current->ThisVinyl->GetColor(), false);
    for (const auto& row : edit.rows) list.DeleteOneSticker(*row);
    EndEdit();
}

void VinylsEditor::EndEdit() {
    edit.rows.clear();
    edit.current = nullptr;
    if (group.IsGrouping()) group.ChangeGroupingState(true);
    // With a catalogue entry still selected, the next touch places another vinyl.
    edit.operation = placer.HasSelection() ? VinylsEditorOperation::Create : VinylsEditorOperation::None;
    UpdateEditUI(false);
    FocusCamOnCar();
    list.UpdateStickersScroll();
}

void VinylsEditor::FocusCamOnCar() {
    editorUI.UpdateAllEditIcons(false);
    if (edit.surface.type != VinylsType::PlateVinyls) controls.ResetZoom();
}

void VinylsEditor::CleanStuff(bool isCompletely) {
    for (const auto& row : edit.rows) {
        if (group.IsGrouping()) group.UnchildFromGroup(*row);
    }
    // Committed rows leave the edit here, so CancelOrDelete removes just the new ones. From one
    // committed and one new row, only the new one is deleted.
    std::erase_if(edit.rows, [](const auto& row) { return row->IsSaved(); });
    CancelOrDelete();
    // CancelOrDelete returns early when no rows are left, so the edit has to be ended here too.
    // The operation is reset afterwards, because EndEdit may set it to Create.
    EndEdit();
    edit.operation = VinylsEditorOperation::None;
    placer.UnmarkSelection();
    controls.zoomSlider->slider->SetValue(controls.zoomSlider->target);
    controls.ResetZoom();
    textTools.fonts.Show(false);
    GetObject().SetActive(false);
    fieldOfViewUI->SetParent(rightButtonsParent.Get(), false);
    list.Close();
    if (!isCompletely) return;

    DeleteStickers(true);
    list.UpdateStickersScroll();
    for (const auto type : {VinylsType::CarVinyls, VinylsType::PlateVinyls, VinylsType::FlagVinyls})
        vinylDrawer->DeleteVinylContextNoTask(type);
    editorUI.Destroy();
    vinylDrawer->SetCamState(false);
}

void VinylsEditor::StartBlinking(Object& vinyl) {
    // Shows the previous vinyl again before blinkingVinyl_ is replaced, or it could stay hidden.
    StopBlinking();
    blinkingVinyl_ = vinyl;
    blinkRoutine_ = BlinkRoutine();
}

void VinylsEditor::StopBlinking() {
    blinkRoutine_.Cancel();
    if (blinkingVinyl_) blinkingVinyl_->SetActive(true);
}

Routine VinylsEditor::BlinkRoutine() {
    // Six toggles 0.2 seconds apart hide and show the vinyl three times in 1.2 seconds. The
    // reference is tested after each wait, since the vinyl may be deleted meanwhile.
    for (int toggle = 0; toggle < kBlinkToggles && blinkingVinyl_; ++toggle) {
        blinkingVinyl_->SetActive(!blinkingVinyl_->ActiveSelf());
        co_await Delay(kBlinkDelay);
    }
    if (blinkingVinyl_) blinkingVinyl_->SetActive(true);
}

}  // namespace oncoming
