// The friends whom this device knows by user id, with their status while the player is in a lobby.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/image.h"
#include "services/rooms/scene/network_behaviour.h"

namespace oncoming {

/// What the name of a friend's room says about getting in. A locked one is called "1_NAME_PASSWORD".
struct RoomLock {
    bool locked = false;
    /// Without one, a locked room cannot be entered.
    std::optional<int> password;

    [[nodiscard]] static RoomLock Of(std::string_view roomName);
    [[nodiscard]] bool Opens(std::string_view typed) const;
};

class NetFriendUI : public Component {
public:
    struct Style {
        std::string status;  ///< A text's key.
        Color color;
    };

    /// Offline, in a room, and online.
    std::array<Style, 3> StatusData;
    Ref<Label> NameText, StatusText;
    Ref<Image> StatusImage;
    Ref<Object> JoinButton;
    Ref<InputField> paswrdfield;

    void Set(const FriendStatus& status);
    void Remove();
    void Join();

private:
    FriendStatus cacheData_;
};

class NetFriendList final : public NetworkBehaviour {
public:
    enum class AddResult { Refused, LimitReached, AlreadyAdded, OwnId, Added };

    static inline PerRun<Ref<NetFriendList>> Instance;

    float UpdateRate = 2;  ///< s
    /// One fewer than this fit.
    int MaxFriends = 50;
    /// Shown only in a lobby.
    Ref<Object> Content;
    /// Holds the rows, and the separator between those who are online and the rest.
    Ref<Object> ListPanel;
    Ref<Object> Separator;
    Ref<Object> NoFriendsOnline;
    Ref<Label> FriendsCountText;
    /// Its top object carries a `NetFriendUI`.
    Template rowTemplate;

    AddResult AddFriend(const std::string& id);
    /// Adds the id that is typed there, and empties the field.
    void AddTypedFriend(const Ref<InputField>& field);
    void RemoveFriend(const std::string& id);
    void ClearUI();

private:
    struct FriendData {
        FriendStatus info;
        Ref<NetFriendUI> row;
    };

    void Awake() override;
    void OnJoinedLobby() override;
    void OnJoinedRoom() override;
    void OnFriendListUpdate(const std::vector<FriendStatus>& statuses) override;
    Routine FindFriends();
    void LoadFriends();
    void SaveFriends() const;
    void UpdateUIList();
    [[nodiscard]] std::vector<std::string> Ids() const;
    [[nodiscard]] FriendData* Find(const std::string& id);

    std::vector<FriendData> friendsArray_;
};

}  // namespace oncoming
