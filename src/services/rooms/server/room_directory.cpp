/*
 * Holds, under one lock, what the server's loops share: the rooms and the loop of each, who is
 * online, and tickets for clients on their way from one loop to another. `Decide` picks a room,
 * and `Send` then either leaves the client with the asking loop or books a place on another and
 * makes a ticket, which `Redeem` accepts there once. `Claim`, `Publish` and `Withdraw` follow a
 * room's life on its loop. `Sweep` has to be called from time to time, or unused tickets and held
 * names would stay. The private helpers take no lock and rely on their caller to hold it.
 */
#include "services/rooms/server/room_directory.h"

namespace oncoming {

using namespace RoomMessage;

namespace {

constexpr std::size_t kLargestOptions = 1024;  ///< Bytes.
constexpr std::size_t kMostListedRooms = 500;

}  // namespace

RoomProperties ListedProperties(const RoomOptions& options) {
    Demand(options.maxPlayers >= 1 && options.maxPlayers <= kMostPlayersInRoom, "a player limit is out of range");
    // Measures the whole of the options, unlisted properties included.
    Demand(Encode(options).size() <= kLargestOptions, "a room's properties are too large");
    RoomProperties listed;
    for (const RoomProperty& property : options.properties) {
        const bool asked = std::ranges::count(options.listedKeys, property.key) > 0;
        // With `map` and `password` both among the listed keys, only `map` is listed.
        if (asked && property.key != "password") listed.push_back(property);
    }
    return listed;
}

RoomDirectory::RoomDirectory(int loops)
    : ports_(static_cast<std::size_t>(loops)), players_(static_cast<std::size_t>(loops)) {}

std::chrono::microseconds RoomDirectory::Uptime() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started_);
}

void RoomDirectory::SetPort(int loop, std::uint16_t port) {
    const std::scoped_lock lock(mutex_);
    ports_.at(static_cast<std::size_t>(loop)) = port;
}

std::uint16_t RoomDirectory::Port(int loop) const {
    const std::scoped_lock lock(mutex_);
    return ports_.at(static_cast<std::size_t>(loop));
}

void RoomDirectory::Arrive(const std::string& region, const std::string& userId) {
    const std::scoped_lock lock(mutex_);
    // Counts connections, not people: a user connected twice adds two here, but has one entry in
    // `presence_`.
    ++online_[region];
    ++presence_[{region, userId}].connections;
}

void RoomDirectory::Depart(const std::string& region, const std::string& userId) {
    const std::scoped_lock lock(mutex_);
    Leave(region, userId);
}

RoomDirectory::Route RoomDirectory::Decide(int asker, const Passage& who, const ToServer& request) {
    Passage passage = who;
    if (const auto* random = std::get_if<JoinRandomRoom>(&request)) {
        passage.random = true;
        const std::scoped_lock lock(mutex_);
        const Room* match = Match(who.region, random->expected);
        if (!match) return {.refusal = "no room matches"};
        passage.room = match->listing.name;
        return Send(asker, match->loop, std::move(passage));
    }

    const auto& enter = std::get<EnterRoom>(request);
    // Without a name, or when only joining, a client cannot make a room, and its options are
    // neither checked nor passed on.
    const bool mayCreate = enter.entry != Entry::Join && !enter.name.empty();
    // Before anything is held, so that options that no room may have hold nothing.
    const RoomProperties listed = mayCreate ? ListedProperties(enter.options) : RoomProperties();
    if (mayCreate) passage.options = enter.options;
    passage.room = enter.name;

    const std::scoped_lock lock(mutex_);
    if (!enter.preferred.empty()) {
        if (const Room* match = Match(who.region, enter.preferred)) {
            passage.room = match->listing.name;
            // The options were meant for the room that the client named, not for this one.
            passage.options.reset();
            return Send(asker, match->loop, std::move(passage));
        }
    }
    if (const auto found = rooms_.find({who.region, enter.name}); found != rooms_.end()) {
        if (enter.entry == Entry::Create) return {.refusal = "the name is taken"};
        // One who may make the room, and who comes before whoever holds its name, makes it.
        return Send(asker, found->second.loop, std::move(passage));
    }
    if (!mayCreate) return {.refusal = "there is no such room"};
    const int loop = LeastBusyLoop();
    // Holds the name at once, so that a second client asking for it is sent to the same loop.
    // Until `Publish` the room is not `hosted`, which keeps it out of `List` and lets `Sweep` drop
    // it.
    rooms_[{who.region, enter.name}] = {
        .loop = loop,
        .listing = {enter.name, 0, enter.options.maxPlayers, enter.options.open, listed},
        .visible = enter.options.visible,
        .heldAt = Clock::now(),
    };
    return Send(asker, loop, std::move(passage));
}

std::optional<RoomDirectory::Passage> RoomDirectory::Redeem(int loop, const std::string& ticket) {
    const std::scoped_lock lock(mutex_);
    const auto found = tickets_.find(ticket);
    // A ticket shown to the wrong loop remains good for the right one. One that is out of date is
    // left for `Sweep`, which also counts its client as gone.
    if (found == tickets_.end() || found->second.loop != loop || Clock::now() >= found->second.voidFrom) {
        return std::nullopt;
    }
    // Must come before the passage is moved away, as it looks up the room by the passage's region
    // and name.
    Unbook(found->second);
    Passage passage = std::move(found->second.passage);
    tickets_.erase(found);
    return passage;
}

bool RoomDirectory::Claim(int loop, const std::string& region, const std::string& room) {
    const std::scoped_lock lock(mutex_);
    // `try_emplace` leaves an existing entry as it is. So the answer is true for a free name or
    // one that this loop has already, and false when another loop has it.
    const auto [found, added] = rooms_.try_emplace({region, room}, Room{.loop = loop, .heldAt = Clock::now()});
    return found->second.loop == loop;
}

void RoomDirectory::Publish(int loop, const std::string& region, const RoomListing& listing, bool visible) {
    const std::scoped_lock lock(mutex_);
    Room& room = rooms_[{region, listing.name}];
    // Adds only the change: a room going from 3 players to 5 adds 2 to its loop. An entry that was
    // only held counts as 0, so its first listing adds the full number.
    players_[static_cast<std::size_t>(loop)] += listing.playerCount - room.listing.playerCount;
    room.loop = loop;
    room.listing = listing;
    room.visible = visible;
    // From here on `Sweep` leaves the room alone, and only `Withdraw` removes it.
    room.hosted = true;
}

void RoomDirectory::Withdraw(const std::string& region, const std::string& room) {
    const std::scoped_lock lock(mutex_);
    const auto found = rooms_.find({region, room});
    if (found == rooms_.end()) return;
    // Takes the players of the last listing off the loop again, or it would look busier than it
    // is.
    players_[static_cast<std::size_t>(found->second.loop)] -= found->second.listing.playerCount;
    rooms_.erase(found);
}

void RoomDirectory::Locate(const std::string& region, const std::string& userId, const std::string& room) {
    const std::scoped_lock lock(mutex_);
    // A user with no connection left gets no new entry, which nothing would ever remove.
    if (const auto found = presence_.find({region, userId}); found != presence_.end()) found->second.room = room;
}

RoomList RoomDirectory::List(const std::string& region) const {
    const std::scoped_lock lock(mutex_);
    const auto online = online_.find(region);
    RoomList list{.playersOnline = online == online_.end() ? 0 : online->second};
    // The keys are sorted by region and then by name, so a region's rooms lie together, starting
    // at the empty name.
    for (auto room = rooms_.lower_bound({region, ""}); room != rooms_.end() && room->first.first == region; ++room) {
        if (list.rooms.size() == kMostListedRooms) break;
        if (room->second.hosted && room->second.visible) list.rooms.push_back(room->second.listing);
    }
    return list;
}

std::vector<FriendStatus> RoomDirectory::Friends(const std::string& region,
                                                 const std::vector<std::string>& userIds) const {
    const std::scoped_lock lock(mutex_);
    std::vector<FriendStatus> friends;
    for (const std::string& userId : userIds) {
        const auto found = presence_.find({region, userId});
        // Someone who is not online still gets an entry, so the answer has the length and order of
        // the question.
        friends.push_back(found == presence_.end() ? FriendStatus{userId}
                                                   : FriendStatus{userId, true, found->second.room});
    }
    return friends;
}

void RoomDirectory::Sweep() {
    const std::scoped_lock lock(mutex_);
    const Clock::time_point now = Clock::now();
    for (auto ticket = tickets_.begin(); ticket != tickets_.end();) {
        if (now < ticket->second.voidFrom) {
            ++ticket;
            continue;
        }
        // The client never came: it has gone, and frees the place that it was coming to.
        Unbook(ticket->second);
        // A ticket keeps its client counted as online while it changes loops, so that count must
        // end with it.
        Leave(ticket->second.passage.region, ticket->second.passage.player.userId);
        ticket = tickets_.erase(ticket);
    }
    // After the tickets, as `Unbook` lowers `coming`: a room held for a client who never came can
    // go in the same sweep.
    std::erase_if(rooms_, [&](const auto& entry) {
        const Room& room = entry.second;
        return !room.hosted && room.coming == 0 && now - room.heldAt > kTicketLifetime;
    });
}

int RoomDirectory::LeastBusyLoop() const {
    int least = 0;
    for (int loop = 1; loop < std::ssize(players_); ++loop) {
        // On a tie the later loop wins: player counts of 2, 1 and 1 give loop 2.
        if (players_[static_cast<std::size_t>(loop)] <= players_[static_cast<std::size_t>(least)]) least = loop;
    }
    return least;
}

const RoomDirectory::Room* RoomDirectory::Match(const std::string& region, const RoomProperties& expected) const {
    for (auto entry = rooms_.lower_bound({region, ""}); entry != rooms_.end() && entry->first.first == region;
         ++entry) {
        const Room& room = entry->second;
        const RoomListing& listing = room.listing;
        // Clients on their way count as present: 3 players and 1 coming fill a room for 4. A room
        // that is held but not yet hosted can match too.
        if (!room.visible || !listing.open || listing.playerCount + room.coming >= listing.maxPlayers) continue;
        const auto listed = [&](const RoomProperty& one) { return std::ranges::count(listing.properties, one) > 0; };
        // With nothing expected, the first room by name that has a place will do.
        if (std::ranges::all_of(expected, listed)) return &room;
    }
    return nullptr;
}

void RoomDirectory::Leave(const std::string& region, const std::string& userId) {
    // Relies on an earlier `Arrive` for the same user. A region at zero is erased, and `List`
    // reads a missing one as 0.
    if (--online_[region] == 0) online_.erase(region);
    const auto presence = presence_.find({region, userId});
    if (presence != presence_.end() && --presence->second.connections == 0) presence_.erase(presence);
}

void RoomDirectory::Unbook(const Ticket& ticket) {
    // Undoes the two counts that `Send` raised. The room is looked up again, since it may have
    // been withdrawn in the meantime.
    --players_[static_cast<std::size_t>(ticket.loop)];
    const Passage& passage = ticket.passage;
    if (const auto room = rooms_.find({passage.region, passage.room}); room != rooms_.end()) --room->second.coming;
}

RoomDirectory::Route RoomDirectory::Send(int asker, int loop, Passage passage) {
    // The client stays on its loop, so it needs no ticket and no place is booked; it is counted at
    // the next `Publish`.
    if (loop == asker) return {.loop = loop, .passage = std::move(passage)};
    std::string ticket = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy_(), entropy_(), entropy_(), entropy_());
    // Counted before the client gets there, so that `LeastBusyLoop` does not send a rush of
    // newcomers to one loop.
    ++players_[static_cast<std::size_t>(loop)];
    if (const auto room = rooms_.find({passage.region, passage.room}); room != rooms_.end()) ++room->second.coming;
    tickets_[ticket] = {loop, std::move(passage), Clock::now() + kTicketLifetime};
    return {.loop = loop, .ticket = std::move(ticket)};
}

}  // namespace oncoming
