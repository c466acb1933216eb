// A room passes stream updates on without building their values: what the others get must be, byte for byte, what
// decoding the update and encoding it again would give, and what it refuses must be what decoding refuses.
#include <gmock/gmock.h>

#include "services/rooms/server/hosted_room.h"

namespace oncoming {
namespace {

using namespace RoomMessage;

constexpr PeerId kOwner = 3;
constexpr PeerId kOther = 5;
const ViewId kCar = static_cast<ViewId>(FirstViewOfSeat(0));

class Room final : public Outlet {
public:
    struct Sent {
        std::vector<PeerId> peers;
        Bytes bytes;
        Delivery delivery;
    };

    Room() {
        room.Admit(kOwner, {});
        room.Admit(kOther, {});
        room.Handle(kOwner, CreateObject{.view = kCar});
        sent.clear();
    }

    /// As the room service hands on what a client sent.
    void Arrive(PeerId from, const Bytes& bytes) {
        ArrivingMessage message = Decode<ArrivingMessage>(bytes);
        if (auto* update = std::get_if<RelayedUpdate>(&message)) room.Handle(from, *update);
    }

    void Send(std::span<const PeerId> peers, const Bytes& bytes, Delivery delivery) override {
        sent.push_back({{peers.begin(), peers.end()}, bytes, delivery});
    }
    void Drop(PeerId) override {}
    [[nodiscard]] std::size_t Backlog(PeerId) const override { return 0; }

    RoomLimits limits;
    HostedRoom room{*this, limits, "track", {}, 0};
    std::vector<Sent> sent;
};

Bytes EncodeUpdate(const StreamUpdate& update) { return Encode(ToServer(update)); }

/// What the others must get for it: the update as decoded, from the room's first player.
Bytes Expected(const Bytes& arrived) {
    auto update = std::get<StreamUpdate>(Decode<ToServer>(arrived));
    update.sender = 1;
    return Encode(ToClient(update));
}

/// Updates as clients send them, and some that no client of ours writes but that decode all the same.
std::vector<Bytes> Arrivals() {
    std::vector<Bytes> arrivals{
        EncodeUpdate({.view = kCar}),
        EncodeUpdate({.view = kCar, .values = {1.5f, Vec3(1, -2, 3), Quat(), true, false}, .sentAt = INT16_MAX}),
        EncodeUpdate(
            {.view = kCar, .values = {Unchanged(), std::int16_t{-32768}, std::int32_t{INT32_MIN}}, .reliable = true}),
        EncodeUpdate({.view = kCar,
                      .values = {std::string("gear"), Bytes{0, 0x80, 0xFF},
                                 std::vector<float>{std::numeric_limits<float>::quiet_NaN(), -0.0f,
                                                    -std::numeric_limits<float>::infinity()},
                                 std::vector<std::string>{"", "ä"}, std::uint8_t{255}},
                      .sender = -77,
                      .sentAt = -1}),
        EncodeUpdate({.view = kCar, .values = NetValues(300, std::int32_t{1 << 20}), .reliable = true}),
    };
    // The shortest update with a truth, then with a whole number, in longer forms than our writer gives.
    const Bytes truth = EncodeUpdate({.view = kCar, .values = {true}});
    const Bytes number = EncodeUpdate({.view = kCar, .values = {std::int32_t{1}}});
    const std::size_t valueAt = truth.size() - 4;  // after the kind of the one value; sender, sentAt, reliable follow
    Bytes two = truth;
    two[valueAt] = 2;
    arrivals.push_back(two);
    Bytes longNumber = number;
    longNumber[valueAt] |= 0x80;
    longNumber.insert(longNumber.begin() + static_cast<std::ptrdiff_t>(valueAt) + 1, 0x00);
    arrivals.push_back(longNumber);
    Bytes longLength = number;
    longLength[valueAt - 2] |= 0x80;
    longLength.insert(longLength.begin() + static_cast<std::ptrdiff_t>(valueAt) - 1, 0x00);
    arrivals.push_back(longLength);
    Bytes longSender = truth;
    longSender[valueAt + 1] |= 0x80;
    longSender.insert(longSender.begin() + static_cast<std::ptrdiff_t>(valueAt) + 2, 0x00);
    arrivals.push_back(longSender);
    return arrivals;
}

TEST(RoomRelay, TheOthersGetWhatEncodingTheDecodedUpdateWouldGive) {
    for (const Bytes& arrived : Arrivals()) {
        SCOPED_TRACE(testing::PrintToString(arrived));
        Room room;
        room.Arrive(kOwner, arrived);
        ASSERT_EQ(room.sent.size(), 1u);
        EXPECT_EQ(room.sent[0].bytes, Expected(arrived));
        EXPECT_THAT(room.sent[0].peers, testing::ElementsAre(kOther));
        const bool reliable = std::get<StreamUpdate>(Decode<ToServer>(arrived)).reliable;
        EXPECT_EQ(room.sent[0].delivery, reliable ? Delivery::StreamReliably : Delivery::Stream);
    }
}

TEST(RoomRelay, OnlyTheOwnerIsPassedOnAndOnlyWithinItsBudget) {
    Room room;
    const Bytes update = EncodeUpdate({.view = kCar, .values = {Bytes(1000)}});
    room.Arrive(kOther, update);
    EXPECT_TRUE(room.sent.empty());
    for (int i = 0; i < 1000; ++i) room.Arrive(kOwner, update);
    const auto passed = static_cast<double>(room.sent.size());
    const double budget = room.limits.relayBurstBytes / static_cast<double>(Expected(update).size());
    EXPECT_GE(passed, std::floor(budget));
    EXPECT_LT(passed, budget + 50);
}

/// Every message cut short, and every byte of it changed in turn to a few telling values.
TEST(RoomRelay, WhatDecodingRefusesIsRefusedAndWhatItTakesIsPassedOnAsItWouldBe) {
    for (const Bytes& arrived : Arrivals()) {
        std::vector<Bytes> damaged;
        for (std::size_t size = 0; size < arrived.size(); ++size)
            damaged.emplace_back(arrived.begin(), arrived.begin() + static_cast<std::ptrdiff_t>(size));
        for (std::size_t i = 0; i < arrived.size(); ++i) {
            for (const std::uint8_t value : {0x00, 0x01, 0x02, 0x0B, 0x7F, 0x80, 0xFF}) {
                damaged.push_back(arrived);
                damaged.back()[i] = value;
            }
        }
        for (const Bytes& bytes : damaged) {
            SCOPED_TRACE(testing::PrintToString(bytes));
            Room room;
            bool refused = false;
            try {
                room.Arrive(kOwner, bytes);
            } catch (const ProtocolError&) {
                refused = true;
            }
            bool decodes = true;
            std::optional<ToServer> decoded;
            try {
                decoded = Decode<ToServer>(bytes);
            } catch (const ProtocolError&) {
                decodes = false;
            }
            ASSERT_EQ(refused, !decodes);
            const auto* update = decoded ? std::get_if<StreamUpdate>(&*decoded) : nullptr;
            if (update && update->view == kCar) {
                ASSERT_EQ(room.sent.size(), 1u);
                EXPECT_EQ(room.sent[0].bytes, Expected(bytes));
            }
        }
    }
}

}  // namespace
}  // namespace oncoming
