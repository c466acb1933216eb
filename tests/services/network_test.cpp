#include "services/rooms/scene/network.h"

#include "services/session/services.h"
#include "support/engine_test.h"
#include "support/room_peer.h"

namespace oncoming {
namespace {

using namespace RoomMessage;
using testing::ElementsAre;

constexpr RemoteCall<std::uint8_t, float> kHorn{"Horn"};
constexpr RemoteCall<> kFlash{"Flash", Sender::Owner};
constexpr RemoteCall<> kFlag{"Flag", Sender::Master};

class Kart : public Component, public Streamed {
public:
    std::vector<std::string> heard;
    Vec3 position;

    void Awake() override {
        auto& view = GetObject().Require<NetworkView>();
        view.Handle(kHorn, this, &Kart::Horn);
        view.Handle(kFlash, this, &Kart::Signal);
        view.Handle(kFlag, this, &Kart::Signal);
        view.Observe(*this);
    }
    void Horn(std::uint8_t tone, float, const RoomPlayer& sender) {
        heard.push_back(fmt::format("horn {} from {}", tone, sender.actorNumber));
    }
    void Signal() { heard.emplace_back("signal"); }
    void WriteStream(StreamWriter& stream) override { stream.Write(position); }
    void ReadStream(StreamReader& stream) override { position = stream.Read<Vec3>(); }
};

/// This game is the master of a room on its own servers, and `other` is in it too.
class Networked : public EngineTest {
protected:
    void SetUp() override {
        Network::RegisterTemplate("Kart", [](Object& kart) {
            kart.Add<NetworkView>();
            kart.Add<Kart>();
        });
        Network::Client().Connect();
        ASSERT_TRUE(WaitUntil([] { return Network::Client().IsReady(); }));
        Network::Client().JoinOrCreateRoom("track", {});
        ASSERT_TRUE(WaitUntil(Network::InRoom));
        other.Enter("track");
    }

    Services services{engine.frameBegan};
    RoomPeer other{Network::Client().server};
};

TEST_F(Networked, OnlyCallsThatFitTheirDeclarationAreHandled) {
    Object& mine = Network::Instantiate("Kart", {}, {});
    const auto& heard = mine.Require<Kart>().heard;
    mine.Require<NetworkView>().Send(kHorn, Target::All, 1, 0.5f);
    EXPECT_TRUE(heard.empty());

    const ViewId view = other.Await<CreateObject>().view;
    const std::uint8_t tone = 9;
    for (const NetValues& wrong : std::vector<NetValues>{{tone}, {tone, 1.0f, 1.0f}, {9, 1.0f}, {tone, NAN}}) {
        other.Send(Call{view, "Horn", wrong});
    }
    for (const char* name : {"Flash", "Flag", "Unknown"}) other.Send(Call{view, name});
    other.Send(Call{view, "Horn", {std::uint8_t{2}, 1.0f}});
    ASSERT_TRUE(WaitUntil([&] { return heard.size() >= 2; }));
    EXPECT_THAT(heard, ElementsAre("horn 1 from 1", "horn 2 from 2"));
}

TEST_F(Networked, ACopyFollowsItsOwnersSoundUpdatesAndLeavesWithIt) {
    other.Send(CreateObject{other.OwnView(1), "../NoTemplate"});
    other.Send(CreateObject{other.OwnView(2), "Kart", Vec3(INFINITY)});
    other.Send(CreateObject{other.OwnView(3), "Kart", Vec3(1e30f)});
    other.Send(CreateObject{other.OwnView(), "Kart"});
    for (const NetValue& value : NetValues{Vec3(4), Unchanged(), Vec3(NAN), 5})
        other.Send(StreamUpdate{other.OwnView(), {value}});
    other.Send(Call{other.OwnView(), "Flash"});
    ASSERT_TRUE(WaitUntil([] { return Scene::Find<Kart>() && !Scene::Find<Kart>()->heard.empty(); }));
    ASSERT_EQ(Scene::FindAll<Kart>().size(), 1u);
    EXPECT_EQ(Scene::Find<Kart>()->position, Vec3(4));
    EXPECT_FALSE(Scene::Find<NetworkView>()->IsMine());

    other.Disconnect();
    EXPECT_TRUE(WaitUntil([] { return !Scene::Find<Kart>(); }));
}

/// Since any update but a whole one may be lost, each tells its changes from the last whole one.
TEST_F(Networked, AnUpdateIsReadAsChangesFromTheLastWholeOne) {
    other.Send(CreateObject{other.OwnView(), "Kart"});
    other.Send(StreamUpdate{.view = other.OwnView(), .values = {Vec3(1)}, .reliable = true});
    other.Send(StreamUpdate{.view = other.OwnView(), .values = {Vec3(2)}});
    other.Send(StreamUpdate{.view = other.OwnView(), .values = {Unchanged()}});
    other.Send(Call{other.OwnView(), "Flash"});
    ASSERT_TRUE(WaitUntil([] { return Scene::Find<Kart>() && !Scene::Find<Kart>()->heard.empty(); }));
    EXPECT_EQ(Scene::Find<Kart>()->position, Vec3(1));
}

TEST_F(Networked, WhatArrivesDuringALoadReachesTheNewSceneAndTheOldObjectsGo) {
    const Completion<Template> preparation;
    Scene::Register("Race", Scene::Preparation([&] { return preparation.GetTask(); }));
    Network::Instantiate("Kart", {}, {});
    const ViewId old = other.Await<CreateObject>().view;

    Network::LoadLevel("Race");
    other.Send(CreateObject{other.OwnView(), "Kart"});
    other.Settle();
    Wait(0.3f);
    preparation.Resolve([](Object&) {});
    ASSERT_TRUE(WaitUntil([] { return Scene::ActiveName() == "Race" && Scene::Find<NetworkView>(); }));
    EXPECT_EQ(Scene::Find<NetworkView>()->Id(), other.OwnView());
    EXPECT_EQ(other.Await<DestroyObject>().view, old);
}

}  // namespace
}  // namespace oncoming
