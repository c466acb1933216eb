/*
 * Turns catalogue picks and surface touches into vinyls through the edit state shared with the
 * rest of the editor. A pick restyles the vinyl in edit; with none in edit it arms the Create
 * operation, and the next touch that hits the surface builds a vinyl with its row and places it.
 * While the operation is Move, touches shift the current vinyl or its whole group.
 */
#include "game/livery/vinyl/editor/vinyl_placer.h"

#include "engine/input/input.h"
#include "game/livery/vinyl/editor/vinyls_editor.h"
#include "game/livery/vinyl/records/vinyls_utility.h"

namespace oncoming {
namespace {

using enum VinylsEditorOperation;

constexpr float kReach = 3;
constexpr float kSmallestReadableScale = 2;
constexpr float kLongestRestoredScale = 100;
constexpr int kPointerShows = 3;
constexpr float kPointerSeconds = 2;

}  // namespace

void VinylPlacer::UnmarkSelection() {
    if (selectedUIVinyl_) selectedUIVinyl_->Child(0).Require<Image>().color = kBlack;
}

void VinylPlacer::SelectVinylUI(Object& vinylUI) {
    if (editor_.group.IsGrouping()) return;
    UnmarkSelection();
    selectedUIVinyl_ = vinylUI;
    vinylUI.Child(0).Require<Image>().color = VinylMarks::kSelected;
    // The button's name must begin with its catalogue index, or std::stoi throws.
    ChangeCurrentVinylSprite(lastVinylIndex_ = std::stoi(vinylUI.name));
}

void VinylPlacer::ChangeCurrentVinylSprite(int index) {
    Vinyl* vinyl = editor_.edit.CurrentVinyl();
    if (!vinyl) {
        editor_.edit.operation = Create;
        screenMessage->SetKey(editor_.edit.surface.hintKey);
        // The pointer appears at most three times in the life of this object, and is not started
        // again while it still shows.
        if (indicatorShownCount_ < kPointerShows && !clickIndicator->ActiveSelf()) StartBlinkingPointer();
        return;
    }
    Object& object = vinyl->GetObject();
    const Sprite& sprite = VinylsUtility::CatalogueSprite(index);
    if (index == kTextVinyl) {
        editor_.textTools.Apply();
        // Text scaled below 2 goes back to the starting scale of 5; at 2 or more it keeps its
        // size.
        if (object.LocalScale().x < kSmallestReadableScale) object.SetLocalScale(Vec3(VINYL_SCALE));
    } else {
        vinyl->image->sprite = sprite;
        // IsText is asked before ShowText below switches the mode, so this catches a change from
        // text to image and brings back the last image scale. MoveTowards caps its length at 100:
        // a stored (5, 5) becomes (5, 5, 1), about 7.1 long, and passes unchanged.
        if (vinyl->IsText())
            object.SetLocalScale(MoveTowards(Vec3(), Vec3(Vec2(lastNonTextVinylScale_), 1), kLongestRestoredScale));
        lastNonTextVinylScale_ = object.LocalScale();
    }
    vinyl->ShowText(index == kTextVinyl);
    editor_.controls.joystickSpriteHolder->sprite = editor_.edit.current->sprite->sprite = sprite;
    editor_.controls.joystickSpriteHolder->color = vinyl->GetColor().WithAlpha(1);
    editor_.edit.current->stckerIndex = index;
    editor_.textTools.vinylTextUI->SetActive(index == kTextVinyl && !editor_.group.IsGrouping());
}

Task<> VinylPlacer::StartBlinkingPointer() {
    ++indicatorShownCount_;
    clickIndicator->SetActive(true);
    co_await Delay(kPointerSeconds);
    clickIndicator->SetActive(false);
}

void VinylPlacer::Operate() {
    const VinylEdit& edit = editor_.edit;
    if (editor_.controls.UseJoystickControl() || (edit.operation != Create && edit.operation != Move)) return;
    // A group is made of rows that exist; a new vinyl would not be carried by it.
    if (!edit.current && (editor_.list.Room() <= 0 || editor_.group.IsGrouping())) return;
    const std::optional<SurfaceHit> hit = HitTestUVPosition();
    if (!hit) return;
    // Sets edit.current, which PositionCurrentVinyl dereferences, and leaves the operation at
    // None, so another touch does nothing until an operation is set.
    if (!edit.current) CreateVinyl(lastVinylIndex_);
    if (editor_.group.IsGrouping()) {
        editor_.group.PositionGroup(hit->uvLocalPosition);
    } else {
        PositionCurrentVinyl(hit->uvLocalPosition);
    }
    editor_.editorUI.CreateEditIcons(hit->point);
}

std::optional<VinylPlacer::SurfaceHit> VinylPlacer::HitTestUVPosition() {
    const VinylEdit& edit = editor_.edit;
    VinylGestures& gestures = editor_.gestures;
    const auto hit =
        Physics::Raycast(gestures.mainCam->ScreenPointToRay(Input::PointerPosition()), kReach, edit.surface.layers);
    // Any other collider counts as a miss, since the result is built from a mesh's texture
    // coordinate.
    if (!hit || !dynamic_cast<MeshCollider*>(hit->collider.Get())) return std::nullopt;
    if (edit.surface.type == VinylsType::FlagVinyls) throw std::logic_error("No flags implemented");

    if (const Vinyl* vinyl = edit.CurrentVinyl(); vinyl && edit.surface.type == VinylsType::PlateVinyls) {
        gestures.scaleQuad->SetEulerAngles({90, -vinyl->GetObject().LocalEulerAngles().z, 0});
    } else if (vinyl) {
        gestures.CheckSide(hit->point, hit->normal);
    }
    // Moves the origin from the texture's corner to the middle of the drawer's camera view. With
    // an orthographicSize of 0.5, the coordinate (0.75, 0.5) becomes (0.25, 0).
    // ReturnGroupToSurface adds the same amount back.
    return SurfaceHit{{hit->textureCoord - editor_.vinylDrawer->camera->orthographicSize, 0}, hit->point};
}

VinylStickerItem& VinylPlacer::CreateVinyl(int index) {
    VinylEdit& edit = editor_.edit;
    Vinyl& vinyl = editor_.vinylDrawer->CreateVinyl(edit.surface.type);
    vinyl.GetObject().SetLocalRotation({});
    vinyl.GetObject().SetLocalScale(Vec3(VINYL_SCALE));

    VinylStickerItem& row = editor_.list.CreateSticker(*editor_.templateFactory);
    row.Construct(editor_);
    row.ThisVinyl = vinyl;
    row.color = vinyl.text->color = vinyl.image->tint = startingVinylColor;
    row.Show(VinylStickerItem::Role::Current);
    edit.operation = None;
    // Has to come before ChangeCurrentVinylSprite, which would otherwise find no vinyl and only
    // arm the Create operation.
    edit.current = edit.rows.emplace_back(row);
    ChangeCurrentVinylSprite(index);
    editor_.UpdateEditUI(true);
    return row;
}

VinylStickerItem& VinylPlacer::CreateCopy(const VinylStickerItem& source) {
    // The new vinyl starts with the default look, and for text with the typed words and last font.
    // The lines below overwrite these with the source's own.
    VinylStickerItem& row = CreateVinyl(source.stckerIndex);
    const Vinyl& original = *source.ThisVinyl;
    Vinyl& copy = *row.ThisVinyl;
    row.color = row.sprite->color = copy.text->color = copy.image->tint = original.GetColor();
    row.fontIndex = source.fontIndex;
    copy.SetFlipped(original.IsFlipped());
    copy.text->SetText(original.text->Text());
    copy.text->SetFont(original.text->GetFont());
    copy.italic = original.italic;
    copy.bold = original.bold;
    copy.GetObject().SetRotation(original.GetObject().Rotation());
    copy.GetObject().SetLocalScale(original.GetObject().LocalScale());
    // Works on the copy because CreateVinyl made it current. It takes the source's place but keeps
    // its own Order.
    PositionCurrentVinyl(original.GetObject().LocalPosition());
    return row;
}

void VinylPlacer::PositionCurrentVinyl(Vec3 uvLocalPosition) {
    const VinylStickerItem& row = *editor_.edit.current;
    row.ThisVinyl->Place(uvLocalPosition, row.Order);
}

void VinylPlacer::ChangeColor(Color color, bool onlyAlpha) {
    Vinyl* vinyl = editor_.edit.CurrentVinyl();
    if (!vinyl || editor_.group.IsGrouping()) return;
    // With onlyAlpha the vinyl keeps its hue; otherwise the new hue takes the alpha of the
    // starting colour. Red at alpha 0.5 and a pick of opaque blue give blue at 0.5. The result is
    // also what the next new vinyl starts with.
    startingVinylColor = onlyAlpha ? vinyl->GetColor().WithAlpha(color.a) : color.WithAlpha(startingVinylColor.a);
    vinyl->SetColor(editor_.edit.current->color = startingVinylColor);
}

}  // namespace oncoming
