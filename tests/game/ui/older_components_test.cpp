/*
 * Adds small components to objects made on the spot, lets game time pass and checks what they have
 * done to the object, the scene or the log. Tests that need little around them load the LootBox
 * scene by script, which also starts the game; those that need the menu or the player's data start
 * it themselves. Waits are given in game seconds, and expected values are worked out from them or
 * from the frames counted.
 */
#include "content/screens/kit/kit.h"
#include "content/sounds/car_sounds.h"
#include "engine/physics/rigid_body.h"
#include "game/cloud/accounts/authentication.h"
#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/core/legacy/audio_manager.h"
#include "game/core/legacy/leftovers.h"
#include "game/core/legacy/movers.h"
#include "game/core/legacy/older_extensions.h"
#include "game/core/startup/loading_screen_controller.h"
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
    // Each card must already hold live content, not merely exist.
    for (const LootCard* card : cards) EXPECT_TRUE(card->cardContent->IsLive());
    // The first card lies more than 200 units to the left of the second, so the cards have been
    // dealt apart and not left in a pile.
    EXPECT_LT(cards[0]->GetObject().Position().x + 200, cards[1]->GetObject().Position().x);
}

TEST_F(OlderComponents, ADialogueTypesItsLinesAndATapHurriesIt) {
    ASSERT_TRUE(Play("load LootBox"));
    Scene::Root().Instantiate([](Object& object) {
        auto& box = object.Add<DialogueManager>();
        // One dialogue of two lines, each with its speaker; the key T starts it in the script
        // below.
        box.dialogues["greeting"] = {{{{"Rita"}, "Ready for a run along the coast?"}, {{"Milo"}, "Always."}}};
        box.debugDialogueKeyCode = Key::T;
        box.debugDialogueKey = "greeting";
        // Building the panel also fills the component's references, each part being put into the
        // field it belongs to.
        Panel(Illustration().Into(box.icon), Heading().Into(box.nameLabel), Body().Into(box.contentLabel))
            .Into(box.canvasGroup)
            .AddTo(AddScreenCanvas(object, "Dialogue", 1));
    });
    // The start of the line is on screen while its end is not, which shows that the text comes
    // gradually.
    ASSERT_TRUE(Play("key T down\nuntil-text Ready 1"));
    EXPECT_FALSE(Shows("coast"));
    // The first tap completes the line, so its last word is there within 0.1 seconds. The second
    // tap moves on to Milo's line, which is left to type itself out, and the third closes the
    // dialogue.
    ASSERT_TRUE(
        Play("tap 600 400\nuntil-text coast? 0.1\ntap 600 400\nuntil-text Always. 1\nwait 0.1\ntap 600 400\nwait 0.5"));
    EXPECT_FALSE(Shows("Milo"));
}

TEST_F(OlderComponents, IgnoredLayersFallThroughEachOther) {
    ASSERT_TRUE(Play("load LootBox"));
    Scene::Root().AddChild("Ground").Add<BoxCollider>(Vec3(10, 1, 10));
    // Only the pair of Default and Traffic is ignored. The ground is given no layer of its own,
    // and the Vehicle crate is there for comparison.
    Extensions::IgnoreLayer(std::array{Layers::Default}, true, std::array{Layers::Traffic});
    const auto drop = [](int layer, float x) -> Object& {
        return Scene::Root().Instantiate([=](Object& crate) {
            crate.SetLayer(layer);
            // Both crates start above the ground, which is 10 wide, and 4 units apart, so they do
            // not touch each other.
            crate.SetLocalPosition({x, 2, 0});
            crate.Add<RigidBody>();
            crate.Add<BoxCollider>();
        });
    };
    const Object& ghost = drop(Layers::Traffic, -2);
    const Object& solid = drop(Layers::Vehicle, 2);
    Wait(2);
    // Below the ground means that the crate went through it, while the other one is held up by the
    // same box.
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

    // Inactive objects are counted too, so that a component on a hidden panel does not distort the
    // comparison.
    const std::size_t sounds = Scene::FindAll<SoundExecutorUI>(Inactive::Include).size();
    prop.Add<TestAddExecutor>().AddExecutrosButton();
    // Gives the components time to act: the executors to go, and the prop to turn to the camera.
    Wait(0.1f);
    EXPECT_LT(Scene::FindAll<SoundExecutorUI>(Inactive::Include).size(), sounds);
    // The prop is at the origin, so the camera's normalized position is also the direction to it.
    // A product above 0.99 means the prop faces it to within about 8 degrees.
    EXPECT_GT(glm::dot(prop.Forward(), glm::normalize(Camera::Main()->GetObject().Position())), 0.99f);

    Scene::Root().Instantiate([](Object& object) {
        MainButton("livery.done")
            .Named("Crash")
            .OnClick(object.Add<CrashReportInit>(), &CrashReportInit::Crash)
            .AddTo(AddScreenCanvas(object, "Crash test", 1000));
    });
    Tap({"Crash"});
    // The crash leaves one error in the log and the game goes on, as the change of scene below
    // shows.
    expectedErrors = 1;

    prop.Add<Returntolauncher>().Return("LootBox");
    EXPECT_TRUE(Play("until-scene LootBox"));
}

TEST_F(OlderComponents, SmallSceneComponentsColourScaleNoteAndLoad) {
    StartGame();
    Object& prop = Scene::Root().AddChild("Prop");
    auto& image = prop.Add<Image>();
    auto& colours = prop.Add<ImageChangeColor>();
    colours.myImage = image;
    colours.defaultColor = kWhite;
    colours.secondColor = Color::Hex(0x20C060);
    colours.SetSecondColor();
    EXPECT_EQ(image.color, Color::Hex(0x20C060));
    colours.SetDefaultColor();
    EXPECT_EQ(image.color, kWhite);

    prop.Add<BGAnimation>();
    Wait(0.5f);
    EXPECT_EQ(prop.LocalScale(), Vec3(1)) << "nothing sets the flag";
    BGAnimation::isScale = true;
    const int first = Time::FrameCount();
    Wait(0.5f);
    // The flag is static and so shared by every such component; it is cleared before measuring so
    // that the scale stands still.
    BGAnimation::isScale = false;
    // The scale grows by 0.0001 a frame, whatever the frame's length, so frames are counted and
    // not seconds. After 30 frames it would be 1.003; the tolerance below allows for two frames
    // more or less.
    const float grown = 0.0001f * static_cast<float>(Time::FrameCount() - first);
    EXPECT_NEAR(prop.LocalScale().x, 1 + grown, 0.0002f);
    EXPECT_NEAR(prop.LocalScale().y, 1 + grown, 0.0002f);
    EXPECT_EQ(prop.LocalScale().z, 1);

    Object& note = Scene::Root().AddChild("Note");
    note.Add<Label>();
    VehicleDataPool& pool = *GameManager::instance->vehiclePool;
    note.Add<ViperMaterialTypeControll>().vehicleDataPool = pool;
    // The pool is changed after the component has been added, and the label has to follow by
    // itself. Its text is the type, two spaces, an underscore and the index.
    pool.Data.at(VehicleName::Viper).bodyMaterialType = "MATTE";
    pool.Data.at(VehicleName::Viper).bodyMaterialTypeIndex = 2;
    Wait(0.1f);
    EXPECT_EQ(note.Require<Label>().Text(), "MATTE  _2");

    Object& path = Scene::Root().AddChild("Path");
    // The object stays inactive while its points are added, because the waypoints are taken from
    // them when it becomes active. They keep the order of the points.
    path.SetActive(false);
    auto& directions = path.Add<MovementDirectionManager>();
    for (const Vec3 at : {Vec3(0, 0, 5), Vec3(3, 0, 9)}) {
        Object& point = Scene::Root().AddChild("Point");
        point.SetPosition(at);
        directions.controlPoints.emplace_back(point);
    }
    path.SetActive(true);
    EXPECT_THAT(directions.waypoints, testing::ElementsAre(Vec3(0, 0, 5), Vec3(3, 0, 9)));
    EXPECT_EQ(MovementDirectionManager::instance.Get(), &directions);

    auto& load = prop.Add<LoadChoosedScene>();
    load.scene = Scenes::LocationSwitcherTest;
    // The argument asks for the scene without the top bar. The starting nickname, which the bar
    // shows, stands for the bar in the check below.
    load.LoadScene(false);
    EXPECT_TRUE(Scene::Find<LoadingScreenController>(Inactive::Include)->IsActive()) << "behind the loading screen";
    ASSERT_TRUE(Play("until-scene LocationSwitcherTest\n wait 1"));
    EXPECT_FALSE(Shows("New Player")) << "the top bar is hidden as asked";
}

TEST_F(OlderComponents, ACountUpRoundsHalvesToEvenAndStopsWhenCancelledOrItsLabelGoes) {
    ASSERT_TRUE(Play("load LootBox"));
    // Without a label there is nothing to count on, and the tween that comes back is not running.
    EXPECT_FALSE(Extensions::SetAnimationValueRound({}, 0, 1, 1).IsRunning());
    const auto shown = [this](float value) {
        Object& object = Scene::Root().AddChild("Figure");
        auto& label = object.Add<Label>();
        // It counts from the value to the same value, so the text shows nothing but the rounding.
        Extensions::SetAnimationValueRound(label, value, value, 0.01f);
        Wait(0.1f);
        return label.Text();
    };
    // Halves go to the even neighbour: 2.5 gives 2, where the usual rounding gives 3, and 3.5
    // gives 4. A small negative value has to read 0, without a minus sign.
    EXPECT_EQ(shown(2.5f), "2");
    EXPECT_EQ(shown(3.5f), "4");
    EXPECT_EQ(shown(-0.4f), "0");

    auto& label = Scene::Root().AddChild("Score").Add<Label>();
    const Tween countUp = Extensions::SetAnimationValueRound(label, 0, 1000, 1);
    // Half of the one-second count, so the text must be neither the first value nor the last.
    Wait(0.5f);
    const std::string halfway = label.Text();
    EXPECT_NE(halfway, "0");
    EXPECT_NE(halfway, "1000");
    countUp.Cancel();
    Wait(1);
    EXPECT_EQ(label.Text(), halfway) << "a cancelled count-up writes no more";

    Object& doomed = Scene::Root().AddChild("Doomed");
    const Tween orphan = Extensions::SetAnimationValueRound(doomed.Add<Label>(), 0, 1000, 1);
    Wait(0.3f);
    // The label goes while the count still has 0.7 seconds to run.
    doomed.Destroy();
    Wait(1);
    EXPECT_FALSE(orphan.IsRunning()) << "it ends with its label, which it would otherwise write after it has gone";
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
    // Just past half the clip's length, by when the source has to be gone. The same span gives the
    // distance: 2 units a second for Seconds / 2 + 0.05 make Seconds + 0.1.
    Wait(pip->Seconds() / 2 + 0.05f);
    EXPECT_FALSE(object.Get<AudioSource>());
    EXPECT_FALSE(object.Get<VAO_MeshInfo>());
    EXPECT_NEAR(object.Position().z, pip->Seconds() + 0.1f, 0.05f);
    // The quarter turn given above has been undone completely.
    EXPECT_EQ(object.Rotation(), Quat());

    object.Add<LoadChoosedScene>().Disconnect();
    EXPECT_TRUE(Play("until-scene NetTest_Launcher"));
}

}  // namespace
}  // namespace oncoming
