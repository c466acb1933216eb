/*
 * Holds one room's state and passes messages between its members. The sender is settled by the
 * peer that a message came from, whatever the message itself says; then ownership and allowances
 * decide whether it goes on. Objects, scene view owners and buffered calls are stored, so that
 * `Admit` can replay them to a newcomer, and `Remove` takes back the objects and scene views of
 * one who leaves. Members stay in order of entry, so when the master goes the next in line takes
 * over. The handlers need a peer that has been admitted, since `MemberAt` does not check.
 */
#include "services/rooms/server/hosted_room.h"

#include "engine/base/text.h"
#include "services/rooms/server/room_directory.h"

namespace oncoming {

using namespace RoomMessage;

namespace {

constexpr int kMostObjectsPerPlayer = 32;
constexpr std::size_t kMostOwnedSceneViews = 256;
/// Beyond either, the oldest buffered calls are forgotten.
constexpr std::size_t kMostBufferedCalls = 4096;
constexpr std::size_t kMostBufferedBytes = kLargest;

}  // namespace

HostedRoom::HostedRoom(Outlet& outlet, const RoomLimits& limits, std::string name, RoomOptions options, int streamPhase)
    : outlet_(outlet),
      limits_(limits),
      name_(std::move(name)),
      options_(std::move(options)),
      listed_(ListedProperties(options_)),
      streamPhase_(streamPhase) {}

const char* HostedRoom::Obstacle() const {
    if (!options_.open) return "the room is closed";
    return std::ssize(members_) < options_.maxPlayers ? nullptr : "the room is full";
}

RoomListing HostedRoom::Listing() const {
    return {name_, static_cast<int>(members_.size()), options_.maxPlayers, options_.open, listed_};
}

void HostedRoom::Admit(PeerId peer, RoomPlayer player) {
    // Numbers start at 1 and are not used again in this room, which leaves 0 free to mean that a
    // view has no owner.
    player.actorNumber = ++lastActorNumber_;
    if (!options_.publishUserIds) player.userId.clear();
    // Sent before the newcomer is in `members_`, so only the others hear it. The newcomer learns
    // of everyone, itself included, from `RoomEntered`.
    Broadcast(PlayerEntered{player});

    // The seat and `created` must be worked out before the newcomer is added: afterwards the list
    // would never be empty.
    RoomEntered entered{
        .room = {name_, options_}, .seat = FreeSeat(), .created = members_.empty(), .streamPhase = streamPhase_};
    members_.push_back({peer, entered.seat, std::move(player),
                        Allowance(limits_.relayBytesPerSecond, limits_.relayBurstBytes),
                        Allowance(limits_.chatLinesPerSecond, limits_.chatLineBurst)});
    for (const Member& member : members_) entered.room.players.push_back(member.player);
    outlet_.Tell(peer, entered);
    Replay(peer);
}

void HostedRoom::Remove(PeerId peer) {
    // A copy, since the entry is erased on the next line and its data is still needed below.
    const RoomPlayer player = MemberAt(peer).player;
    std::erase_if(members_, [&](const Member& member) { return member.peer == peer; });
    // Without an entry these views fall to the master. It also keeps `OwnerOf` from naming someone
    // who has left.
    std::erase_if(sceneOwners_, [&](const auto& owned) { return owned.second == player.actorNumber; });
    // Walks a copy, because `Destroy` erases from `objects_`.
    for (const CreateObject& object : std::vector(objects_)) {
        if (object.sender == player.actorNumber) Destroy(object.view, peer);
    }
    Broadcast(PlayerLeft{player});
}

void HostedRoom::Handle(PeerId from, Rename rename) {
    rename.sender = ActorOf(from);
    MemberAt(from).player.nickname = rename.nickname;
    Broadcast(rename);
}

void HostedRoom::Handle(PeerId from, SetRoomFlags flags) {
    if (from != members_.front().peer) return;
    options_.open = flags.open;
    options_.visible = flags.visible;
    Broadcast(flags);
}

void HostedRoom::Handle(PeerId from, Call call) {
    Demand(call.name.size() <= kLongestName, "a call's name is too long");
    // The object may have been destroyed while the call was on its way.
    if (OwnerOf(call.view) == 0) return;
    Member& sender = MemberAt(from);
    call.sender = sender.player.actorNumber;
    if (call.name == kChatCall && !MayChat(sender, call)) return;
    // Encoded before the allowance is asked, as that is charged by the encoded size. A call that
    // is refused is not buffered either, so late joiners do not get what the others missed.
    Bytes message = Encode(ToClient(call));
    if (!MayRelay(sender, message.size())) return;
    Send(message, Delivery::Ordered, from);
    if (call.buffered) Buffer(call.view, std::move(message));
}

void HostedRoom::Handle(PeerId from, RelayedUpdate update) {
    Member& sender = MemberAt(from);
    update.sender = sender.player.actorNumber;
    // After a transfer, updates that the former owner had already sent end here.
    if (OwnerOf(update.view) != update.sender) return;
    WireWriter writer(std::move(relayed_));
    writer.Write(LeavingMessage(update));
    relayed_ = writer.Take();
    if (MayRelay(sender, relayed_.size())) Send(relayed_, StreamDelivery(update.reliable), from);
}

void HostedRoom::Handle(PeerId from, CreateObject creation) {
    creation.sender = ActorOf(from);
    // The offset within the sender's own range of ids: the fourth id of its seat gives 3, and an
    // id below the range gives a negative number.
    const int place = creation.view - FirstViewOfSeat(MemberAt(from).seat);
    Demand(place >= 0 && place < kViewsPerSeat && OwnerOf(creation.view) == 0, "a view id is not free");
    Demand(creation.path.size() <= kLongestName, "a template's path is too long");
    // Counted before the new one is added: with 31 objects a player may make one more, with 32 it
    // may not.
    Demand(std::ranges::count(objects_, creation.sender, &CreateObject::sender) < kMostObjectsPerPlayer,
           "too many objects");
    objects_.push_back(creation);
    Broadcast(creation, from);
}

void HostedRoom::Handle(PeerId from, DestroyObject destruction) {
    if (!IsSceneView(destruction.view) && OwnerOf(destruction.view) == ActorOf(from)) Destroy(destruction.view, from);
}

void HostedRoom::Handle(PeerId from, RequestView request) {
    Demand(IsSceneView(request.view), "only a scene's views change hands");
    request.sender = ActorOf(from);
    // The owner is always found: the sender is a member, so there is a master to fall back on, and
    // `sceneOwners_` names only members, as `Remove` clears out the others.
    outlet_.Tell(FindActor(OwnerOf(request.view))->peer, request);
}

void HostedRoom::Handle(PeerId from, TransferView transfer) {
    Demand(IsSceneView(transfer.view), "only a scene's views change hands");
    // At the limit, views that already have an entry can still change hands.
    Demand(sceneOwners_.size() < kMostOwnedSceneViews || sceneOwners_.contains(transfer.view), "too many views");
    const int sender = ActorOf(from);
    // Player 2 may take a view from player 5 by naming itself, but only player 5 may hand it to
    // player 7.
    if (!FindActor(transfer.owner) || (transfer.owner != sender && OwnerOf(transfer.view) != sender)) return;
    sceneOwners_[transfer.view] = transfer.owner;
    Broadcast(transfer);
}

const HostedRoom::Member* HostedRoom::FindActor(int actorNumber) const {
    const auto found = std::ranges::find(members_, actorNumber, [](const Member& m) { return m.player.actorNumber; });
    return found == members_.end() ? nullptr : &*found;
}

int HostedRoom::OwnerOf(ViewId view) const {
    if (IsSceneView(view)) {
        const auto owned = sceneOwners_.find(view);
        // Reads the first member, so the room must not be empty.
        return owned == sceneOwners_.end() ? members_.front().player.actorNumber : owned->second;
    }
    const auto object = std::ranges::find(objects_, view, &CreateObject::view);
    return object == objects_.end() ? 0 : object->sender;
}

int HostedRoom::FreeSeat() const {
    // The lowest seat not in use: with 0, 1 and 3 taken it is 2. Unlike actor numbers, seats are
    // used again.
    int seat = 0;
    while (std::ranges::count(members_, seat, &Member::seat) > 0) ++seat;
    return seat;
}

void HostedRoom::Replay(PeerId peer) {
    // Objects go first, so that the views exist by the time the buffered calls for them are
    // handled.
    for (const CreateObject& object : objects_) outlet_.Tell(peer, object);
    for (const auto& [view, owner] : sceneOwners_) outlet_.Tell(peer, TransferView{view, owner});
    for (const BufferedCall& call : calls_) outlet_.Send({&peer, 1}, call.message, Delivery::Ordered);
}

void HostedRoom::Buffer(ViewId view, Bytes message) {
    calls_.push_back({view, std::move(message)});
    bufferedBytes_ += calls_.back().message.size();
    // `bufferedBytes_` is the sum of the sizes in `calls_`, so it is 0 once the queue is empty and
    // the loop ends, even if the new message alone is over the limit and is dropped itself.
    while (calls_.size() > kMostBufferedCalls || bufferedBytes_ > kMostBufferedBytes) {
        bufferedBytes_ -= calls_.front().message.size();
        calls_.pop_front();
    }
}

void HostedRoom::Destroy(ViewId view, PeerId owner) {
    std::erase_if(objects_, [&](const CreateObject& object) { return object.view == view; });
    // The sizes must come off before the calls are erased, or the total would stay too high and
    // push out later calls too early.
    for (const BufferedCall& call : calls_) {
        if (call.view == view) bufferedBytes_ -= call.message.size();
    }
    std::erase_if(calls_, [&](const BufferedCall& call) { return call.view == view; });
    // The owner is left out: it asked for this, or is no longer in the room.
    Broadcast(DestroyObject{view}, owner);
}

void HostedRoom::Broadcast(const ToClient& message, PeerId except) {
    Send(Encode(message), DeliveryOf(message), except);
}

void HostedRoom::Send(const Bytes& message, Delivery delivery, PeerId except) {
    // Big enough because the constructor refuses a larger `maxPlayers`, provided that `Obstacle`
    // is asked before `Admit`.
    std::array<PeerId, kMostPlayersInRoom> peers{};
    std::size_t count = 0;
    for (const Member& member : members_) {
        if (member.peer != except) peers[count++] = member.peer;
    }
    outlet_.Send(std::span(peers).first(count), message, delivery);
}

bool HostedRoom::MayRelay(Member& sender, std::size_t bytes) {
    // Alone in a room, a player spends nothing. Otherwise, with the default limits, a spent burst
    // of 128 KiB takes four seconds to come back at 32 KiB a second.
    return members_.size() < 2 || sender.relay.Spend(static_cast<double>(bytes));
}

bool HostedRoom::MayChat(Member& sender, Call& call) const {
    if (call.arguments.size() != 2 || !std::holds_alternative<std::string>(call.arguments[1])) return false;
    if (Utf16Length(std::get<std::string>(call.arguments[1])) > limits_.longestChatLine) return false;
    // Whatever name the client wrote is replaced by the one the room knows.
    call.arguments[0] = sender.player.nickname;
    // Last, so that a malformed or overlong line costs nothing. By default five lines may go at
    // once, and the next about a second later.
    return sender.chat.Spend(1);
}

}  // namespace oncoming
