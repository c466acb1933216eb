/*
 * Builds a whole place from its prepared data, then measures it with rays, view boxes and drawn
 * frames at spots along its roads and at its spawn points. The fixture does the preparing and
 * building, so each test starts from a finished scene, and the suite runs once for each place
 * listed at the end.
 */
#include "content/worlds/place.h"

#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace oncoming {
namespace {

class PlaceTest : public EngineTest, public testing::WithParamInterface<Place::Name> {
protected:
    PlaceTest() {
        const Task<Place> preparing = PreparePlace(GetParam());
        // The result may be read only once the task has ended, so the engine is kept going until
        // then.
        EXPECT_TRUE(WaitUntil([&] { return !preparing.IsRunning(); }));
        place = preparing.Result();
        Build(place.build);
        Step(2);
    }

    /// Spots all along the roads, or the spawn points.
    [[nodiscard]] std::vector<RoadSpot> Spots(std::size_t stride) const {
        // The spawn points are in the list whatever the stride, so a place without roads still has
        // spots to test.
        std::vector<RoadSpot> spots = place.spawnPoints;
        for (const Road& road : place.roads) {
            for (std::size_t i = 0; i < road.centerLine.size(); i += stride) spots.push_back(road.centerLine[i]);
        }
        return spots;
    }

    Place place;
};

TEST_P(PlaceTest, CarsHaveGroundUnderThemAndWallsOnBothSides) {
    // Without this, a place with no spots would pass, as the loop below would check nothing.
    ASSERT_GE(Spots(1).size(), 8u);
    for (const auto& [position, rotation] : Spots(1)) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 outward = rotation * kRight * side;
            // The ray starts one unit above the lane, which is why the ground has to be found at a
            // distance of 1, give or take 0.02.
            const Vec3 inLane = position + outward * Road::LaneOffset(1) + kUp;
            const auto ground = Physics::Raycast({inLane, -kUp}, 2);
            // Beside a road the wall must be more than 3 but no more than 4 away from the lane. A
            // place without roads may have its walls much further off.
            const auto wall = Physics::Raycast({inLane, outward}, place.roads.empty() ? 1000 : 4);
            ASSERT_TRUE(ground && wall) << position.x << ", " << position.z;
            ASSERT_NEAR(ground->distance, 1, 0.02f);
            ASSERT_GT(wall->distance, 3);
            ASSERT_EQ(wall->collider->GetObject().tag, "Wall");
        }
    }
}

TEST_P(PlaceTest, RoadsAreLongGentleAndClearOfScenery) {
    for (const Road& road : place.roads) {
        EXPECT_GE(static_cast<float>(road.centerLine.size()) * Road::kPointSpacing, 3000);
        for (std::size_t i = 1; i < road.centerLine.size(); ++i) {
            // The angle between neighbouring points, in radians, is the spacing divided by the
            // radius of the bend. Staying below spacing / 500 therefore keeps bends wider than a
            // radius of 500.
            const float turn = Angle(road.centerLine[i - 1].rotation, road.centerLine[i].rotation) * kDegToRad;
            ASSERT_LT(turn, Road::kPointSpacing / 500);
        }
    }
    for (const auto& [position, rotation] : Spots(1)) {
        const Mat4 toRoad = glm::inverse(Compose(position, rotation));
        // The box moves with the road: 17 wide, 10 along it, and from 0.3 to 4.5 above it, so the
        // road surface itself stays out of it.
        const View roomForLorries(toRoad, glm::ortho(-8.5f, 8.5f, 0.3f, 4.5f, -5.0f, 5.0f), kAllLayers);
        for (const DrawItem& item : Renderer::Gather(roomForLorries)) {
            for (const Vec3 vertex : item.mesh->Data().positions) {
                ASSERT_FALSE(roomForLorries.Sees(item.matrix * Vec4(vertex, 1), 0)) << position.x << ", " << position.z;
            }
        }
    }
}

TEST_P(PlaceTest, SceneryLeavesRoomForCarsInEveryBudget) {
    constexpr FrameCounts kShares[] = {{85, 22'000}, {110, 35'000}, {150, 50'000}};
    Object& camera = Scene::Root().AddChild("Camera").Add<Camera>().GetObject();
    for (int quality = 0; quality < 3; ++quality) {
        Quality::Apply({.quality = quality, .renderScale = 0.1f});
        Step(1, Drawing::Screen);
        FrameCounts most;
        for (const auto& [position, rotation] : Spots(40)) {
            // Looks both ways along the road, since scenery may be heavier in one direction.
            for (const float yaw : {0.0f, 180.0f}) {
                camera.SetPose(position + kUp * 2.0f, rotation * Euler(0, yaw, 0));
                Graphics::Get().DrawFrame();
                // The two maxima are kept apart and may come from different frames, so both limits
                // hold for every frame drawn here.
                most.drawCalls = std::max(most.drawCalls, Graphics::Get().Counts().drawCalls);
                most.triangles = std::max(most.triangles, Graphics::Get().Counts().triangles);
            }
        }
        EXPECT_LE(most.drawCalls, kShares[quality].drawCalls) << "quality " << quality;
        EXPECT_LE(most.triangles, kShares[quality].triangles) << "quality " << quality;
    }
}

INSTANTIATE_TEST_SUITE_P(All, PlaceTest, testing::Values(Place::Name::Coast, Place::Name::Desert, Place::Name::City),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

}  // namespace
}  // namespace oncoming
