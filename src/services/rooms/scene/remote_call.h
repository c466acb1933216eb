// A remote call is declared once, for the sender and the handler alike:
//
//     inline constexpr RemoteCall<std::uint8_t> kEmojiCall{"ResiveEmojiIndex", Sender::Owner};
//     view.Handle(kEmojiCall, this, &PlayerManager::ResiveEmojiIndex);
//     view.Send(kEmojiCall, Target::All, index);
#pragma once

#include <string_view>

namespace oncoming {

/// From whom a call is taken.
enum class Sender { Anyone, Master, Owner };

enum class Target {
    Others,
    /// The sender too, at the start of its next frame.
    All,
    /// Also those who join later.
    AllBuffered,
};

/// Each argument is one of the types of `NetValue`, or a described enumeration.
template <class... Arguments>
struct RemoteCall {
    std::string_view name;
    Sender sender = Sender::Anyone;
};

}  // namespace oncoming
