// The chat of a room. It also leads back to the menu when the connection ends.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/scroll_view.h"
#include "services/rooms/scene/network_behaviour.h"
#include "services/rooms/scene/remote_call.h"

namespace oncoming {

/// A nickname and a text.
inline constexpr RemoteCall<std::string, std::string> kChatCall{"RPCChat"};

class ChatLineController : public Component {
public:
    Ref<Label> text, nickNameText;
};

/// Its object also carries a scene's `NetworkView`.
class NetChatController final : public NetworkBehaviour {
public:
    /// Its top object carries a `ChatLineController`.
    Template messageLineObj;
    Ref<Object> messageParent;
    Ref<ScrollView> scrollView;
    Ref<InputField> inputField;
    Ref<Label> symbolNumberText;
    /// Shown only while the chat is open, and only while it is closed.
    std::vector<Ref<Object>> whileOpen, whileClosed;
    float openHeight = 550;
    /// Closed, the list shows only the newest line, whose height it takes; this one while it has none.
    float closedHeight = 60;
    /// One more than this is kept.
    int maxMessageOnDisplay = 30;
    int maxMessageSymbols = 50;

    void ActivateChat(bool open);
    /// Sends what is typed, unless it is too long.
    void SendMessageNet();
    void ClearChat();

private:
    void Awake() override;
    void OnDisconnected() override;
    void OnMessageChange(const std::string& text);
    void RPCChat(const std::string& nickName, const std::string& text, const RoomPlayer& sender);
    Routine ShowNewestLine();
    [[nodiscard]] float ClosedHeight() const;
    [[nodiscard]] bool IsTooLong(const std::string& text) const;
    [[nodiscard]] Color ColorOf(const std::string& nickName);

    std::map<std::string, Color> nickNameColors_;
    std::deque<Ref<Object>> chatLines_;
    bool open_ = false;
    bool resizing_ = false;
};

}  // namespace oncoming
