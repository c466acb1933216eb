/*
 * Typed text goes out as a network call, and lines are added only when RPCChat receives one.
 * Opening and closing animate the list's height, while ShowNewestLine, run after each new line and
 * each finished resize, refits the closed list and scrolls it. The two share open_ and resizing_,
 * so that a running animation is not disturbed.
 */
#include "game/online/chat/net_chat_controller.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/widgets/canvas.h"
#include "game/core/scenes.h"
#include "services/rooms/scene/network.h"

namespace oncoming {
namespace {

constexpr float kResizeSeconds = 0.3f;
/// So that no nickname is lost against the dark panel.
constexpr float kPaleness = 0.5f;
constexpr Color kTooLongColor{1, 0, 0};

}  // namespace

void NetChatController::Awake() {
    ClearChat();
    GetObject().Require<NetworkView>().Handle(kChatCall, this, &NetChatController::RPCChat);
    inputField->onValueChanged.AddListener(this, &NetChatController::OnMessageChange);
    inputField->onSubmit.AddListener(this, &NetChatController::SendMessageNet);
    OnMessageChange("");
}

void NetChatController::OnDisconnected() { LoadMenuScene(); }

void NetChatController::ActivateChat(bool open) {
    for (const Ref<Object>& part : whileOpen) part->SetActive(open);
    for (const Ref<Object>& part : whileClosed) part->SetActive(!open);
    open_ = open;
    resizing_ = true;
    Widget& view = scrollView->GetObject().Require<Widget>();
    // An earlier resize may still run, and two would fight over the height. The new one starts
    // from the present height, so a reversal does not jump.
    Tween::CancelAll(view);
    Tween::Value(view, view.Size().y, open ? openHeight : ClosedHeight(), kResizeSeconds, [&view](float height) {
        view.layout.size.y = height;
    }).OnComplete([this] {
        resizing_ = false;
        ShowNewestLine();
    });
}

void NetChatController::SendMessageNet() {
    const std::string text = inputField->Text();
    if (IsTooLong(text)) return;
    if (!text.empty()) {
        GetObject().Require<NetworkView>().Send(kChatCall, Target::All, Network::LocalPlayer().nickname,
                                                std::string(Trimmed(text)));
    }
    inputField->SetText("");
}

void NetChatController::ClearChat() {
    messageParent->DestroyChildren();
    chatLines_.clear();
}

void NetChatController::OnMessageChange(const std::string& text) {
    symbolNumberText->SetText(fmt::format("{}/{}", Utf16Length(text), maxMessageSymbols));
    symbolNumberText->color = IsTooLong(text) ? kTooLongColor : kWhite;
}

/// The name that the call carries could be anybody's, so the line shows the sender's own.
void NetChatController::RPCChat(const std::string&, const std::string& text, const RoomPlayer& sender) {
    // The sender's check ran on another machine, so the limit is applied here again.
    if (IsTooLong(text)) return;
    Object& made = messageParent->Instantiate(messageLineObj);
    const auto& line = made.Require<ChatLineController>();
    line.text->SetText(text);
    line.nickNameText->SetText(sender.nickname + ":");
    line.nickNameText->color = ColorOf(sender.nickname);

    // Checked before adding: with a limit of 30, the 31st line finds 30 and is simply added; the
    // 32nd finds 31, so the oldest goes first.
    if (std::ssize(chatLines_) > maxMessageOnDisplay) {
        chatLines_.front()->Destroy();
        chatLines_.pop_front();
    }
    chatLines_.emplace_back(made);
    ShowNewestLine();
    Log::Debug("Resive message = {}", text);
}

Routine NetChatController::ShowNewestLine() {
    // By then the oldest line has gone.
    co_await NextFrame();
    // The newest line has its height only once it is laid out, and ClosedHeight reads it; the
    // second pass fits the list to its new height before it scrolls.
    Canvas::LayOutAll();
    if (!open_ && !resizing_) {
        scrollView->GetObject().Require<Widget>().layout.size.y = ClosedHeight();
        Canvas::LayOutAll();
    }
    scrollView->SetPosition(1);
}

float NetChatController::ClosedHeight() const {
    return chatLines_.empty() ? closedHeight : chatLines_.back()->Require<Widget>().Size().y;
}

// Counted in UTF-16 units, so an emoji outside the basic plane takes two of the allowance.
bool NetChatController::IsTooLong(const std::string& text) const { return Utf16Length(text) > maxMessageSymbols; }

Color NetChatController::ColorOf(const std::string& nickName) {
    const auto [entry, added] = nickNameColors_.try_emplace(nickName);
    // A nickname draws once and then keeps its colour. A channel of 0.2 is mixed halfway to white,
    // giving 0.6, so none falls below 0.5.
    if (added) entry->second = Lerp(Color{Random().Value(), Random().Value(), Random().Value()}, kWhite, kPaleness);
    return entry->second;
}

}  // namespace oncoming
