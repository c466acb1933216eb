/*
 * Moves a camera about and checks what scene effects make of it: a flare's fading, a billboard
 * that turns and hides, and a colour table that comes into force late and leaves with its scene.
 * The effects work over time, so the tests let game time pass before they look.
 */
#include "content/worlds/scenery/flare.h"
#include "engine/render/camera.h"
#include "engine/render/post_processing.h"
#include "game/race/visuals/allways_look_at_cam.h"
#include "game/race/visuals/change_scene_lut.h"
#include "support/engine_test.h"

namespace oncoming {
namespace {

class SceneEffectsTest : public EngineTest {
protected:
    Object& camera = Scene::Root().AddChild("Camera").Add<Camera>().GetObject();
};

TEST_F(SceneEffectsTest, AFlareFadesToTheSideAndIsHiddenFarAway) {
    Object& lamp = Build([](Object& object) { AddFlare(object, kWhite, 1, 50); });
    const Renderer& flare = *lamp.GetInChildren<Renderer>();
    // Full at 20 degrees to the side, half at 60, and gone at 51 away, just past the range of 50
    // given to AddFlare.
    for (const auto [bearing, distance, alpha] : {std::array{20.0f, 40.0f, 1.0f}, {60, 40, 0.5f}, {0, 51, 0}}) {
        camera.SetPosition(Euler(0, bearing, 0) * kForward * distance);
        Wait(0.4f);
        // A flare that is switched off counts as an alpha of 0, whatever its tint still says.
        EXPECT_NEAR(flare.Enabled() ? flare.tint.a : 0, alpha, 0.01f);
    }
}

TEST_F(SceneEffectsTest, ABillboardHidesFromACloseCameraAndComesBack) {
    Object& billboard = Scene::Root().AddChild("Billboard");
    auto& look = billboard.Add<AllwaysLookAtCam>();
    look.cam = camera;
    look.FixX = look.DisableOnClose = true;
    camera.SetPosition({0, 0, 12});
    EXPECT_TRUE(WaitUntil([&] { return !billboard.ActiveSelf(); }, 3));

    camera.SetPosition({14, 5, 0});
    Wait(1.2f);
    EXPECT_TRUE(billboard.ActiveSelf());
    // The camera is 5 up, yet the billboard faces level along x: FixX keeps it from tilting.
    EXPECT_LT(Angle(billboard.Forward(), kRight), 0.1f);
}

TEST_F(SceneEffectsTest, AColourTableHoldsFromASecondAfterTheStartUntilTheSceneEnds) {
    const TexturePtr table = MakeColorTable([](float grey) { return Color{grey, grey, 0}; });
    Scene::Root().AddChild("Grade").Add<ChangeSceneLUT>().sceneLUT = table;
    // A reference, so each check below reads the table that is in force at that moment.
    const TexturePtr& inForce = PostProcessing::Current().colorLookup.texture;
    Wait(0.9f);
    EXPECT_EQ(inForce, nullptr);
    Wait(0.2f);
    EXPECT_EQ(inForce, table);

    Scene::Register("Next", Template([](Object&) {}));
    Scene::Load("Next");
    Step(3);
    EXPECT_EQ(inForce, nullptr);
}

}  // namespace
}  // namespace oncoming
