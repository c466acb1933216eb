/*
 * Keeps a list of friends by user id, polls the server for their status and shows a row for each,
 * with a way into the room they are in. Joining a lobby loads the stored ids and starts the
 * polling, and each answer is copied into the matching entries before the rows are updated. Adding
 * and removing save at once. Joining a room stops the polling and destroys the rows, but the ids
 * stay in memory.
 */
#include "game/online/legacy/net_friend_list.h"

#include <charconv>

#include "engine/storage/storage.h"
#include "services/rooms/scene/network.h"

namespace oncoming {
namespace {

constexpr char kApplicationId[] = "oncoming";
constexpr char kIdSeparator = '|';
constexpr float kFirstRequestDelay = 1;  ///< s

// Gives at least one piece, even for empty text, so a caller may use `front()`. "1_Night_42" gives
// "1", "Night" and "42", and a separator at the end adds an empty piece. The pieces are views into
// `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= text.size(); start += pieces.back().size() + 1) {
        pieces.push_back(text.substr(start, text.find(separator, start) - start));
    }
    return pieces;
}

std::optional<int> AsNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12a" and empty text both give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Each nickname has a list of its own.
std::string StorageKey() { return fmt::format("{}.{}.{}", Network::LocalPlayer().nickname, kApplicationId, "friends"); }

}  // namespace

RoomLock RoomLock::Of(std::string_view roomName) {
    const std::vector<std::string_view> pieces = Split(roomName, '_');
    const std::optional<int> kind = AsNumber(pieces.front());
    if (kind && kind != 1) Log::Debug("The variable is an integer, but it doesn't equal 1.");
    if (kind != 1) return {};
    // "1_Night_42" is locked with 42, and "1_Night" is locked without a password. "Night" and
    // "2_Night" have returned above as open.
    return {true, pieces.size() > 2 ? AsNumber(pieces[2]) : std::nullopt};
}

// Compared as numbers, so "042" opens a room whose password is 42. Typed text that is no number
// does not match.
bool RoomLock::Opens(std::string_view typed) const { return !locked || (password && AsNumber(typed) == password); }

void NetFriendUI::Set(const FriendStatus& status) {
    cacheData_ = status;
    GetObject().name = status.userId;
    const bool inRoom = !status.room.empty();
    // Being in a room goes before being online, in the order of `StatusData`.
    const Style& style = StatusData[inRoom ? 1 : status.online ? 2 : 0];
    NameText->SetText(status.userId);
    StatusText->SetKey(style.status);
    StatusImage->color = style.color;
    JoinButton->SetActive(inRoom);
    paswrdfield->GetObject().SetActive(RoomLock::Of(status.room).locked);
}

void NetFriendUI::Remove() { NetFriendList::Instance->RemoveFriend(cacheData_.userId); }

void NetFriendUI::Join() {
    if (RoomLock::Of(cacheData_.room).Opens(paswrdfield->Text())) Network::Client().JoinRoom(cacheData_.room);
}

void NetFriendList::Awake() {
    if (!Instance) Instance = this;
    Content->SetActive(false);
    Log::Debug("FRIEND OFF");
    // A list that appears when the lobby has already been joined has missed the callback, so it is
    // made up for here.
    if (Network::Client().InLobby()) OnJoinedLobby();
}

void NetFriendList::OnJoinedLobby() {
    LoadFriends();
    // Without this, each return to the lobby would add another polling loop beside the old one.
    StopAllRoutines();
    FindFriends();
    Content->SetActive(true);
    Log::Debug("FRIEND ON");
}

void NetFriendList::OnJoinedRoom() {
    StopAllRoutines();
    ClearUI();
    Content->SetActive(false);
    Log::Debug("FRIEND OFF");
}

Routine NetFriendList::FindFriends() {
    co_await Delay(kFirstRequestDelay);
    // With the default rate, requests go out about 1, 3 and 5 s after joining. A turn with no
    // friends or outside a lobby is skipped, and the loop goes on.
    for (;; co_await Delay(UpdateRate)) {
        if (!friendsArray_.empty() && Network::Client().InLobby()) Network::Client().FindFriends(Ids());
    }
}

void NetFriendList::OnFriendListUpdate(const std::vector<FriendStatus>& statuses) {
    for (const FriendStatus& status : statuses) {
        // A friend may be removed between the request and its answer, so an unknown id is passed
        // over.
        if (FriendData* known = Find(status.userId)) known->info = status;
    }
    UpdateUIList();
}

NetFriendList::AddResult NetFriendList::AddFriend(const std::string& id) {
    // An id containing the separator would come back from storage as two friends.
    if (id.empty() || id.size() > kLongestName || id.find(kIdSeparator) != std::string::npos) return AddResult::Refused;
    // Checked before duplicates, so a full list answers `LimitReached` even for an id that is
    // already in it.
    if (std::ssize(friendsArray_) >= MaxFriends - 1) return AddResult::LimitReached;
    if (Find(id)) return AddResult::AlreadyAdded;
    if (id == Network::LocalPlayer().userId) return AddResult::OwnId;
    friendsArray_.push_back({{id}});
    SaveFriends();
    UpdateUIList();
    return AddResult::Added;
}

void NetFriendList::AddTypedFriend(const Ref<InputField>& field) {
    AddFriend(field->Text());
    field->SetText("");
    field->Unfocus();
}

void NetFriendList::RemoveFriend(const std::string& id) {
    // `NetFriendUI::Remove` passes a reference into the row that is destroyed below, so `id` must
    // not be used after that.
    const FriendData* entry = Find(id);
    if (!entry) return;
    if (entry->row) entry->row->GetObject().Destroy();
    friendsArray_.erase(friendsArray_.begin() + (entry - friendsArray_.data()));
    SaveFriends();
    UpdateUIList();
}

void NetFriendList::ClearUI() {
    for (FriendData& entry : friendsArray_) {
        if (entry.row) std::exchange(entry.row, nullptr)->GetObject().Destroy();
    }
}

void NetFriendList::LoadFriends() {
    // Must come before the entries are cleared, since they hold the only references here by which
    // the old rows can be destroyed.
    ClearUI();
    friendsArray_.clear();
    const auto stored = Preferences().Load<std::string>(StorageKey());
    for (const std::string_view id : Split(stored, kIdSeparator)) {
        if (!id.empty()) friendsArray_.push_back({{std::string(id)}});
    }
    if (Network::Client().IsReady() && !friendsArray_.empty()) Network::Client().FindFriends(Ids());
    UpdateUIList();
}

void NetFriendList::SaveFriends() const {
    Preferences().Save(StorageKey(), fmt::format("{}", fmt::join(Ids(), std::string(1, kIdSeparator))));
}

/// Rows are moved rather than made anew, so that a password being typed stays.
void NetFriendList::UpdateUIList() {
    int onlineCount = 0;
    for (FriendData& entry : friendsArray_) {
        if (!entry.row) entry.row = ListPanel->Instantiate(rowTemplate).Require<NetFriendUI>();
        entry.row->Set(entry.info);
        // Online rows take places 0, 1 and so on, and the others go to the end. With A offline and
        // B and C online, B gets 0, C gets 1 and the separator 2, which leaves A below it.
        entry.row->GetObject().SetSiblingIndex(entry.info.online ? onlineCount++ : ListPanel->ChildCount());
    }
    Separator->SetSiblingIndex(onlineCount);
    NoFriendsOnline->SetActive(onlineCount == 0);
    FriendsCountText->SetText(fmt::format("{}/{}", onlineCount, friendsArray_.size()));
}

std::vector<std::string> NetFriendList::Ids() const {
    std::vector<std::string> ids;
    for (const FriendData& entry : friendsArray_) ids.push_back(entry.info.userId);
    return ids;
}

// The pointer is good only until `friendsArray_` next grows or shrinks.
NetFriendList::FriendData* NetFriendList::Find(const std::string& id) {
    const auto found = std::ranges::find(friendsArray_, id, [](const FriendData& entry) { return entry.info.userId; });
    return found == friendsArray_.end() ? nullptr : &*found;
}

}  // namespace oncoming
