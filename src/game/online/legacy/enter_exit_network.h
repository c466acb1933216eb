// Getting into and out of cars among several players: whose input counts, and what the others see.
#pragma once

#include "engine/widgets/label.h"
#include "services/rooms/scene/network.h"
#include "vehicle/on_foot/enter_exit.h"

namespace oncoming {

/// On a person, beside its `Kirv_EnterExitPlayer` and `NetworkView`. It streams the pose and the seat.
class Kirv_NetPlayer final : public Component, public Streamed {
public:
    void WriteStream(StreamWriter& stream) override;
    void ReadStream(StreamReader& stream) override;

private:
    void Awake() override;
    void Update() override;
    void Announce(const RemoteCall<ViewId>& call, const Kirv_EnterExitPlayer& who) const;
    void RecieiveTurnOff(ViewId viewId) {
        Log::Debug("Пришел индекс {}", viewId);
        ShowCopy(viewId, false);
    }
    void RecieiveTurnOn(ViewId viewId) {
        Log::Debug("Пришел индекс {}", viewId);
        ShowCopy(viewId, true);
    }
    void ShowCopy(ViewId viewId, bool shown) const;

    Ref<Kirv_EnterExitPlayer> player_;
    Ref<NetworkView> view_;
    Vec3 position_;
    Quat rotation_;
};

/// On a car that can be entered, whose `NetworkView` is transferable. The view goes to whoever gets in.
class Kirv_NetVehicle final : public NetworkBehaviour {
public:
    /// Shows the nickname of another player who sits in it.
    Ref<Label> driverName;

private:
    void Awake() override;
    void Update() override;
    void OnJoinedRoom() override { view_->TransferOwnership(Network::LocalPlayer().actorNumber); }
    void OnOwnershipRequest(NetworkView& view, const RoomPlayer& requester) override;

    Ref<Kirv_EnterExitVehicle> vehicle_;
    Ref<NetworkView> view_;
};

}  // namespace oncoming
