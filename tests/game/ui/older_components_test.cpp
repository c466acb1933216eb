#include "content/screens/kit/kit.h"
#include "content/sounds/car_sounds.h"
#include "engine/physics/rigid_body.h"
#include "game/cloud/accounts/authentication.h"
#include "game/core/legacy/audio_manager.h"
#include "game/core/legacy/leftovers.h"
#include "game/core/legacy/movers.h"
#include "game/core/legacy/older_extensions.h"
#include "game/support/game_test.h"
#include "game/ui/legacy/dialogue_manager.h"
#include "game/ui/legacy/lootbox_zone.h"
#include "game/ui/legacy/small_controls.h"
#include "game/ui/shell/sounds_manager.h"

namespace oncoming {
namespace {

using OlderComponents = GameTest;

TEST_F(OlderComponents, TheLootBoxDealsItsCardsAndTurnsThem) {
    ASSERT_TRUE(Play(PlayScript("loot_box.play")));
    const std::vector<LootCard*> cards = Scene::FindAll<LootCard>();
    ASSERT_EQ(cards.size(), 4u);
    for (const LootCard* card : cards) EXPECT_TRUE(card->cardContent->IsLive());
    EXPECT_LT(cards[0]->GetObject().Position().x + 200, cards[1]->GetObject().Position().x);
}

TEST_F(OlderComponents, ADialogueTypesItsLinesAndATapHurriesIt) {
    ASSERT_TRUE(Play("load LootBox"));
    Scene::Root().Instantiate([](Object& object) {
        auto& box = object.Add<DialogueManager>();
        box.dialogues["greeting"] = {{{{"Rita"}, "Ready for a run along the coast?"}, {{"Milo"}, "Always."}}};
        box.debugDialogueKeyCode = Key::T;
        box.debugDialogueKey = "greeting";
        Panel(Illustration().Into(box.icon), Heading().Into(box.nameLabel), Body().Into(box.contentLabel))
            .Into(box.canvasGroup)
            .AddTo(AddScreenCanvas(object, "Dialogue", 1));
    });
    ASSERT_TRUE(Play("key T down\nuntil-text Ready 1"));
    EXPECT_FALSE(Shows("coast"));
    ASSERT_TRUE(
        Play("tap 600 400\nuntil-text coast? 0.1\ntap 600 400\nuntil-text Always. 1\nwait 0.1\ntap 600 400\nwait 0.5"));
    EXPECT_FALSE(Shows("Milo"));
}

TEST_F(OlderComponents, IgnoredLayersFallThroughEachOther) {
    ASSERT_TRUE(Play("load LootBox"));
    Scene::Root().AddChild("Ground").Add<BoxCollider>(Vec3(10, 1, 10));
    Extensions::IgnoreLayer(std::array{Layers::Default}, true, std::array{Layers::Traffic});
    const auto drop = [](int layer, float x) -> Object& {
        return Scene::Root().Instantiate([=](Object& crate) {
            crate.SetLayer(layer);
            crate.SetLocalPosition({x, 2, 0});
            crate.Add<RigidBody>();
            crate.Add<BoxCollider>();
        });
    };
    const Object& ghost = drop(Layers::Traffic, -2);
    const Object& solid = drop(Layers::Vehicle, 2);
    Wait(2);
    EXPECT_LT(ghost.Position().y, -2);
    EXPECT_GT(solid.Position().y, 0);
}

TEST_F(OlderComponents, SmallControlsActOnTheMenuAndACrashIsOnlyLogged) {
    StartGame();
    Object& prop = Scene::Root().AddChild("Prop");
    prop.Add<LookAtCam>();
    Object& lamp = prop.AddChild("Lamp");
    auto& toggle = prop.Add<EnableDisableObject>();
    toggle.targetObject = lamp;
    toggle.EnableDisable();
    EXPECT_FALSE(lamp.ActiveSelf());

    const std::size_t sounds = Scene::FindAll<SoundExecutorUI>(Inactive::Include).size();
    prop.Add<TestAddExecutor>().AddExecutrosButton();
    Wait(0.1f);
    EXPECT_LT(Scene::FindAll<SoundExecutorUI>(Inactive::Include).size(), sounds);
    EXPECT_GT(glm::dot(prop.Forward(), glm::normalize(Camera::Main()->GetObject().Position())), 0.99f);

    Scene::Root().Instantiate([](Object& object) {
        MainButton("livery.done")
            .Named("Crash")
            .OnClick(object.Add<CrashReportInit>(), &CrashReportInit::Crash)
            .AddTo(AddScreenCanvas(object, "Crash test", 1000));
    });
    Tap({"Crash"});
    expectedErrors = 1;

    prop.Add<Returntolauncher>().Return("LootBox");
    EXPECT_TRUE(Play("until-scene LootBox"));
}

TEST_F(OlderComponents, MoveSoundAndChangeTheScene) {
    ASSERT_TRUE(Play("load LootBox"));
    Object& object = Scene::Root().AddChild("Prop");
    object.SetRotation(Euler(0, 90, 0));
    object.Add<Movement>().movementVector = {0, 0, 2};
    object.Add<RotateToZeroZ>();
    object.Add<VAO_MeshInfo>();
    const SharedClip pip = CarSounds::CountdownPip();
    object.Add<AudioManager>().PlaySound(pip, 1, 1, 2, 2);
    EXPECT_TRUE(object.Get<AudioSource>());
    Wait(pip->Seconds() / 2 + 0.05f);
    EXPECT_FALSE(object.Get<AudioSource>());
    EXPECT_FALSE(object.Get<VAO_MeshInfo>());
    EXPECT_NEAR(object.Position().z, pip->Seconds() + 0.1f, 0.05f);
    EXPECT_EQ(object.Rotation(), Quat());

    object.Add<LoadChoosedScene>().Disconnect();
    EXPECT_TRUE(Play("until-scene NetTest_Launcher"));
}

}  // namespace
}  // namespace oncoming
