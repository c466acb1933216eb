/*
 * Builds the campaign's globe on a stage of its own, with a camera, and the canvas that lies over
 * it. AddGlobe makes the stage and one spot for each location; BuildCampaignScreens then gives the
 * projection its label and list templates, the parents to put them under, and the enemy screens.
 * The stage and the canvas both start inactive, and the menu's campaign button opens them through
 * MapLocationUIController, which sits on an object that stays active.
 */
#include "content/screens/campaign/globe_screen.h"

#include "content/data/game_data.h"
#include "content/screens/campaign/enemy_screens.h"
#include "content/screens/kit/kit.h"
#include "content/worlds/menu/globe.h"
#include "game/core/input/input_manager.h"
#include "game/ui/campaign/earth_render_projection.h"
#include "game/ui/campaign/map_location_ui_controller.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kListWidth = 280;
/// Far from everything else that stands on the studio's layer.
constexpr Vec3 kGlobePlace{0, 200, 0};
// Sets the camera's place and also its far clip, so the two stay in step.
constexpr float kCameraDistance = 4.7f;

/// A button that shows a location's colour on an icon, and its name and progress.
Piece LocationPoint(Piece look) {
    // Works on any look that has children named Icon and Name, which are looked up when the piece
    // is built. Renaming them in a look breaks the lookup.
    return Clickable(std::move(look)).Do([](Object& object) {
        auto& point = object.Add<EarthPointController>();
        point.button = object.Require<Button>();
        point.image = object.Find("Icon")->Require<Image>();
        point.text = object.Find("Name")->Require<Label>();
        // Only the list entries have a number; for the labels on the globe this field stays empty.
        if (const Object* index = object.Find("Index")) point.indexText = index->Require<Label>();
    });
}

/// Its foot, where the pin points, is at the middle of its margins.
Piece GlobeLabel() {
    const Piece name =
        Block(kPanel, kRound).Holding({Heading().Named("Name")}).Outline(kHairline).Pad({kPadding, kSmallGap});
    // The label is centred together with its margins, so the bottom margin has to equal the
    // label's own height: kTarget for the pin, and kTarget less kGap for the name. If the name's
    // height changes, this must follow, or the pin misses its site.
    return LocationPoint(Column(name, Icon("map-marker", kTarget)).Gap(0))
        .Margin({0, 0, 0, 2 * kTarget - kGap})
        .At(Corner::Middle);
}

Piece ListEntry() {
    // The number has a fixed width, so that the icons and names start at the same place in all
    // entries.
    return LocationPoint(Row(Caption().Named("Index").Tint(kMutedText).Centered().Width(kPadding), Icon("map-marker"),
                             Heading().Named("Name").Grow(), Icon("chevron-right").Tint(kMutedText))
                             .Gap(kSmallGap)
                             .Pad({kPadding, 0})
                             .Height(kLargeTarget)
                             .Background(kPanel, kRadius)
                             .Outline(kHairline));
}

EarthRenderProjection& AddGlobe(Object& scene) {
    Object& stage = scene.AddChild("Earth");
    // Switched off before anything is added, so that neither the globe nor its camera draws until
    // the campaign is opened.
    stage.SetActive(false);
    stage.SetPosition(kGlobePlace);
    auto& projection = stage.Add<EarthRenderProjection>();
    // Negative, so that the near side follows the finger.
    projection.rotationStrengthX = -0.2f;
    projection.inertiaStrengthUp = 10;
    projection.inertiaStrength = 2;
    projection.xAxisLimits = {130, 232};

    projection.earthObj = stage.AddChild("Globe");
    projection.earthObj->SetLayer(Layers::Studio);
    // Starts at the upper end of the allowed turn, 232 degrees, from where it can go 102 degrees
    // down to 130.
    projection.earthObj->SetLocalEulerAngles({0, projection.xAxisLimits.y, 0});
    BuildGlobe(*projection.earthObj);
    for (LocationData& location : GameData::Get().campaign.locations) {
        // Throws if a location has no site, so a new location needs its entry in kGlobeSites too.
        const GlobeSite& site = kGlobeSites.at(location.locationIndex);
        // A child of the globe, so that it turns with it and its position gives the site's current
        // place.
        Object& spot = projection.earthObj->AddChild("Site");
        spot.SetLocalPosition(site.Position());
        projection.points.push_back({site.yaw, spot, location});
    }

    Object& eye = stage.AddChild("Globe camera");
    // Straight behind the globe's centre, so the camera faces it without being turned.
    eye.SetLocalPosition(-kForward * kCameraDistance);
    projection.camera = eye.Add<Camera>();
    projection.camera->fieldOfView = 30;
    projection.camera->farClip = 10 * kCameraDistance;
    projection.camera->lensShift = {0.08f, -0.04f};
    // Draws this layer alone, which is why the globe is put on it.
    projection.camera->cullingMask = MaskOf(Layers::Studio);
    projection.camera->background = Camera::Background::Color;
    projection.camera->backgroundColor = kBackdrop;
    return projection;
}

}  // namespace

void BuildCampaignScreens(Object& scene, const MainMenu& menu, LobbyManager& lobby) {
    Object& controllers = scene.AddChild("Campaign");
    auto& door = controllers.Add<MapLocationUIController>();
    // Looked up by name, so the main camera must already be in the scene.
    door.mainCamera = scene.Find("MainCamera");
    door.mainCanvas = menu.screens->Parent();
    // The lambda refers to the component itself, not to a local, and so stays valid after this
    // function returns.
    menu.campaignButton->onClick.AddListener(&door, [&door] { door.ActivateLocationMenu(true); });

    EarthRenderProjection& globe = AddGlobe(scene);
    globe.pointObject = GlobeLabel();
    globe.locationBtn = ListEntry();
    door.earthObject = globe.GetObject();

    Object& screens = AddScreenCanvas(scene, "CampaignCanvas");
    door.compainCanvas = screens.Parent();
    // The controllers hang on another object, and so stay active while the canvas is off.
    door.compainCanvas->SetActive(false);
    // Added before the list and the enemy screens, so that the labels and the area for dragging
    // lie beneath them.
    Overlap().Named("Globe labels").With<InputDragDelta>().Into(globe.canvasParent).AddTo(screens);
    Page("Locations", Column(Title("mode.campaign"), Caption("campaign.choose_location"),
                             Column().Gap(kSmallGap).Into(globe.locationBtnsParent))
                          .Width(kListWidth)
                          .At(Corner::TopLeft))
        .AddTo(screens);
    globe.chooseLocationUIController = AddEnemyScreens(controllers, screens, lobby);
}

}  // namespace oncoming
