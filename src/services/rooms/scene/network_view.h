// What makes an object the same object for every player of a room: an id, an owner, remote calls and a stream.
#pragma once

#include <functional>
#include <map>
#include <tuple>

#include "engine/scene/component.h"
#include "services/rooms/protocol/messages.h"
#include "services/rooms/scene/network_stream.h"
#include "services/rooms/scene/remote_call.h"

namespace oncoming {

class NetworkView : public Component {
public:
    /// For the top object of a template. It is on the network only if `Network::Instantiate` made it.
    NetworkView() = default;
    /// For an object that every player's scene has. Views of one name are copies of each other; the master owns them.
    explicit NetworkView(std::string sceneViewName) { JoinScene(std::move(sceneViewName)); }
    /// Makes a template's view such a one, before it wakes.
    void JoinScene(std::string sceneViewName);

    /// Whether this scene view can change hands.
    bool transferable = false;

    /// `kNoView` when it is not on the network.
    [[nodiscard]] ViewId Id() const { return id_; }
    /// Null outside a room.
    [[nodiscard]] const RoomPlayer* Owner() const;
    /// Off the network a view is one's own, unless `SetMineOffline` says otherwise.
    [[nodiscard]] bool IsMine() const;
    void SetMineOffline(bool mine) { mineOffline_ = mine; }

    /// Asks the owner, who gets `OnOwnershipRequest`.
    void RequestOwnership() const;
    /// Anyone may take a transferable view; only its owner may give it to another.
    void TransferOwnership(int actorNumber) const;

    /// `method` takes the call's arguments, and may take the sender, a `const RoomPlayer&`, after them. It runs only if
    /// the sender is allowed, the arguments have the declared count and types, and every number is finite.
    template <class... Arguments, class Receiver, class Method>
    void Handle(const RemoteCall<Arguments...>& call, Receiver* receiver, Method method) {
        const auto invoke = [receiver, method](StreamReader& reader, [[maybe_unused]] const RoomPlayer& sender) {
            std::tuple<Receiver*, Arguments...> arguments{receiver, reader.Read<Arguments>()...};
            reader.ExpectEnd();
            if constexpr (std::is_invocable_v<Method, Receiver*, Arguments..., const RoomPlayer&>) {
                std::apply(method, std::tuple_cat(std::move(arguments), std::tie(sender)));
            } else {
                std::apply(method, std::move(arguments));
            }
        };
        handlers_.insert_or_assign(std::string(call.name), Handler{call.sender, receiver->Life(), invoke});
    }

    /// Outside a room nothing is sent.
    template <class... Arguments>
    void Send(const RemoteCall<Arguments...>& call, Target target,
              const std::type_identity_t<Arguments>&... arguments) const {
        StreamWriter writer;
        (writer.Write(arguments), ...);
        SendCall(call.name, target, std::move(writer.values));
    }

    /// Streams that component while this view is live; the latest state arrives, though not every update. A view has
    /// one stream.
    template <std::derived_from<Streamed> Observed>
    void Observe(Observed& component) {
        observed_ = &component;
        observedLife_ = component.Life();
    }

private:
    friend class RoomObjects;

    struct Handler {
        Sender sender;
        Lifetime life;
        std::function<void(StreamReader&, const RoomPlayer&)> invoke;
    };

    void OnDestroy() override;

    [[nodiscard]] bool IsShared() const;
    [[nodiscard]] bool IsStreaming() const { return observed_ && !observedLife_.Ended(); }
    [[nodiscard]] int OwnerActor() const;
    void SendCall(std::string_view name, Target target, NetValues arguments) const;
    /// For that moment of the room's.
    void SendStream(std::int64_t moment);
    void Receive(const RoomMessage::Call& call);
    void Receive(RoomMessage::StreamUpdate update);

    std::string sceneViewName_;
    ViewId id_ = kNoView;
    int owner_ = 0;  ///< An actor number; 0 leaves a scene's view to the master.
    bool mineOffline_ = true;
    std::map<std::string, Handler, std::less<>> handlers_;
    Streamed* observed_ = nullptr;
    Lifetime observedLife_;
    NetValues receivedBase_;
};

}  // namespace oncoming
