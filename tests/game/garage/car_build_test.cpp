/*
 * Builds cars outside the garage and inspects the resulting objects, materials and meshes. The
 * fixture loads a small scene with the data pools, a ground and the livery rig, and its tests
 * place blanks there and wait for each asynchronous assembly before looking at it. Together they
 * cover a look received from a peer, nonsense in such a record, paint and limits for two cars of
 * one model, and the bounds of every kit. The plate test needs no scene, as it draws the bumpers
 * straight into a sketch.
 */
#include "content/cars/car_assets.h"
#include "content/cars/car_meshes.h"
#include "content/cars/car_template.h"
#include "content/cars/livery_rig.h"
#include "content/cars/model/body_kit.h"
#include "content/cars/model/car_design.h"
#include "content/data/game_data.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/game_manager.h"
#include "game/garage/car/vehicle_garage_blank.h"
#include "game/support/game_test.h"
#include "vehicle/car/car_controller.h"

namespace oncoming {
namespace {

/// An empty yard, outside the garage.
class CarBuild : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        Scene::Register("Yard", [](Object& scene) {
            scene.AddChild("Installer").Add<DataPoolInstaller>();
            scene.AddChild("Ground").Add<BoxCollider>(Vec3(100, 1, 100), -kUp * 0.5f);
            AddLiveryRig(scene);
        });
        ASSERT_TRUE(Play("load Yard"));
    }

    static VehicleGarageBlank& Blank(VehicleName name, float x = 0) {
        return Scene::Root().Instantiate(MakeCarTemplate(name), kRight * x, {}).Require<VehicleGarageBlank>();
    }

    // Waits for the build to end and then asks for its result, so a build that failed is not taken
    // for a finished one. On a timeout the ASSERT returns from this helper only, and the calling
    // test goes on with its next line.
    void Finish(const Task<>& build) {
        ASSERT_TRUE(WaitUntil([&] { return !build.IsRunning(); }));
        build.Result();
    }
};

// The place is the square's centre on a livery running from 0 to 1, while stickers are positioned
// from the middle: (0.25, 0.5) becomes (-0.25, 0). On a texture 2048 pixels wide that is x = 512,
// y = 1024, where the pixels are read later.
StickerItem Square(std::int16_t layer, Color color, Vec2 at) {
    return {.index = 4,
            .layer = layer,
            .color = color,
            .position = Vec3(at - 0.5f, 0),
            .scale = Vec3(1),
            .isSticker = true};
}

/// The figures of a number plate are read from the chase camera: the coarse body that takes over there at the lowest
/// quality, and the traffic's near body, carry them on both plates of every model.
TEST(NumberPlates, CarryTheirBandAndFiguresOnTheCoarseBodiesToo) {
    constexpr Color kBand = Color::Hex(0x1C3C8C);
    constexpr float kTrafficNear = 0.34f;
    for (const VehicleName car : EnumValues<VehicleName>()) {
        for (const float fineness : {kCoarseFineness, kTrafficNear}) {
            const BodyShape body(CarDesign::Of(car), fineness);
            for (const auto draw : {DrawFrontBumper, DrawRearBumper}) {
                Sketch sketch;
                draw(body, 0, sketch);
                const MeshData& trim = sketch[Coat::Trim];
                std::vector<Vec3> band;
                for (std::size_t i = 0; i < trim.positions.size(); ++i) {
                    if (trim.colors[i] == kBand) band.push_back(trim.positions[i]);
                }
                // The band is found by its colour alone, so exactly four vertices means one quad
                // and nothing else in the trim sharing that colour. Corners 0 and 2 are taken as
                // opposite, and their average as the band's centre.
                ASSERT_EQ(band.size(), 4u) << NameOf(car) << " at " << fineness;
                // The figures stand on the plate, to the side of its band.
                const Vec3 plate = (band[0] + band[2]) / 2.0f;
                // The index comes from the element's address, so the lambda must take its argument
                // by reference; a copy would lie outside the array.
                const auto strokes = std::ranges::count_if(trim.positions, [&](const Vec3& at) {
                    const std::size_t i = &at - trim.positions.data();
                    return trim.colors[i] == Finishes::kShadow.color && glm::distance(at, plate) < 0.4f;
                });
                // Six figures of two strokes with four vertices each make 48, the least that must
                // lie within 0.4 of the band.
                EXPECT_GE(strokes, 6 * 2 * 4) << NameOf(car) << " at " << fineness << ": six figures of two strokes";
            }
        }
    }
}

TEST_F(CarBuild, SurvivesTheWireAndLeavesThePlayersOwnCarAlone) {
    const VehicleData before = GameData::Get().vehicles.Data.at(VehicleName::R34);
    VehicleData sent = before;
    sent.Fit(ModelDetail::Spoiler, 2);
    sent.currentColor = {1, 0, 0};
    sent.SetPaintType(PaintType::CHROME);
    sent.wheelData.frontCamber = 5;
    // Listed in another order than they are layered.
    sent.stickerSlots[0].stickers = {Square(2, {0, 0, 1}, {0.25f, 0.5f}), Square(1, {0, 1, 0}, {0.26f, 0.5f}),
                                     Square(0, {1, 1, 0}, {0.25f, 0.5f})};

    VehicleGarageBlank& copy = Blank(VehicleName::R34);
    Finish(copy.ResiveAssembleData(AppearanceRecord::Of(sent)));
    // A random assembly asked for after the received one must change nothing: the kit, colour and
    // paint type checked below are still those that were sent.
    copy.CreateRandomAssembly();

    EXPECT_EQ(copy.createdDetail.at(ModelDetail::Spoiler).kitIndex, 2);
    EXPECT_EQ(copy.BodykitMaterial->MainColor(), sent.currentColor);
    EXPECT_THAT(copy.BodykitMaterial->Keywords(), testing::ElementsAre("_PAINT_TYPE_CHROME"));
    const auto& wheels = copy.GetObject().Require<VehicleWheelsInfo>().wheels;
    // One camber of 5 tilts the two wheels of an axle in opposite directions; -5 degrees reads as
    // 355.
    EXPECT_NEAR(wheels[0].collider->GetObject().LocalEulerAngles().z, 355, 0.01f);
    EXPECT_NEAR(wheels[1].collider->GetObject().LocalEulerAngles().z, 5, 0.01f);
    const Picture livery = copy.BodykitMaterial->MainTexture()->Read();
    // All three squares cover this point, and blue shows because it has the highest layer. Drawn
    // in list order, yellow would have ended on top.
    EXPECT_EQ(livery.At(512, 1024), (Pixel{0, 0, 255, 255}));
    // Green's centre lies 0.01 further along, about 20 pixels, so it shows in a narrow strip past
    // the edge that blue and yellow share. Pixel 604 falls inside that strip.
    EXPECT_EQ(livery.At(512 + 92, 1024), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(livery.At(1500, 1024).a, 0);
    EXPECT_EQ(GameData::Get().vehicles.Data.at(VehicleName::R34), before);
}

TEST_F(CarBuild, TakesAPeersNonsenseCalmly) {
    AppearanceRecord record = AppearanceRecord::Of(GameData::Get().vehicles.Data.at(VehicleName::Smart));
    // Two extra pairs go in front, slot 200 with kit 0 and slot 2 with kit 99. Four bytes keep the
    // genuine pairs behind them aligned.
    record.assemblyData.insert(record.assemblyData.begin(), {200, 0, 2, 99});
    // Huge but finite, so unlike a NaN these values are not refused as not being numbers.
    record.wheelData.assign(7, 1e30f);
    record.materialType = "GLOSS\n#error";
    VehicleGarageBlank& copy = Blank(VehicleName::Smart);
    Finish(copy.ResiveAssembleData(record));
    EXPECT_THAT(copy.BodykitMaterial->Keywords(), testing::ElementsAre("_PAINT_TYPE_GLOSS"));
    EXPECT_LT(std::abs(copy.GetObject().Position().y), 2);
}

TEST_F(CarBuild, SetsTheLimitsAndGivesEachCarItsOwnPaint) {
    GameManager::GameRaceMode = RaceMode::freeDrive;
    VehicleGarageBlank& own = Blank(VehicleName::Golf2);
    VehicleGarageBlank& other = Blank(VehicleName::Golf2, 5);
    own.InitDefaultAssembly();
    VehicleData blue = *own.GetMyData();
    blue.currentColor = blue.currentWheelsColor = {0, 0, 1};
    Finish(other.CreateAssembly(blue));

    // The blue data is a copy of the first car's with only its colours changed, so its performance
    // figures hold for that car too. Brake and torque reach the limits doubled, speed as it is.
    const VehicleDataItem performance = blue.GetVehiclePerformance();
    const PerformanceLimits limits = own.GetObject().Require<CarController>().limits;
    EXPECT_EQ(limits.speed, performance.speed);
    EXPECT_EQ(limits.brake, 2 * performance.brake);
    EXPECT_EQ(limits.torque, 2 * performance.torque);
    // The second car was painted blue after the first was built. Had the two shared a material,
    // the first would have turned blue as well.
    EXPECT_EQ(own.BodykitMaterial->MainColor(), own.GetMyData()->currentColor);
    EXPECT_EQ(own.diskMaterial->MainColor(), own.GetMyData()->currentWheelsColor);

    for (const VehicleGarageBlank* car : {&own, &other}) {
        const std::vector<MeshRenderer*> parts = car->GetObject().GetAllInChildren<MeshRenderer>();
        ASSERT_FALSE(parts.empty());
        for (const MeshRenderer* part : parts) {
            EXPECT_EQ(part->lightAnchor.Get(), &car->GetObject()) << part->GetObject().name << " is lit on its own";
        }
    }
}

TEST_F(CarBuild, EveryPackFitsEveryModel) {
    for (const VehicleName name : EnumValues<VehicleName>()) {
        const VehicleArtData art = MakeCarArtData(name);
        const Vec3 size = CarDesign::Of(name).size;
        for (const auto& [slot, choices] : art.models) {
            EXPECT_GE(choices.kit.size(), slot == ModelDetail::Disks ? 8u : 3u);
            for (const Pack& pack : choices.kit) {
                SCOPED_TRACE(fmt::format("{} {} {}", name, slot, &pack - choices.kit.data()));
                Object& piece = Scene::Root().Instantiate(pack.pack.at(0));
                // Without a renderer the loop below would check nothing and the piece would pass.
                ASSERT_TRUE(piece.GetInChildren<MeshRenderer>());
                for (const MeshRenderer* renderer : piece.GetAllInChildren<MeshRenderer>()) {
                    const MeshData& mesh = renderer->mesh->Data();
                    // Pieces may stand out from the body a little, by 0.15 at each side, 0.3 above
                    // and 0.4 at either end. All but the disks must also stay more than 0.04 above
                    // the ground.
                    EXPECT_TRUE(std::ranges::all_of(mesh.positions, [&](Vec3 p) {
                        return std::abs(p.x) < size.x / 2 + 0.15f && p.y < size.y + 0.3f &&
                               std::abs(p.z) < size.z / 2 + 0.4f && (slot == ModelDetail::Disks || p.y > 0.04f);
                    }));
                    // Only pieces on this layer must keep their texture coordinates within 0 to 1.
                    if (renderer->GetObject().Layer() != Layers::Dravo) continue;
                    EXPECT_TRUE(
                        std::ranges::all_of(mesh.uv, [](Vec2 uv) { return Rect{{0, 0}, {1, 1}}.Contains(uv); }));
                }
                piece.Destroy();
            }
        }
        Wait(0.01f);
    }
}

}  // namespace
}  // namespace oncoming
