/*
 * Checks what points the player to the opponent, and the key that saves a picture of the view. The
 * bot is moved to places given in the camera's own space, and after a moment the marker or badge
 * is read back.
 */
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "game/race/minimap/mini_map_screenshot.h"
#include "game/race/minimap/opponent_markers.h"
#include "game/race/race_fixture.h"

namespace oncoming {
namespace {

using Minimap = RaceTest;

TEST_F(Minimap, TheMarkerKeepsToTheOpponentsSide) {
    StartRace();
    TargetOnUiCanvasPart& marker = *Scene::Find<TargetOnUi>()->canvasPart;
    // Returns the marker's centre as a fraction of the screen, so an x of 0 is the left edge and 1
    // the right.
    const auto markerFor = [&](Vec3 fromCamera) {
        Bot().GetObject().SetPosition(Camera::Main()->GetObject().TransformPoint(fromCamera));
        Wait(0.05f);
        EXPECT_TRUE(marker.GetObject().ActiveSelf());
        return Widget::Of(marker.GetObject()).WorldBounds().Center() / Vec2(Screen::size);
    };
    EXPECT_GT(markerFor({60, 10, 10}).x, 0.75f);
    // Behind the camera, two metres to one side must still decide the edge.
    EXPECT_LT(markerFor({-2, 10, -30}).x, 0.25f);
    EXPECT_GT(markerFor({2, 10, -30}).x, 0.75f);

    marker.ChangeScale(100);
    EXPECT_FLOAT_EQ(marker.GetObject().LocalScale().x, 0.625f);
}

TEST_F(Minimap, TheOpponentsBadgeGrowsWithItsDistanceFromTheCamera) {
    StartRace();
    InGameAvatarCanvas& badge = *Bot().GetObject().GetInChildren<InGameAvatarCanvas>();
    const auto scaleAt = [&](float metres) {
        Bot().GetObject().SetPosition(Camera::Main()->GetObject().TransformPoint(kForward * metres));
        Wait(0.05f);
        return badge.GetObject().LocalScale().x;
    };
    const float scene = badge.growthPerMetre;
    // Taking the difference of two distances cancels whatever size the badge starts from.
    EXPECT_NEAR(scaleAt(40) - scaleAt(20), 20 * scene, 0.02f);

    badge.growthPerMetre = InGameAvatarCanvas().growthPerMetre;
    // Over 20 metres the class's own default of 0.01 adds 0.2.
    EXPECT_NEAR(scaleAt(40) - scaleAt(20), 20 * 0.01f, 0.02f);
}

TEST_F(Minimap, F12SavesTheViewAtAMultipleOfTheScreen) {
    StartRace();
    Scene::Find<MiniMapScreenshot>()->superSize = 2;
    ASSERT_TRUE(Play("key F12 down\nwait 0.1"));
    const Picture picture = Picture::Load(folder.Path() / "screenshot.png");
    EXPECT_EQ(picture.Size(), Screen::size * 2);
    EXPECT_NE(picture.Pixels().front(), picture.Pixels().back());
    EXPECT_EQ(Camera::Main()->targetTexture, nullptr);
}

}  // namespace
}  // namespace oncoming
