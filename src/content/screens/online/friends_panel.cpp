/*
 * Builds the older lobby's friend list and supplies the row templates for friends and for players.
 * Rows bind their parts to a controller of their own, which also handles their buttons.
 */
#include "content/screens/online/friends_panel.h"

#include "content/screens/kit/kit.h"
#include "game/online/legacy/net_friend_list.h"
#include "game/online/legacy/player_list_item.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kPasswordWidth = 120;

// Each status pairs a text key with a colour, in the order offline, in a room, online. The entries
// are told apart by position, so that order must be kept.
void BuildFriendRow(Object& object) {
    auto& row = object.Add<NetFriendUI>();
    row.StatusData = {{{"friends.offline", kMutedText}, {"friends.in_room", kInfo}, {"friends.online", kGood}}};
    Card(Block(kWhite, kRound).Size(kGap).Into(row.StatusImage),
         Column(Heading().Into(row.NameText), Caption().Into(row.StatusText)).Gap(0).Grow(),
         PasswordBox("account.password").Named("FriendsPassword").Width(kPasswordWidth).Into(row.paswrdfield),
         IconButton("login").Named("Join").Into(row.JoinButton).OnClick(row, &NetFriendUI::Join),
         IconButton("delete").Named("Remove").OnClick(row, &NetFriendUI::Remove))
        .Flowing(Flow::Row)
        .AlignChildren(Align::Start, Align::Center)
        .Fill(object);
}

void BuildFriends(NetFriendList& list) {
    list.rowTemplate = BuildFriendRow;
    // Both are filled when the panel is added to the list's object, so the listener can be
    // attached only after that. It copies `login`, because this local is gone by the time of a
    // click, but refers to `list`, which is also the listener's owner.
    Ref<InputField> login;
    Ref<Button> add;
    Panel(Row(Heading("friends.title").Grow(), Figure().Into(list.FriendsCountText)),
          Caption("friends.none_online").Into(list.NoFriendsOnline),
          VerticalScroll(Column(Divider().Into(list.Separator)).Gap(kSmallGap).Into(list.ListPanel)).Grow(),
          Row(TextBox("friends.login").Named("FriendsLogin").Grow().Into(login),
              IconButton("account-plus").Named("AddLogin").Into(add)))
        .Tint(kSolidPanel)
        .Into(list.Content)
        .AddTo(list.GetObject());
    add->onClick.AddListener(&list, [&list, login] { list.AddTypedFriend(login); });
}

}  // namespace

Piece FriendsPanel() { return Overlap().Named("Friend list").With<NetFriendList>(BuildFriends); }

// Expects an empty object, and leaves the texts and the check mark for `PlayerListItem` to set.
void BuildPlayerRow(Object& object) {
    auto& row = object.Add<PlayerListItem>();
    Row(Heading().Grow().Into(row.text), Caption().Into(row.infoText), Icon("check").Tint(kGood).Into(row.myCheck),
        IconButton("account-plus").Named("AddFriend").Into(row.addFriend).OnClick(row, &PlayerListItem::AddFriend))
        .Height(kTarget)
        .Fill(object);
}

}  // namespace oncoming
