/*
 * Builds a small scene in which a few cars can be repainted and decals tinted. One cloned paint
 * material links the livery canvas, the cars and the body picker, so a colour picked once shows on
 * all of them. The buttons at the top left switch the car, backdrop and projection, or call on
 * `CanvasAnimations` to slide in the panels, which start off the screen. The layout fills the
 * fields of `slides` as it is built.
 */
#include "content/scenes/legacy/livery_demo_scene.h"

#include "content/cars/car_meshes.h"
#include "content/cars/display_car.h"
#include "content/cars/livery_rig.h"
#include "content/screens/kit/kit.h"
#include "content/worlds/menu/showroom.h"
#include "engine/render/mesh_builder.h"
#include "game/livery/legacy/canvas_animations.h"
#include "game/livery/legacy/demo_choices.h"
#include "game/livery/legacy/perspective.h"
#include "game/ui/shell/upper_panel_controller.h"

namespace oncoming {
namespace {

using namespace Theme;

/// Each panel waits beyond the screen's edge, as far as it slides.
constexpr float kBodyPanelHeight = 226;
constexpr float kDecalPanelHeight = 126;
constexpr float kPickerPanelHeight = 176;
constexpr float kPickerWidth = 320;
constexpr int kShownCars = 3;
// The sticker catalogue must hold at least this many, since each is fetched with `at`.
constexpr int kShownDecals = 8;

// Lays out a colour picker: a heading with the hex code and a swatch of the result, above a wide
// field and a narrow strip, each with its own knob. The negative bottom margin cancels the
// screen's padding of `kMargin` and adds the panel's height: a panel 226 high is pushed down by
// 226 + `kMargin`, so its top edge rests on the bottom of the screen.
Piece Picker(std::string titleKey, float height) {
    const auto field = [](std::string name) {
        return Block(kText)
            .Named(std::move(name))
            .Holding({Block(kText, kRound).Outline(kBackdrop, 2).Size(kPadding).Named("Knob")});
    };
    return Panel(Row(Heading(std::move(titleKey)).Grow(), Caption().Named("HEX CODE"),
                     Block(kText, kRound).Size(kIconSize).Named("Result")),
                 Row(field("SaturationValue").Grow(), field("Hue").Width(kTarget))
                     .AlignChildren(Align::Start, Align::Stretch)
                     .Grow())
        .Size(kPickerWidth, height)
        .Margin({0, 0, 0, -height - kMargin});
}

Perspective& AddCamera(Object& scene) {
    Object& eye = scene.AddChild("MainCamera");
    eye.tag = Camera::kMainTag;
    eye.SetLocalPosition({-3.6f, 1.5f, 4.4f});
    eye.LookAt({0, 0.5f, 0});
    eye.Add<MatrixBlender>();
    auto& perspective = eye.Add<Perspective>();
    // The camera and the `Perspective` get the same angle in one go. Were they to differ, the view
    // would not return to where it began after a change of projection.
    eye.Add<Camera>().fieldOfView = perspective.fov = 40;
    perspective.orthographicSize = 2;
    return perspective;
}

SwitchBackground& AddBackgrounds(Object& scene) {
    auto& backgrounds = scene.AddChild("Backgrounds").Add<SwitchBackground>();
    // An open cylinder of radius 8 around the cars, without floor or lid. Both coloured backdrops
    // share this one mesh and differ only in material.
    const MeshPtr wall = MakeMesh(MeshBuilder().Lathe({{8, kShowroomHeight}, {8, 0}}, 48).Take());
    // An empty object takes the first place, so that one of the choices is no backdrop at all and
    // the showroom stays in view.
    backgrounds.background.emplace_back(backgrounds.GetObject().AddChild("Open showroom"));
    for (const Color color : {Color::Hex(0x2B5C8A), Color::Hex(0xB8703A)}) {
        backgrounds.background.emplace_back(
            AddMesh(backgrounds.GetObject(), "Backdrop", wall, Material::Unlit(color, nullptr, Blend::Opaque))
                .GetObject());
    }
    return backgrounds;
}

}  // namespace

void BuildLiveryDemoScene(Object& scene) {
    // The bar at the top belongs to the menus, so it is switched off here.
    UpperPanelController::activateEvent.Invoke(false);
    BuildShowroom(scene.AddChild("Showroom"));
    LiveryCreator& canvas = AddLiveryRig(scene);
    // A clone, so that painting here leaves the shared material of `CarMaterials::Paint()` as it
    // was.
    const MaterialPtr paint = canvas.canvasMaterial = CarMaterials::Paint()->Clone();
    auto& cars = scene.AddChild("Cars").Add<SwitchVehicle>();
    constexpr auto kModels = EnumValues<VehicleName>();
    // Takes the first models in the order of the enum, so `VehicleName` must have at least
    // `kShownCars` values.
    for (const VehicleName name : std::span(kModels).first(kShownCars))
        cars.vehicles.emplace_back(AddDisplayCar(cars.GetObject(), name, paint).object);

    auto& slides = scene.AddChild("Slides").Add<CanvasAnimations>();
    const auto decal = [&](int index) {
        return Illustration(canvas.stickerPool->Stickers.at(index).sprite).Size(kLargeTarget).With<SelectDecal>();
    };
    // The decals are looked up at each change of colour, because `slides.dp` is filled only when
    // the layout below is built. Capturing by reference is sound here: `slides` refers to a
    // component of the scene, not to a local object.
    const auto tintDecals = [&slides](Color color) {
        for (const SelectDecal* each : slides.dp->GetAllInChildren<SelectDecal>())
            each->GetObject().Require<Image>().color = color;
    };
    // `AddBackgrounds` and `AddCamera` are called in the midst of the layout: each builds its
    // objects and returns the component that its button drives.
    Overlap(Column(QuietButton("demo.car").OnClick(cars, &SwitchVehicle::SwitchV),
                   QuietButton("demo.background").OnClick(AddBackgrounds(scene), &SwitchBackground::SwitchBg),
                   QuietButton("demo.projection").OnClick(AddCamera(scene), &Perspective::OrthoCubeToggle),
                   QuietButton("demo.body_paint").OnClick(slides, &CanvasAnimations::BodyPaintShowUp),
                   QuietButton("demo.decals").OnClick(slides, &CanvasAnimations::DecalPaintShowUp),
                   QuietButton("demo.decal_paint").OnClick(slides, &CanvasAnimations::DecalPaintPickerShowUp))
                .At(Corner::TopLeft),
            Panel(Heading("demo.decals"), Row(Times(kShownDecals, decal)))
                .Pad(kGap)
                .Gap(kSmallGap)
                .Height(kDecalPanelHeight)
                .Margin({0, -kDecalPanelHeight - kMargin, 0, 0})
                .At(Corner::Top)
                .Into(slides.dp),
            Picker("demo.body_paint", kBodyPanelHeight)
                .At(Corner::BottomLeft)
                .Into(slides.bp)
                .With<BodyPaintPicker>([=](BodyPaintPicker& picker) {
                    // Copies the pointer to the material, not the material, so the callback still
                    // reaches the cars' paint after this function has returned.
                    picker.SetOnValueChangeCallback([=](Color color) { paint->SetMainColor(color); });
                }),
            Picker("demo.decal_paint", kPickerPanelHeight)
                .At(Corner::BottomRight)
                .Into(slides.dpp)
                .With<DecalPaintPicker>([=](DecalPaintPicker& picker) { picker.SetOnValueChangeCallback(tintDecals); }))
        .Pad(kMargin)
        .AddTo(AddScreenCanvas(scene, "DemoCanvas"));
}

}  // namespace oncoming
