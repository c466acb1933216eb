/*
 * Lays out the lobby's pages as pieces and binds their widgets to the fields of a
 * LobbyUIController. Clicks go back either to that controller, for the panels, or to a
 * LobbyManager, for starting a race. Both components sit on one new object, and BuildRaceLobby
 * creates and links them before it makes any piece, because the pieces take references to them.
 * The manager is returned so that the caller can go on working with it.
 */
#include "content/screens/online/search_screen.h"

#include "content/data/game_data.h"
#include "content/screens/driving/driving_hud.h"
#include "content/screens/online/location_card.h"

namespace oncoming {
namespace {

using namespace Theme;

// The cards use the campaign's locations 0 and 1, so its list must hold at least two entries.
constexpr int kOnlineLocations = 2;
constexpr float kPortraitSize = 200;
constexpr float kSlotWidth = 340;
/// The share of the screen below the cards.
constexpr Rect kStatusStrip{{0, 0.02f}, {1, 0.12f}};

Piece LocationChoice(LobbyManager& lobby) {
    const auto card = [&lobby](int map) {
        // One index picks the location's art and name and is also what StartGame receives, so the
        // card shown and the race started agree. `lobby.locations` must be set by now.
        const LocationData& location = lobby.locations->locations.at(map);
        return LocationCard(Illustration(location.backGroundSprite), Title(location.locationName))
            .Named(fmt::format("OnlineLocation{}", map))
            .OnClick(lobby, &LobbyManager::StartGame, map);
    };
    return Page("OnlineLobby",
                Column(Column(Title("online.choose_location"), Body("online.same_location").Tint(kMutedText))
                           .With<LocationInfoPanelController>(),
                       Row(Times(kOnlineLocations, card)).Gap(kWideGap))
                    .At(Corner::Middle));
}

Piece PlayerSlot(Piece portrait, Piece name, Color color) {
    return Panel(portrait.AlignX(Align::Center), name.Centered())
        .Gap(kWideGap)
        .Pad(kWideGap)
        .Width(kSlotWidth)
        .Tint(kSolidPanel)
        .Fading(Lerp(kSolidPanel, color, 0.3f), kUp)
        .Outline(color.WithAlpha(0.45f));
}

Piece Search(LobbyUIController& screen) {
    const Piece own = PlayerSlot(Portrait(kPortraitSize).Into(screen.firstPlayerImage),
                                 Title().Into(screen.firstPlayerNameText), kAccent);
    // The spinner lies over the portrait, and portrait, name and spinner each have a field, so the
    // controller can replace the searching state with a found opponent piece by piece.
    const Piece opponent = PlayerSlot(Overlap(Portrait(kPortraitSize).Into(screen.secondPlayerImage),
                                              Spinner(kLargeTarget).At(Corner::Middle).Into(screen.loadingIcon)),
                                      Title("online.searching").Into(screen.secondPlayerNameText), kInfo);
    return Page("Search",
                Column(Row(own, Title("online.versus").FontSize(kHeroSize).Tint(kAccent), opponent).Gap(kTarget),
                       QuietButton("online.race_bot", "laptop")
                           .AlignX(Align::Center)
                           .Into(screen.gameWithBotButton)
                           .OnClick(screen, &LobbyUIController::ActivateGameWithBotPanel, true))
                    .Gap(kTarget)
                    .At(Corner::Middle));
}

// Refusing passes false to the same method that the bot button on the search page calls with true.
// Accepting goes to the manager instead.
Piece BotOffer(LobbyUIController& screen, LobbyManager& lobby) {
    return Dialog(
        "BotOffer", Title("online.race_bot"), Body("online.bot_offer").Tint(kMutedText),
        Grid(2,
             QuietButton("online.keep_searching").OnClick(screen, &LobbyUIController::ActivateGameWithBotPanel, false),
             MainButton("online.start").OnClick(lobby, &LobbyManager::WaitForStartGameWithBot, 0.0f)));
}

Piece RegionRefused(LobbyUIController& screen) {
    return Dialog("RegionRefused", Title("online.region_refused.title"),
                  Body().Tint(kMutedText).Into(screen.regionRefusedText),
                  MainButton("ok").OnClick(screen, &LobbyUIController::CloseRegionRefused));
}

}  // namespace

LobbyManager& BuildRaceLobby(Object& scene, const MainMenu& menu) {
    Object& object = scene.AddChild("RaceLobby");
    object.Add<NetworkView>("RaceLobby");
    auto& screen = object.Add<LobbyUIController>();
    screen.uIART = GameData::Get().art;
    auto& lobby = object.Add<LobbyManager>();
    lobby.lobbyUIController = screen;
    lobby.mainMenuUIController = menu.controller;
    // LocationChoice reads the campaign through the manager, so this has to come before the pages
    // are built.
    lobby.locations = GameData::Get().campaign;

    // The three layers share one parent, bound to the menu's `lobbyPanelCG`. The lobby can thus be
    // handled as a whole there, while each layer keeps its own field here.
    Overlap(Sounding(LocationChoice(lobby)).Background(kBackdrop, 0).Into(screen.mainCanvasGroup).Hidden(),
            Sounding(Search(screen)).Background(kBackdrop, 0).Into(screen.canvasGroup).Hidden(),
            BotOffer(screen, lobby).Into(screen.gameWithBotPanel).Hidden())
        .Named("LobbyPanel")
        .Into(menu.controller->lobbyPanelCG)
        .AddTo(*menu.screens);
    InfoLine().Floating(kStatusStrip).AddTo(*menu.screens);
    // A sibling of the lobby panel, not a child, so the refusal can be shown while that panel is
    // hidden.
    RegionRefused(screen).Into(screen.regionRefusedPanel).Hidden().AddTo(*menu.screens);
    return lobby;
}

}  // namespace oncoming
