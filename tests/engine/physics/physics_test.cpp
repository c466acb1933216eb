/*
 * Sets up small scenes of boxes and walls, lets the engine run, and compares positions, impulses
 * and a diary of contacts with figures that can be worked out by hand. The crate is the usual
 * subject: the fixture gives it the diary, and Launch gives it a collider, a body and a speed.
 */
#include "engine/physics/casts.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"
#include "support/scratch_folder.h"

namespace oncoming {
namespace {

using testing::ElementsAre;

struct Diary : Component, CollisionListener, TriggerListener {
    void OnCollisionEnter(const Collision& collision) override {
        entries.push_back("hit " + collision.other.name);
        impulse = collision.impulse;
    }
    void OnTriggerEnter(Collider& other) override { entries.push_back("enter " + other.GetObject().name); }
    void OnTriggerExit(Collider& other) override { entries.push_back("exit " + other.GetObject().name); }

    std::vector<std::string> entries;
    Vec3 impulse;
};

class PhysicsTest : public EngineTest {
protected:
    static Object& Place(std::string name, Vec3 position) {
        Object& object = Scene::Root().AddChild(std::move(name));
        object.SetPosition(position);
        return object;
    }

    /// A square of side 2 that faces along z, with the texture stretched over it.
    static Object& Wall(Vec3 position, float scale) {
        // Corners run from -1 to 1, so the scale given is half the length of a side.
        const MeshPtr mesh = MakeMesh({.positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}},
                                       .uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                                       .indices = {0, 1, 2, 0, 2, 3}});
        Object& wall = Place("Wall", position);
        wall.SetLocalScale(Vec3(scale));
        wall.Add<MeshCollider>(mesh);
        return wall;
    }

    RigidBody& Launch(Vec3 velocity) {
        // The box is 4 long, so its front is 2 ahead of the crate's position. At 1000 kg, an
        // impulse is the change of speed times a thousand.
        crate.Add<BoxCollider>(Vec3(1.8f, 1.2f, 4));
        auto& body = crate.Add<RigidBody>(1000.0f);
        body.useGravity = false;
        body.velocity = velocity;
        return body;
    }

    // Declared before the diary, whose initialiser adds to it.
    Object& crate = Place("Crate", {});
    Diary& diary = crate.Add<Diary>();
};

TEST(PhysicsRuns, LayersThatOneEngineIgnoresTouchAgainInTheNext) {
    const ScratchFolder folder;
    const auto dropCrate = [&](bool ignoreTraffic) {
        Engine engine(TestOptions(folder.Path()));
        if (ignoreTraffic) Physics::IgnoreLayerCollision(Layers::Default, Layers::Traffic, true);
        Scene::Root().AddChild("Ground").Add<BoxCollider>(Vec3(20, 1, 20), Vec3(0, -0.5f, 0));
        Object& crate = Scene::Root().AddChild("Crate");
        crate.SetLayer(Layers::Traffic);
        crate.SetPosition({0, 2, 0});
        crate.Add<BoxCollider>();
        crate.Add<RigidBody>(100.0f);
        for (int frame = 0; frame < 60; ++frame) engine.Frame(1.0f / 60, Drawing::Skip);
        return crate.Position().y;
    };
    // The engine that ignores the layers has to run first, or the second could not show that the
    // setting is gone.
    EXPECT_LT(dropCrate(true), -1) << "the crate falls through the ground that its layer ignores";
    EXPECT_NEAR(dropCrate(false), 0.5f, 0.05f) << "and lands on it in the next engine";
}

TEST_F(PhysicsTest, NothingTunnelsAt350KilometresAnHour) {
    Wall({0, 0, 30}, 10);
    Launch({0, 0, 97});
    Wait(1);
    // The crate's front meets the wall at 30 when its centre is at 28; the rest is tolerance.
    EXPECT_LT(crate.Position().z, 28.2f);
    EXPECT_THAT(diary.entries, ElementsAre("hit Wall"));
    // Stopping 1000 kg from 97 m/s takes an impulse of 97,000, directed back along z.
    EXPECT_NEAR(diary.impulse.z, -97'000, 15'000);
}

TEST_F(PhysicsTest, ABodyPassesThroughExcludedLayers) {
    Wall({0, 0, 10}, 10).SetLayer(Layers::BuilderWall);
    Launch({0, 0, 20});
    // Comes after Launch, which adds the collider that it looks for.
    crate.Require<Collider>().SetExcludedLayers(MaskOf(Layers::BuilderWall));
    Wait(1);
    EXPECT_GT(crate.Position().z, 19);
    EXPECT_TRUE(diary.entries.empty());
}

TEST_F(PhysicsTest, AnObstacleMovedByCodeIsHitAtTheDifferenceInSpeed) {
    struct Mover : Component {
        // Moves 0.4 m each fixed step. At 50 steps a second that is 20 m/s, though the van has no
        // body to hold a velocity.
        void FixedUpdate() override { GetObject().SetPosition(GetObject().Position() + Vec3(0, 0, 0.4f)); }
    };
    Object& van = Place("Van", {0, 0, 8});
    van.Add<BoxCollider>(Vec3(2, 2, 4));
    van.Add<Mover>();
    const RigidBody& body = Launch({0, 0, 25});
    // The gap between the boxes is 8 - 2 - 2 = 4 m and closes at 5 m/s, so they meet after 0.8 s.
    Wait(2);
    // Only the difference counts: 1000 kg slowed from 25 to 20 m/s.
    EXPECT_NEAR(diary.impulse.z, -5000, 1000);
    EXPECT_NEAR(body.velocity.z, 20, 1);
}

TEST_F(PhysicsTest, ABodyIsShownMovingEvenlyBetweenStepsAndCanBePlaced) {
    Launch({0, 0, 60});
    Step(3);
    for (int frame = 0; frame < 10; ++frame) {
        const float before = crate.Position().z;
        Step();
        // At 60 m/s and 60 frames a second, each frame must show 1 m of movement, however the
        // physics steps fall between frames.
        EXPECT_NEAR(crate.Position().z - before, 1, 0.01f);
    }
    crate.SetPosition({0, 0, 500});
    Step(2);
    // Two frames at 1 m each may or may not show in full yet, so anything from about 500 to 502
    // will do.
    EXPECT_NEAR(crate.Position().z, 501, 1.1f);
}

TEST_F(PhysicsTest, ATriggerNoticesWhatIsMovedIntoItAndSwitchedOff) {
    crate.Add<BoxCollider>().SetTrigger(true);
    Object& visitor = Place("Visitor", {5, 0, 0});
    visitor.Add<BoxCollider>();
    Wait(0.1f);
    visitor.SetPosition({0.5f, 0, 0});
    Wait(0.1f);
    // Switching the visitor off has to count as leaving, although it has not moved away.
    visitor.SetActive(false);
    Wait(0.1f);
    EXPECT_THAT(diary.entries, ElementsAre("enter Visitor", "exit Visitor"));
}

TEST_F(PhysicsTest, CastsGiveTheDistanceAndTheTexturePoint) {
    Wall({0, 0, 10}, 2).SetLayer(Layers::Dravo);
    const auto hit = Physics::Raycast({{1, -1.6f, 0}, kForward}, 100, MaskOf(Layers::Dravo));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 10, 1e-3f);
    // At scale 2 the wall runs from -2 to 2, so x = 1 lies at 3 / 4 across and y = -1.6 at 0.4 / 4
    // up.
    EXPECT_NEAR(glm::distance(hit->textureCoord, Vec2(0.75f, 0.1f)), 0, 1e-3f);
    // A sphere of radius 1 touches the wall at 10 once its centre has gone 9.
    EXPECT_NEAR(Physics::SphereCast({}, 1, 100).value().distance, 9, 0.05f);
    EXPECT_FALSE(Physics::Raycast({}, 100, MaskOf(Layers::Traffic)));
    // The wall is at 10, beyond the reach of 9.
    EXPECT_FALSE(Physics::Raycast({}, 9));
}

}  // namespace
}  // namespace oncoming
