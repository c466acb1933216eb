/*
 * Shows one player of the room and lets them be added to the friend list kept on this device.
 * `SetUp` stores a copy of the player, from which the button later takes the user id, and the
 * result of adding decides the message and whether the button stays. The row removes itself when
 * its player leaves or the room is left.
 */
#include "game/online/legacy/player_list_item.h"

#include "game/online/legacy/net_friend_list.h"
#include "services/rooms/scene/network.h"

namespace oncoming {
namespace {

constexpr float kInfoSeconds = 3;
constexpr Color kRed{1, 0, 0};
constexpr Color kYellow = Color::Hex(0xFFEB04);
constexpr Color kGreen{0, 1, 0};

}  // namespace

void PlayerListItem::SetUp(const RoomPlayer& player) {
    player_ = player;
    const bool own = player.actorNumber == Network::LocalPlayer().actorNumber;
    text->SetText(player.nickname);
    myCheck->SetActive(own);
    addFriend->SetActive(!own);
    infoText->GetObject().SetActive(false);
}

void PlayerListItem::AddFriend() {
    if (!Network::Client().FindPlayer(player_.actorNumber)) return void(ShowInfoText("friends.player_left", kRed));
    Log::Debug("{} {}", player_.userId, player_.nickname);
    using enum NetFriendList::AddResult;
    const auto result = NetFriendList::Instance->AddFriend(player_.userId);
    // After `LimitReached` the button stays, since another try can succeed once a friend has been
    // removed. The other results hide it, and `Refused` does so without a message.
    addFriend->SetActive(result == LimitReached);
    if (result == LimitReached) ShowInfoText("friends.limit", kRed);
    if (result == AlreadyAdded) ShowInfoText("friends.already_added", kYellow);
    if (result == OwnId) ShowInfoText("friends.own_login", kYellow);
    if (result == Added) ShowInfoText("friends.added", kGreen);
}

void PlayerListItem::OnPlayerLeftRoom(const RoomPlayer& player) {
    // Each row hears of every departure. The actor number tells players apart even when they share
    // a nickname.
    if (player.actorNumber == player_.actorNumber) GetObject().Destroy();
}

Routine PlayerListItem::ShowInfoText(std::string key, Color color) {
    infoText->SetKey(std::move(key));
    infoText->color = color;
    infoText->GetObject().SetActive(true);
    co_await Delay(kInfoSeconds);
    infoText->GetObject().SetActive(false);
}

}  // namespace oncoming
