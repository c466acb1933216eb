/*
 * Offers two templates, a lobby and the city, and the map that free-drive scenes have in common.
 * BuildFreeDriveMap returns references to the spawner, the safe area and the driving interface, so
 * that a caller can add its own parts, as PrepareFreeDriveScene does with the chat. The place has
 * to be prepared beforehand, because the builders themselves do not wait.
 */
#include "content/scenes/online/free_drive_scenes.h"

#include "content/cars/livery_rig.h"
#include "content/data/game_data.h"
#include "content/scenes/chase_rig.h"
#include "content/screens/online/chat_panel.h"
#include "content/screens/online/emote_fan.h"
#include "content/screens/online/location_card.h"
#include "game/online/free_drive/free_drive_lobby_ui_controller.h"
#include "game/race/drift/in_game_score_canvas.h"

namespace oncoming {
namespace {

using namespace Theme;

// The screen's template for one location. The image, the text and the button land in the
// component's fields, through which they can be filled in later.
void BuildLocationButton(Object& object) {
    auto& location = object.Add<LocationBtnFreeDrive>();
    LocationCard(Illustration().Into(location.locationImage), Title().Into(location.locationText))
        .Into(location.button)
        .Fill(object);
}

Piece DriftLabels() {
    return Column().Named("Drift").Gap(0).With<DriftScore>([](DriftScore& drift) {
        Heading("free_drive.drift").Shadowed().TextAlign(Align::End).Into(drift.textName).AddTo(drift.GetObject());
        Figure(kTarget).Tint(kGold).Shadowed().TextAlign(Align::End).Into(drift.textScore).AddTo(drift.GetObject());
    });
}

// The map number only goes to the network manager; the lobby looks the same for each map.
void BuildLobby(Object& scene, int map) {
    scene.AddChild("Installer").Add<DataPoolInstaller>();
    Object& lobby = scene.AddChild("Lobby");
    auto& screen = lobby.Add<FreeDriveLobbyUIController>();
    screen.netManager = lobby.Add<FreeDriveNetManager>();
    screen.netManager->MapNumber = map;
    screen.locationSprites = {{IconSprite("city"), "free_drive.city"}};
    screen.buttonTemplate = BuildLocationButton;

    Page("FreeDriveLobby",
         Column(Title("mode.free_drive"), Row().Into(screen.btnsParent),
                QuietButton("shell.main_menu", "home").OnClick(screen, &FreeDriveLobbyUIController::Exit))
             .At(Corner::Middle))
        .Background(kBackdrop, 0)
        .AddTo(AddScreenCanvas(scene, "Canvas"));
}

}  // namespace

Template FreeDriveLobbyScene(int map) {
    return [map](Object& scene) { BuildLobby(scene, map); };
}

Task<Template> PrepareFreeDriveScene() {
    const Place place = co_await PreparePlace(Place::Name::City);
    // The chat is added here and not in BuildFreeDriveMap, so that a scene with a different chat
    // can use the same map.
    co_return [place](Object& scene) { ChatPanel().AddTo(*BuildFreeDriveMap(scene, place).hud.underMap); };
}

// Order matters: the interface needs the safe area, and the emotes and drift labels hang on parts
// of that interface. The hud field is therefore empty until AddDrivingHud has run.
FreeDriveMap BuildFreeDriveMap(Object& scene, const Place& place) {
    scene.AddChild("Installer").Add<DataPoolInstaller>();
    scene.Instantiate(place.build);
    AddChaseRig(scene);
    AddLiveryRig(scene);

    Object& spawns = scene.AddChild("Spawn points");
    FreeDriveMap map{spawns.Add<FreeDrivePlayerInitializeManager>(), AddScreenCanvas(scene, "Canvas")};
    // Keeps the order of the place's spots, so spawn point i stands at place.spawnPoints[i].
    for (const RoadSpot& spot : place.spawnPoints) {
        map.initializer->spawnPoints.emplace_back(spawns.AddChild("Spawn point"))
            ->SetPose(spot.position, spot.rotation);
    }

    map.hud = AddDrivingHud(*map.safeArea, place);
    EmoteFan().AddTo(*map.hud.buttons);
    DriftLabels().AddTo(*map.hud.underCornerButtons);
    return map;
}

}  // namespace oncoming
