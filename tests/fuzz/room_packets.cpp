// Plays arbitrary packets from a few clients against the room service. Whatever it answers must decode.
#include <fuzzer/FuzzedDataProvider.h>

#include "services/rooms/server/room_service.h"

namespace oncoming {
namespace {

using namespace RoomMessage;

constexpr PeerId kPeers = 4;

class CheckingOutlet final : public Outlet {
    // Decoding is the whole check: a reply that cannot be decoded throws from here.
    void Send(std::span<const PeerId>, const Bytes& bytes, Delivery) override { (void)Decode<ToClient>(bytes); }
    void Drop(PeerId) override {}
    [[nodiscard]] std::size_t Backlog(PeerId) const override { return 0; }
};

// The service is built anew for each input, so no state carries over from one to the next.
void Play(FuzzedDataProvider& input) {
    CheckingOutlet outlet;
    RoomDirectory directory(1);
    RoomService service(outlet, directory, 0, {"eu"});
    for (PeerId peer = 0; peer < kPeers; ++peer) {
        service.OnPeerConnected(peer);
        service.OnMessage(peer, Encode(ToServer(Hello{})));
        // Peer 0 stays outside the room, so packets come both from members and from a client that
        // has not entered.
        if (peer > 0) service.OnMessage(peer, Encode(ToServer(EnterRoom{Entry::JoinOrCreate, "room"})));
    }
    while (input.remaining_bytes() > 0) {
        const auto peer = input.ConsumeIntegralInRange<PeerId>(0, kPeers - 1);
        // One byte of input sets the length, 0 to 255; near the end of the input the packet may be
        // shorter.
        const Bytes packet = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegral<std::uint8_t>());
        service.OnMessage(peer, packet);
        // The same bytes also try the client's decoder, which may refuse with ProtocolError alone.
        try {
            (void)Decode<ToClient>(packet);
        } catch (const ProtocolError&) {
        }
    }
    service.Tick();
    for (PeerId peer = 0; peer < kPeers; ++peer) service.OnPeerGone(peer, true);
}

}  // namespace
}  // namespace oncoming

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    oncoming::Play(input);
    return 0;
}
