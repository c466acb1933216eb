/*
 * Draws the gizmo around the vinyl in edit and the picture that flies off when an edit ends. The
 * gizmo is two objects kept at one place: editPlane carries the colliders for touch, visualIcons
 * the icons that are seen. Both are built at the first valid position and reused until Destroy.
 * Per-frame updates keep them together, size them by camera distance and redraw the guide lines.
 */
#include "game/livery/vinyl/editor/vinyls_editor_ui.h"

#include "game/race/visuals/allways_look_at_cam.h"

namespace oncoming {
namespace {

constexpr float SCALE_BY_DIST = 0.15f;
constexpr float kSmallestGizmo = 0.1f;
constexpr float kLargestGizmo = 0.5f;
constexpr float kLineWidth = 0.02f;
constexpr Vec3 kNowhere{1000, 1000, 1000};
constexpr Vec2 kSavedDestination{523.17f, 182.6f};
constexpr Vec2 kDroppedDestination{0, 182.6f};
constexpr float kFlightSeconds = 0.5f;

void Show(std::initializer_list<Ref<Object>> objects, bool on) {
    // Empty references are skipped, so this also works before the gizmo has been built.
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(on);
    }
}

}  // namespace

void VinylsEditorUI::CreateEditIcons(Vec3 positionClicked) {
    // The far-off marker and the exact origin both count as no position; the gizmo then stays as
    // it was.
    if (positionClicked == kNowhere || positionClicked == Vec3()) return;
    if (!editPlane) InstantiateEditIcons();
    editPlane->SetPosition(positionClicked);
    visualIcons->SetPosition(positionClicked);
    Show({editPlane, visualIcons}, true);
}

void VinylsEditorUI::InstantiateEditIcons() {
    editPlane = Scene::Root().Instantiate(planeTemplate);
    visualIcons = Scene::Root().Instantiate(visualIconsTemplate);
    posCollider = editPlane->Find("P");
    rotCollider = editPlane->Find("R");
    scaleCollider = editPlane->Find("S");
    posIcon = visualIcons->Find("P");
    rotIcon = visualIcons->Find("R");
    scaleIcon = visualIcons->Find("S");
    middlePoint = visualIcons->Find("M");
    for (const Ref<Object>& part : {editPlane, visualIcons}) part->Require<AllwaysLookAtCam>().FixZ = true;
    // Remembered because ResetHandles puts the scale icon back here.
    initScaleIconPos_ = scaleIcon->LocalPosition();
    editLine1_ = MakeLine();
    editLine2_ = MakeLine();
}

Object& VinylsEditorUI::MakeLine() const {
    Object& object = Scene::Root().AddChild("Guide line");
    object.SetLayer(VinylLayers::Handle);
    auto& line = object.Add<LineRenderer>();
    line.material = editLineMaterial;
    line.width = kLineWidth;
    return object;
}

void VinylsEditorUI::UpdateEditControl() {
    if (!editPlane) return;
    const Vec3 middle = editPlane->Position();
    // The lines start where the gizmo stood before this frame's move.
    const Vec3 before = visualIcons->Position();
    // The icons follow the plane, which is what others move. The old position has to be read
    // before this line.
    visualIcons->SetPosition(middle);
    const float distance = glm::distance(Camera::Main()->GetObject().Position(), middle);
    // Grows with distance so the gizmo looks about equally large, within limits: 2 units away
    // gives 0.3, 0.5 units gives 0.075 raised to 0.1, and 5 units gives 0.75 cut to 0.5.
    const float size = std::clamp(distance * SCALE_BY_DIST, kSmallestGizmo, kLargestGizmo);
    for (const Ref<Object>& part : {posCollider, rotCollider, scaleCollider, visualIcons})
        part->SetLocalScale(Vec3(size));
    editPlane->SetLocalScale({size, size, -size});
    DrawLine(before, scaleIcon->Position(), *editLine1_);
    DrawLine(before, rotIcon->Position(), *editLine2_);
}

void VinylsEditorUI::DrawLine(Vec3 start, Vec3 end, Object& line) {
    line.SetPosition(start);
    line.Require<LineRenderer>().points = {start, end};
}

void VinylsEditorUI::UpdateAllEditIcons(bool on) {
    // visualIcons itself is not switched, just its parts, so turning them on has no visible effect
    // while that parent is inactive.
    Show({editLine1_, editLine2_, posIcon, scaleIcon, rotIcon, middlePoint, editPlane}, on);
}

void VinylsEditorUI::HideSomeEditIcons(VinylsEditorOperation operation) {
    using enum VinylsEditorOperation;
    Log::Debug("{}", operation);
    // None leaves the icons as they are. Create shows the three handles without the middle point,
    // Rotate and Scale show their own handle with its line and the middle point, and Move hides
    // all of these.
    if (operation == None) return;
    Show({posIcon}, operation == Create);
    Show({rotIcon, editLine2_}, operation == Create || operation == Rotate);
    Show({scaleIcon, editLine1_}, operation == Create || operation == Scale);
    Show({middlePoint}, operation == Rotate || operation == Scale);
    Show({editPlane, visualIcons}, true);
}

void VinylsEditorUI::ResetHandles() {
    if (!editPlane) return;
    // The icon goes back first, because the scale collider takes its position from it two lines
    // below.
    scaleIcon->SetLocalPosition(initScaleIconPos_);
    rotCollider->SetPosition(rotIcon->Position());
    scaleCollider->SetPosition(scaleIcon->Position());
    posCollider->SetPosition(posIcon->Position());
    HideSomeEditIcons(VinylsEditorOperation::Create);
}

void VinylsEditorUI::AnimateSticker(const Sprite& sprite, Color color, bool save) {
    Image& picture = *animatedSticker;
    picture.sprite = sprite;
    picture.GetObject().SetActive(true);
    // Ends an earlier flight, so that two of them do not write to the same picture.
    Tween::CancelAll(picture);
    Tween::Run(picture, kFlightSeconds, [&picture, color, save](float t) {
        // Over half a second the picture fades out, shrinks to half size and travels to its
        // destination. Halfway, an alpha of 0.8 is down to 0.4 and the scale to 0.75.
        picture.color = color.WithAlpha(color.a * (1 - t));
        picture.GetObject().SetLocalScale(Vec3(1 - t / 2));
        Widget::Of(picture.GetObject()).SetOffset((save ? kSavedDestination : kDroppedDestination) * t);
    }).OnComplete([&picture] { picture.GetObject().SetActive(false); });
}

void VinylsEditorUI::Destroy() {
    for (Ref<Object>* part : {&editPlane, &visualIcons, &editLine1_, &editLine2_}) {
        // Each reference is emptied as its object goes, so UpdateEditControl returns early and the
        // next CreateEditIcons builds a new gizmo.
        if (*part) std::exchange(*part, nullptr)->Destroy();
    }
}

}  // namespace oncoming
