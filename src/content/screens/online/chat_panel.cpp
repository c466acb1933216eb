/*
 * Builds the room's chat, which starts closed: a short list of lines and a button that opens it.
 * Parts are sorted into `whileOpen` and `whileClosed`, and `ActivateChat` is called with true or
 * false to switch between them. The list itself is in neither group, so it stays in both states.
 */
#include "content/screens/online/chat_panel.h"

#include "content/screens/driving/driving_controls.h"
#include "game/online/chat/net_chat_controller.h"
#include "services/rooms/scene/network_view.h"

namespace oncoming {
namespace {

using namespace Theme;
using Chat = NetChatController;

constexpr float kWidth = 360;
constexpr float kOpenHeight = 220;
constexpr float kClosedHeight = 66;
constexpr float kNameWidth = 140;
constexpr int kLongestTyped = 100;

Piece Lines(Chat& chat) {
    return VerticalScroll(Column().Gap(kTightGap).Into(chat.messageParent))
        .Height(chat.closedHeight)
        .Into(chat.scrollView);
}

// Joins `whileOpen` as one piece, so the field, the counter and the send button come and go
// together.
Piece Entry(Chat& chat) {
    return Row(TextBox("chat.message", kLongestTyped).Named("Message").Grow().Into(chat.inputField),
               Caption().Centered().Width(kTarget).Into(chat.symbolNumberText),
               IconButton("send").Named("Send").OnClick(chat, &Chat::SendMessageNet))
        .Gap(kTightGap)
        .Into(chat.whileOpen)
        .Hidden();
}

// The heights must be set before the pieces are made, because `Lines` reads `closedHeight` at
// once. Whatever goes into `whileOpen` also starts hidden, to agree with the closed state.
void BuildChat(Chat& chat) {
    chat.messageLineObj = BuildChatLine;
    chat.closedHeight = kClosedHeight;
    chat.openHeight = kOpenHeight;
    const Pieces pieces{
        HudButton("message-text").Named("Chat").Into(chat.whileClosed).OnClick(chat, &Chat::ActivateChat, true),
        HudButton("chevron-up")
            .Named("Close chat")
            .Into(chat.whileOpen)
            .Hidden()
            .OnClick(chat, &Chat::ActivateChat, false),
        Overlap(Block(kGlass, kRadius).Into(chat.whileOpen).Hidden(),
                Column(Lines(chat), Entry(chat)).Gap(kSmallGap).Pad(kSmallGap),
                EmptyNote(chat.messageParent, "chat.empty").Into(chat.whileOpen).Hidden())
            .Width(kWidth)};
    for (const Piece& piece : pieces) piece.AddTo(chat.GetObject());
}

}  // namespace

// The network view is added ahead of the chat, so it is already on the object when the chat
// component arrives.
Piece ChatPanel() {
    return Row()
        .Named("Chat panel")
        .AlignChildren(Align::Start, Align::Start)
        .Do([](Object& object) { object.Add<NetworkView>("Chat"); })
        .With<Chat>(BuildChat);
}

void BuildChatLine(Object& object) {
    auto& line = object.Add<ChatLineController>();
    Row(Heading().FontSize(kBodySize).Shadowed().MaxWidth(kNameWidth).Into(line.nickNameText),
        Body().Shadowed().Grow().Into(line.text))
        .Named("Chat line")
        .Pad({kSmallGap, kTightGap})
        .Background(kPanel, kSmallGap)
        .Gap(kSmallGap)
        .AlignChildren(Align::Start, Align::Start)
        .Fill(object);
}

}  // namespace oncoming
