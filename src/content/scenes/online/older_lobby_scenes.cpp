/*
 * Lays out the older lobby's screens around one lobby component and registers the scenes by name.
 * The builder functions write the widgets they make into the component's fields and route clicks
 * and edits to its methods, so the component is added before any panel. Three screens share a
 * canvas: the lobby page, the room panel with its chat, and the list of players, of which the last
 * two start hidden.
 */
#include "content/scenes/online/older_lobby_scenes.h"

#include "content/data/game_data.h"
#include "content/scenes/online/free_drive_scenes.h"
#include "content/screens/online/chat_panel.h"
#include "content/screens/online/friends_panel.h"
#include "game/core/startup/loading_screen_controller.h"
#include "game/online/legacy/free_drive_lobby_manager.h"

namespace oncoming {
namespace {

using namespace Theme;
using Lobby = FreeDriveLobbyManager;

// Raises the lobby's canvas above those with a lower order, so that its panels are not covered by
// the driving interface.
constexpr int kOverDrivingOrder = 10;
constexpr float kRoomPanelWidth = 420;
// One limit for the nickname, the room name, the password and the chat message.
constexpr int kLongestTyped = 40;

// The button's handler takes no text, so the nickname box is handed to the lobby through
// nickPanel. The region box differs: its listener is called with the change itself.
Piece Identity(Lobby& lobby) {
    return Panel(Labeled("older_lobby.login", Heading().Into(lobby.myLogin)),
                 Labeled("profile.nickname", Heading().Into(lobby.myNick)),
                 Row(TextBox("profile.nickname", kLongestTyped).Named("NewNickname").Grow().Into(lobby.nickPanel),
                     IconButton("check").Named("ChangeNickname").OnClick(lobby, &Lobby::ChangeNickName)),
                 DropdownBox({Lobby::kRegions.begin(), Lobby::kRegions.end()})
                     .Named("Region")
                     .Into(lobby.regionDrop)
                     .Edit<Dropdown>(
                         [&lobby](Dropdown& box) { box.onValueChanged.AddListener(&lobby, &Lobby::SetRegion); }),
                 Spacer(), Body().Into(lobby.status), Caption().Into(lobby.totalOnlinePlayers),
                 Caption().Into(lobby.region), Caption().Into(lobby.pingtxt),
                 QuietButton("older_lobby.exit", "logout").OnClick(lobby, &Lobby::ExitLobby))
        .Tint(kSolidPanel);
}

// The password box starts hidden and can be reached through lobby.passwordField. The two columns
// go into separate fields, so that the lobby can treat the room's settings and the choice of mode
// apart.
Piece Rooms(Lobby& lobby) {
    const auto onFriends = [&lobby](Toggle& box) { box.onValueChanged.AddListener(&lobby, &Lobby::PressedForFriends); };
    return Panel(
               Heading("mode.free_drive"),
               Column(
                   TextBox("older_lobby.room_name", kLongestTyped).Named("RoomName").Into(lobby.serverNameField),
                   CheckBox("older_lobby.for_friends").Edit<Toggle>(onFriends),
                   TextBox("account.password", kLongestTyped).Named("RoomPassword").Into(lobby.passwordField).Hidden())
                   .Into(lobby.browseRoomsPanel),
               Spacer(),
               Column(QuietButton("older_lobby.quick_match").OnClick(lobby, &Lobby::JoinMatchMaking),
                      QuietButton("older_lobby.create_room").OnClick(lobby, &Lobby::CreateRoom),
                      MainButton("online.start").OnClick(lobby, &Lobby::OnlineStart))
                   .Into(lobby.modesChoose))
        .Tint(kSolidPanel);
}

// Hands the message box back through the parameter, because the submit listener is added by the
// caller and not here.
Piece RoomPanel(Lobby& lobby, Ref<InputField>& message) {
    return Panel(Column().Gap(kTightGap).Into(lobby.chatLinesContent),
                 Row(TextBox("chat.message", kLongestTyped).Named("Message").Grow().Into(message),
                     IconButton("account-multiple").Named("Players").OnClick(lobby, &Lobby::PlayerListOn),
                     IconButton("logout").Named("ExitRoom").Into(lobby.exitRoomButton).OnClick(lobby, &Lobby::ExitRoom))
                     .Gap(kSmallGap))
        .Gap(kSmallGap)
        .Pad(kSmallGap)
        .Width(kRoomPanelWidth)
        .Margin(kMargin)
        .At(Corner::Top);
}

void BuildOlderLobbyScene(Object& scene) {
    scene.AddChild("Installer").Add<DataPoolInstaller>();
    Object& top = scene.AddChild("OlderLobby");
    top.Add<NetworkView>("OlderLobby");
    auto& lobby = top.Add<Lobby>();
    lobby.chatLineTemplate = BuildChatLine;
    lobby.playerRowTemplate = BuildPlayerRow;

    Object& screens = AddScreenCanvas(top, "Canvas", kOverDrivingOrder);
    // Spare width is shared 3 : 3 : 4, so 1000 spare units go out as 300, 300 and 400. Stretch
    // gives the three columns the same height.
    Page("Lobby", Row(Identity(lobby).Grow(3), Rooms(lobby).Grow(3), FriendsPanel().Grow(4))
                      .AlignChildren(Align::Start, Align::Stretch))
        .Background(kBackdrop, 0)
        .Into(lobby.background)
        .AddTo(screens);
    Ref<InputField> message;
    RoomPanel(lobby, message).Into(lobby.chatLinesPanel).Hidden().AddTo(screens);
    // Has to follow the RoomPanel line, which fills message. The reference is captured by value,
    // because the local variable ends with this function while the listener lives on. Chat gets
    // the box itself, and the submitted text is not used.
    message->onSubmit.AddListener(&lobby, [&lobby, message](const std::string&) { lobby.Chat(message); });
    Dialog("PlayerList", Title("older_lobby.in_room"), Column().Gap(kTightGap).Into(lobby.playerListContent),
           QuietButton("close").OnClick(lobby, &Lobby::PlayerListOff))
        .Into(lobby.PlayerList)
        .Hidden()
        .AddTo(screens);
}

/// The lobby brings its own chat.
Task<Template> PrepareCity() {
    // The place is awaited here and copied into the template. The map that BuildFreeDriveMap
    // returns is dropped, since nothing more is added to it.
    const Place place = co_await PreparePlace(Place::Name::City);
    co_return [place](Object& scene) { BuildFreeDriveMap(scene, place); };
}

}  // namespace

// Must run before any of these scenes is loaded by name. "FreeDrive" and "FreeDrive2" both give
// the same city, while "Garage" is a scene with a single object that carries
// SceneForLoadingManager.
void RegisterOlderLobbyScenes() {
    Scene::Register("OlderLobby", BuildOlderLobbyScene);
    Scene::Register("FreeDrive", PrepareCity);
    Scene::Register("FreeDrive2", PrepareCity);
    Scene::Register("Garage", [](Object& scene) { scene.AddChild("To the menu").Add<SceneForLoadingManager>(); });
}

}  // namespace oncoming
