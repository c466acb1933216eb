/*
 * Builds a scene in which the older vinyl editor works on one car. The drawer composes vinyls on a
 * flat plane far below the car, and its container holds the paint and window materials that the
 * car wears, so the drawer has to exist before the car does. The editor screen is then tied to the
 * drawer, the camera, the touch targets and the catalogue through references and builder
 * functions. Several parts also go through statics of V, such as the car and the fonts, which are
 * shared beyond this scene.
 */
#include "content/scenes/legacy/vinyl_editor_scene.h"

#include "content/cars/car_meshes.h"
#include "content/cars/display_car.h"
#include "content/data/game_data.h"
#include "content/screens/kit/kit.h"
#include "content/screens/livery/vinyl_editor_screen.h"
#include "content/worlds/menu/showroom.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/painter.h"
#include "engine/widgets/world_canvas.h"
#include "game/core/legacy/v.h"
#include "game/livery/vinyl/plate_table_view.h"
#include "game/race/visuals/allways_look_at_cam.h"
#include "game/race/visuals/car_data.h"
#include "game/ui/shell/upper_panel_controller.h"

namespace oncoming {
namespace {

/// Far from everything else, since the drawer's camera sees the same layer as the livery canvas's.
constexpr Vec3 kDrawerPlace{0, -50, 0};
/// On a plane one unit wide, at a scale of 1.
constexpr float kImageSide = 0.02f;
constexpr float kTextUnit = 0.0002f;
// In the text's own units, which kTextUnit shrinks: 4000 by 80 becomes 0.8 by 0.016 on the
// drawer's plane, and a font size of 40 becomes 0.008.
constexpr Vec2 kTextBox{4000, 80};
constexpr float kFontSize = 40;
/// The part of its texture that a plate shows.
constexpr Rect kPlateArea{{0.2f, 0.43f}, {0.8f, 0.57f}};
// Scales the shown part of the texture to the plate's mesh: 0.6 by 0.14 becomes 1.32 by 0.308.
constexpr float kPlateMetres = 2.2f;
constexpr float kTablePitch = 60;

/// In the gizmo's own space, which faces the camera.
struct Handle {
    const char* name;
    const char* icon;
    Vec3 place;
};
// Both BuildEditPlane and BuildVisualIcons read this table, so a grip and its icon share a name
// and a place. An entry added here appears in both.
constexpr Handle kHandles[] = {
    {"P", "cursor-move", {}}, {"R", "rotate-right", {0, 0.9f, 0}}, {"S", "arrow-expand-all", {-0.75f, -0.75f, 0}}};

// Opens the vinyl row from Start and not during the build, when the screen is still being wired.
// V::exteriorTuning has to be set by then, because it is used without a check.
class Opener : public Component {
    void Start() override { V::exteriorTuning->ChangeRow(ExteriorTuning::RowTypes::Vinyls); }
};

// The drawer keeps this function as its template for a vinyl. Text and image are both made, and
// the Vinyl component holds a reference to each.
void BuildVinyl(Object& object) {
    object.name = "Vinyl";
    auto& vinyl = object.Add<Vinyl>();
    Object& text = object.AddChild("Text");
    text.SetLocalScale(Vec3(kTextUnit));
    Widget::Of(text).layout.size = kTextBox;
    text.Add<WorldCanvas>();
    Heading().FontSize(kFontSize).Centered().Into(vinyl.text).AddTo(text);
    vinyl.image = object.AddChild("Image").Add<SpriteRenderer>();
    // Comes last because it reaches only the children that exist by now. A child left on another
    // layer would be missed by the drawer's camera, whose mask holds this layer alone.
    object.SetLayerRecursively(Layers::LiveryCanvas);
}

VinylDrawer& AddDrawer(Object& scene) {
    Object& object = scene.AddChild("VinylDrawer");
    object.SetLocalPosition(kDrawerPlace);
    auto& drawer = object.Add<VinylDrawer>();
    drawer.vinylTemplate = BuildVinyl;
    drawer.container = object.AddChild("Container").Add<VinylContainer>();
    drawer.container->Construct(drawer);
    drawer.PlaneMat = Material::Unlit(kClear);
    MeshRenderer& plane =
        AddMesh(object, "Plane", MakeMesh(MeshBuilder().Panel(kForward * 0.1f, Vec2(1)).Take()), drawer.PlaneMat);
    // Puts the plane beneath sprites and text that keep a higher order, so that it serves as their
    // background.
    plane.sortingOrder = -1;
    plane.GetObject().SetLayer(Layers::LiveryCanvas);

    Camera& camera = *(drawer.camera = object.AddChild("Camera").Add<Camera>());
    camera.GetObject().SetLocalPosition(kForward * -3.0f);
    camera.orthographic = true;
    camera.orthographicSize = 0.5f;
    // From z = -3 this reaches z = 1, which takes in the plane at 0.1 and little beyond it.
    camera.farClip = 4;
    camera.cullingMask = MaskOf(Layers::LiveryCanvas);
    camera.background = Camera::Background::Color;
    camera.backgroundColor = kClear;
    // Left off, so that it does not draw as one of the scene's ordinary cameras.
    camera.SetEnabled(false);
    return drawer;
}

// Picked by position, so a change in the order of VehicleName changes the car. AddCar and the
// editor screen both take this constant and so agree on the car.
const VehicleName kShownCar = EnumValues<VehicleName>()[2];

// Fills the container's two surface materials and puts the same material objects on the car. What
// is changed on them through the container therefore shows on the body and on the window film.
Object& AddCar(Object& scene, VinylContainer& container) {
    // A clone, so that the colour set below and the livery stay off the paint that other cars may
    // use.
    const MaterialPtr paint = container.surfaceMaterials[VinylsType::CarVinyls] = CarMaterials::Paint()->Clone();
    paint->SetMainColor(Color::Hex(0x1F5FB8));
    const DisplayCar car = AddDisplayCar(scene, kShownCar, paint);
    car.object.SetLocalEulerAngles({0, -90, 0});
    car.body.GetObject().SetLayer(VinylLayers::Body);
    car.body.GetObject().Add<MeshCollider>(car.body.mesh);

    const MaterialPtr film = container.surfaceMaterials[VinylsType::WindowVinyls] = Material::Unlit();
    film->twoSided = false;
    // Lies on exactly the same mesh as the windows, so the sorting order of 1 is what puts it over
    // them.
    AddMesh(car.object, "Window film", car.windows.mesh, film).sortingOrder = 1;
    auto& data = car.object.Add<CarData>();
    data.CarMat = paint;
    data.windowBody = car.windows.GetObject();
    return car.object;
}

// Five wide, thin boxes stand around the origin, one for each side that can be worked on; the
// underside has none. The mix keeps a box 40 wide except along its own direction, where it is 1
// thick. For "T", the size is 40 by 1 by 40 and the centre is 20 up.
Object& AddSideMarkers(Object& scene) {
    constexpr float kDistance = 20;
    Object& markers = scene.AddChild("Side markers");
    for (const auto& [name, side] :
         {std::pair{"L", -kForward}, {"R", kForward}, {"T", kUp}, {"F", -kRight}, {"Rr", kRight}}) {
        Object& marker = markers.AddChild(name);
        marker.SetLayer(VinylLayers::SideMarker);
        marker.Add<BoxCollider>(glm::mix(Vec3(2 * kDistance), Vec3(1), glm::abs(side)), side * kDistance);
    }
    return markers;
}

// Needs a main camera at the time of the call, since the result of Camera::Main() is dereferenced
// at once. The two templates that call this must therefore run after AddCamera.
void FaceCamera(Object& object) {
    auto& facing = object.Add<AllwaysLookAtCam>();
    facing.cam = Camera::Main()->GetObject();
    facing.nowLooking = true;
}

void BuildEditPlane(Object& plane) {
    plane.name = "Edit plane";
    FaceCamera(plane);
    plane.SetLayer(VinylLayers::DragPlane);
    // Much larger than the gizmo, so that a drag still meets the plane when the finger has left
    // the handles.
    plane.Add<BoxCollider>(Vec3(40, 40, 0.02f));
    for (const Handle& handle : kHandles) {
        Object& grip = plane.AddChild(handle.name);
        grip.SetLocalPosition(handle.place);
        grip.SetLayer(VinylLayers::Handle);
        grip.tag = VinylGestures::kHandleTag;
        grip.Add<BoxCollider>();
    }
}

// Without the depth test the car cannot cover the gizmo or the edit line. Among such materials,
// the sorting order decides what lies on top.
MaterialPtr OverEverything(Color color) {
    MaterialPtr material = Material::Unlit(color);
    material->depthTest = false;
    return material;
}

Object& AddIcon(Object& parent, const char* name, const char* icon, Color color, float size, int order) {
    auto& renderer = parent.AddChild(name).Add<SpriteRenderer>();
    renderer.material = OverEverything(color);
    renderer.sprite = IconSprite(icon);
    // Makes any icon exactly size units wide, whatever its resolution: 96 pixels at a size of 0.12
    // give 800 pixels per unit, and 96 / 800 is 0.12 again.
    renderer.sprite.pixelsPerUnit = renderer.sprite.Size().x / size;
    renderer.sortingOrder = order;
    // The gizmo looks at the camera, which so sees it from behind.
    renderer.GetObject().SetLocalEulerAngles({0, 180, 0});
    return renderer.GetObject();
}

void BuildVisualIcons(Object& icons) {
    icons.name = "Gizmo";
    FaceCamera(icons);
    for (const Handle& handle : kHandles) {
        Object& icon = AddIcon(icons, handle.name, handle.icon, Theme::kTextOnAccent, 0.22f, 3);
        icon.SetLocalPosition(handle.place);
        // A child of the icon, so it moves along with it. Its order of 2 keeps it beneath the
        // icon's 3.
        AddIcon(icon, "Disc", "checkbox-blank-circle", Theme::kAccent, 0.36f, 2);
    }
    AddIcon(icons, "M", "checkbox-blank-circle", Theme::kAccent, 0.12f, 2).SetActive(false);
}

// Paints only within kPlateArea, the part that the plate's mesh shows. The inset of 0.005 on each
// side leaves a black rim about 5 pixels wide.
Picture BarePlate() {
    Painter painter(Size2(1024), Vec2(1));
    painter.Wash(kBlack).Box(kPlateArea.min + 0.005f, kPlateArea.Size() - 0.01f, 0.01f).Fill(Color::Hex(0xEEF0F2));
    painter.Box(kPlateArea.min + 0.005f, {0.05f, kPlateArea.Size().y - 0.01f}, 0.01f).Fill(Color::Hex(0x1F4FB0));
    return painter.ToPicture();
}

/// The table lies level, above the car.
void AddPlates(Object& scene, Object& turntable, ExteriorTuning& screen) {
    Object& table = scene.AddChild(ExteriorTuning::kPlateTableName);
    auto& view = table.Add<PlateTableView>();
    view.turntable = turntable;
    view.view = Euler(kTablePitch, 0, 0);
    // Reads the turntable's position, so AddCamera has to run first. The table lies 2.2 back along
    // the view's direction and the eye 4.7 back, so once the turntable takes this view, the table
    // is 2.5 in front of the eye, beyond the near plane at 1.7.
    table.SetLocalPosition(turntable.LocalPosition() - view.view * kForward * 2.2f);
    table.SetActive(false);
    AddMesh(table, "Top", MakeMesh(MeshBuilder().Floor(kUp * -0.02f, Vec2(12)).Take()),
            Material::Unlit(Theme::kControl, nullptr, Blend::Opaque));

    screen.originPlateMaterial = Material::Unlit(kWhite, MakeTexture(BarePlate()));
    const MeshPtr face = MakeMesh(MeshBuilder().Floor({}, kPlateArea.Size() * kPlateMetres, kPlateArea).Take());
    // Every slot gets the same builder. The captured mesh is shared by all plates, while each
    // plate makes a material of its own and can be textured separately.
    screen.plateTemplates.fill([face](Object& plate) {
        plate.name = "Plate";
        plate.SetLayer(VinylLayers::WindowOrPlate);
        plate.Add<MeshRenderer>(face, Material::Unlit(kWhite, nullptr, Blend::Opaque));
        plate.Add<MeshCollider>(face);
    });
}

void FillCatalogue(ExteriorTuning& screen) {
    screen.AllVinylsConfig = screen.GetObject().Add<VinylsTuningConfig>();
    std::vector<OneVinylData>& entries = screen.AllVinylsConfig->AllVinyls;
    const StickerPool& pool = GameData::Get().stickers;
    for (const StickerInfoItem& sticker : pool.Stickers) entries.push_back({.sprite = sticker.sprite});
    // Goes in before the numbering below, so that index matches the position in the list and the
    // text entry sits at kTextVinyl. The pool must hold at least kTextVinyl stickers, or the
    // insertion point lies past the end.
    entries.insert(entries.begin() + kTextVinyl, {.isText = true, .sprite = IconSprite("format-text")});
    for (int index = 0; OneVinylData & entry : entries) {
        entry.index = index++;
        // Gives each image the same width: a sprite of 256 pixels gets 12800 pixels per unit and
        // is 0.02 wide.
        entry.sprite.pixelsPerUnit = entry.sprite.Size().x / kImageSide;
    }
    // The list is static and outlives the scene. Without the clearing, a second build would append
    // to the old fonts, and their positions would no longer match the new screen's fontNames.
    V::fonts.clear();
    for (const StickerInfoItem& font : pool.TextStickers) {
        V::fonts.push_back(font.fontAsset);
        screen.fontNames.push_back(font.name);
    }
}

// The eye is a child of the turntable, 4.7 behind its centre, so turning the turntable carries the
// camera around the car.
SmoothFieldOfView& AddCamera(Object& turntable) {
    turntable.SetLocalPosition({0, 0.6f, 0});
    turntable.SetLocalEulerAngles({8, 0, 0});
    Object& eye = turntable.AddChild("MainCamera");
    eye.tag = Camera::kMainTag;
    eye.SetLocalPosition(kForward * -4.7f);
    auto& zoom = eye.Add<SmoothFieldOfView>();
    zoom.mainCamera = eye.Add<Camera>();
    // A touch reaches three metres from the near plane.
    zoom.mainCamera->nearClip = 1.7f;
    // Target and present field start equal, so no zoom runs when the scene opens.
    zoom.targetField = zoom.fieldNow;
    zoom.speed = 40;
    return zoom;
}

}  // namespace

void BuildVinylEditorScene(Object& scene) {
    UpperPanelController::activateEvent.Invoke(false);
    BuildShowroom(scene.AddChild("Showroom"));
    Object& turntable = scene.AddChild("Turntable");
    SmoothFieldOfView& zoom = AddCamera(turntable);
    VinylDrawer& drawer = AddDrawer(scene);
    V::car = AddCar(scene, *drawer.container);

    ExteriorTuning& screen = AddVinylEditorScreen(AddScreenCanvas(scene, "VinylCanvas"), turntable, kShownCar);
    VinylsEditor& editor = *screen.vinylsEditor;
    // Screen and editor must refer to the same drawer, and below to the same template factory.
    screen.vinylDrawer = editor.vinylDrawer = drawer;
    screen.templateFactory = editor.templateFactory = std::make_shared<TemplateFactory>();
    FillCatalogue(screen);
    AddPlates(scene, turntable, screen);

    editor.controls.smoothFieldOfView = zoom;
    editor.gestures.mainCam = zoom.mainCamera;
    editor.gestures.sideCheckParent = AddSideMarkers(scene);
    editor.gestures.scaleQuad = scene.AddChild("Scale quad");
    // These are functions and not objects: the gizmo's parts are made when the editor calls for
    // them, by which time the main camera exists.
    editor.editorUI.planeTemplate = BuildEditPlane;
    editor.editorUI.visualIconsTemplate = BuildVisualIcons;
    editor.editorUI.editLineMaterial = OverEverything(Theme::kAccent);
    scene.AddChild("Opener").Add<Opener>();
}

}  // namespace oncoming
