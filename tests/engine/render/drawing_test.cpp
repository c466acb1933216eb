/*
 * Builds small scenes, runs frames and checks pixels read back or counts of draw calls and
 * triangles. The fixture sets the global post-processing and quality first, so a test starts from
 * the same plain picture whatever ran before it. SeenAt ties the camera's arithmetic to the drawn
 * image, while tests of filmed textures read the camera's target instead. Tests that count take a
 * baseline and look at the difference.
 */
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_processing.h"
#include "engine/render/quality.h"
#include "engine/render/scatter_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "support/scratch_folder.h"

namespace oncoming {
namespace {

constexpr Color kRed{1, 0, 0};

class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        PostProcessing::Current() = {.bloom = {false}, .vignette = {false}};
        Quality::Apply({});
        camera.GetObject().SetPosition({0, 6, -10});
        camera.GetObject().LookAt({});
    }

    MeshRenderer& AddBox(Vec3 center, Vec3 size, MaterialPtr material) {
        return AddMesh(Scene::Root(), "Box", MakeMesh(MeshBuilder().Box(center, size).Take()), std::move(material));
    }

    // Takes a new screenshot on every call, so changes made just before are in it. The point must
    // be in view, as its screen position is used as an index.
    Pixel SeenAt(Vec3 world) {
        const Vec3 screen = camera.WorldToScreenPoint(world);
        return engine.Screenshot().At(Truncate(screen.x), Truncate(screen.y));
    }

    /// The camera films the square of side 1 round the origin, head on, into a texture of `size`.
    void FilmSquare(Size2 size) {
        // From z = -1 an identity rotation looks along +z at the origin. The orthographic size is
        // half the height, so in a 16 pixel texture one unit is 16 pixels and the origin lies at
        // pixel 8.
        camera.GetObject().SetPose({0, 0, -1}, {});
        camera.orthographic = true;
        camera.orthographicSize = 0.5f;
        camera.backgroundColor = kClear;
        camera.targetTexture = std::make_shared<RenderTexture>(size, RenderTexture::Depth::None);
    }

    /// Its bottom left corner at the origin, 0.5 wide.
    static SpriteRenderer& AddSticker(Sprite sprite) {
        auto& sticker = Scene::Root().AddChild("Sticker").Add<SpriteRenderer>();
        sticker.sprite = std::move(sprite);
        sticker.sprite.pivot = {};
        return sticker;
    }

    Camera& camera = Scene::Root().AddChild("Camera").Add<Camera>();
};

// Needs two engines in turn, so it makes its own. Lifetimes from 0.1 to 2 seconds let particles
// die at different frames, so the counts over one second would differ if the random numbers did.
TEST(ParticleRuns, EachRunThrowsTheSameParticles) {
    const ScratchFolder folder;
    const auto livingEachFrame = [&] {
        Engine engine(TestOptions(folder.Path()));
        auto& smoke = Scene::Root().AddChild("Smoke").Add<ParticleSystem>();
        smoke.settings.lifetime = {0.1f, 2};
        smoke.Stop();
        smoke.Emit(100);
        std::vector<int> living;
        for (int frame = 0; frame < 60; ++frame) {
            engine.Frame(1.0f / 60, Drawing::Skip);
            living.push_back(smoke.ParticleCount());
        }
        return living;
    };
    EXPECT_EQ(livingEachFrame(), livingEachFrame());
}

TEST_F(DrawingTest, ThingsAppearWhereTheCameraSaysAndRaysLeadBackToThem) {
    const Vec3 spot{3, 1, 2};
    MeshRenderer& box = AddBox(spot, Vec3(0.3f), Material::Unlit(kRed, nullptr, Blend::Opaque));
    // Projection, drawing and rays must all allow for the shifted lens, or the pixel or the ray
    // misses this small box.
    camera.lensShift = {0.1f, -0.05f};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        EXPECT_EQ(SeenAt(spot), Pixel::From(kRed));
        // Walks along the ray as far as the spot is from its origin, which ends at the spot if the
        // ray passes through it.
        const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(spot));
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, spot)), spot), 0.01f);
    }
    box.GetObject().SetLayer(Layers::Studio);
    EXPECT_EQ(SeenAt(spot), Pixel::From(kBlack));
}

TEST_F(DrawingTest, OnlyTheHighestQualityHasSunShadows) {
    // Sunlight travels along (1, -1, 0), so the box at (-2, 2, 0) shades the ground round the
    // origin, from about x = -1 to 1, while (3, 0, 0) stays lit. The ground is one grey, so the
    // gap in green is the shadow.
    Scene::Root().AddChild("Air").Add<Atmosphere>().lighting = {.toSun = {-1, 1, 0}, .shadowReach = 40};
    AddBox({0, -0.5f, 0}, {30, 1, 30}, Material::Matte(Color::Hex(0x808080)));
    AddBox({-2, 2, 0}, Vec3(1), Material::Lit(kRed)).shadows = ShadowCasting::On;
    EXPECT_LT(SeenAt({}).g, SeenAt({3, 0, 0}).g - 30);
    Quality::Apply({.quality = 0});
    EXPECT_NEAR(SeenAt({}).g, SeenAt({3, 0, 0}).g, 2);
}

TEST_F(DrawingTest, ALightAnchorDecidesWhetherShadowsReachAThing) {
    Scene::Root().AddChild("Air").Add<Atmosphere>().lighting = {.toSun = {-1, 1, 0}, .shadowReach = 40};
    MeshRenderer& ground = AddBox({0, -0.5f, 0}, {30, 1, 30}, Material::Matte(Color::Hex(0x808080)));
    AddBox({-2, 2, 0}, Vec3(1), Material::Lit(kRed)).shadows = ShadowCasting::On;
    Object& far = Scene::Root().AddChild("Far");
    far.SetPosition({0, 0, 200});
    // The ground stays where it is and the anchor alone decides. From the camera at z = -10, an
    // anchor at z = 200 is some 210 away, past the reach of 40; at z = 5 it is about 16 away.
    ground.lightAnchor = far;
    EXPECT_NEAR(SeenAt({}).g, SeenAt({3, 0, 0}).g, 2) << "lit as its anchor is, out of the shadows' reach";
    far.SetPosition({0, 0, 5});
    EXPECT_LT(SeenAt({}).g, SeenAt({3, 0, 0}).g - 30);
}

TEST_F(DrawingTest, CopiesShareACallAndAreCulledAndSimplifiedOneByOne) {
    Step(1, Drawing::Screen);
    const FrameCounts empty = Graphics::Get().Counts();
    auto& boxes = Scene::Root().AddChild("Boxes").Add<ScatterRenderer>(MakeMesh(MeshBuilder().Box({}, Vec3(1)).Take()),
                                                                       Material::Matte());
    boxes.simpler = {{40, MakeMesh(MeshBuilder().Panel({}, Vec2(1)).Take())}, {80, nullptr}};
    // Seen from (0, 6, -10), z = -50 is behind the camera; 0, 2 and 4 are 12 to 15 away and stay
    // boxes; 50 is about 60 away and becomes a panel; 100 is past 80, where the null mesh draws
    // nothing. Boxes take one call and the panel another.
    for (const float z : {-50.0f, 0.0f, 2.0f, 4.0f, 50.0f, 100.0f}) boxes.placements.push_back({Compose({0, 0, z})});
    // The first frame after something new can hold extra calls that make it ready to draw, so the
    // counts are read after a second one.
    Step(2, Drawing::Screen);
    EXPECT_EQ(Graphics::Get().Counts().drawCalls - empty.drawCalls, 2);
    EXPECT_EQ(Graphics::Get().Counts().triangles - empty.triangles, 3 * 12 + 2);
}

TEST_F(DrawingTest, OnlyInstancedCopiesShareACallAndEachKeepsItsTint) {
    Step(1, Drawing::Screen);
    const int empty = Graphics::Get().Counts().drawCalls;
    const MeshPtr mesh = MakeMesh(MeshBuilder().Box({}, Vec3(1)).Take());
    const MaterialPtr material = Material::Unlit(kWhite, nullptr, Blend::Opaque);
    std::vector<MeshRenderer*> boxes;
    for (int i = 0; i < 4; ++i) {
        boxes.push_back(&AddMesh(Scene::Root(), "Box", mesh, material));
        boxes.back()->GetObject().SetPosition({i * 2.0f - 3, 0, 0});
        boxes.back()->tint = i % 2 == 0 ? kRed : Color{0, 1, 0};
    }
    const auto drawCalls = [&] {
        Step(2, Drawing::Screen);
        return Graphics::Get().Counts().drawCalls - empty;
    };
    EXPECT_EQ(drawCalls(), 1);
    // Two boxes now take a call each and the other two still share one: 2 + 1 = 3.
    boxes[0]->instanced = false;
    boxes[1]->instanced = false;
    EXPECT_EQ(drawCalls(), 3);
    for (const MeshRenderer* box : boxes) EXPECT_EQ(SeenAt(box->GetObject().Position()), Pixel::From(box->tint));
}

TEST_F(DrawingTest, NewThingsAreMadeReadyToDrawOnceForEachWayOfDrawingThem) {
    const MeshPtr mesh = MakeMesh(MeshBuilder().Box({}, Vec3(1)).Take());
    // Behind the camera nothing is drawn for the picture, so calls above the baseline come from
    // making things ready. A clone for each thing shows that a new material object alone is no new
    // way of drawing.
    const auto addUnseen = [&](const MaterialPtr& kind, int copies) {
        for (int i = 0; i < copies; ++i)
            AddMesh(Scene::Root(), "Behind", mesh, kind->Clone()).GetObject().SetPosition({0, 0, -50});
    };
    const auto drawCalls = [this] {
        Step(1, Drawing::Screen);
        return Graphics::Get().Counts().drawCalls;
    };
    const int empty = drawCalls();
    const struct {
        const char* what;
        MaterialPtr kind;
        int copies;
        bool newWay;
    } cases[] = {
        {"a matte thing", Material::Matte(), 1, true},
        {"many more, each with its own copy of the material", Material::Matte(), 12, false},
        {"a glowing thing", Material::Unlit(kRed, nullptr, Blend::Additive), 1, true},
        {"many more of those", Material::Unlit(kRed, nullptr, Blend::Additive), 12, false},
    };
    // The order of cases matters, as things pile up: the 12 copies cost nothing because the single
    // one before them was drawn in the same way.
    for (const auto& [what, kind, copies, newWay] : cases) {
        addUnseen(kind, copies);
        const int first = drawCalls() - empty;
        EXPECT_EQ(first > 0, newWay) << what << ": " << first;
        EXPECT_EQ(drawCalls(), empty) << what << ": nothing in view is drawn";
    }
}

TEST_F(DrawingTest, ALevelForTheLowestQualityTakesOverThereAtAnyDistanceAndACameraCanKeepDetailFarther) {
    MeshRenderer& box = AddBox({}, Vec3(1), Material::Matte());
    const MeshPtr panel = MakeMesh(MeshBuilder().Panel({}, Vec2(1)).Take());
    box.simpler = {{.from = 60, .mesh = panel, .everywhereBelowQuality = 1}, {.from = 60, .mesh = nullptr}};
    const auto drawn = [&](int quality, float z) {
        Quality::Apply({.quality = quality});
        box.GetObject().SetLocalPosition({0, 0, z});
        // Draws with and without the box so that other triangles cancel out. Each call sets the
        // flag and steps a frame itself, so either may be evaluated first.
        const auto triangles = [&](bool shown) {
            box.SetEnabled(shown);
            Step(1, Drawing::Screen);
            return Graphics::Get().Counts().triangles;
        };
        return triangles(true) - triangles(false);
    };
    Step(1, Drawing::Screen);
    EXPECT_EQ(drawn(2, 0), 12);
    EXPECT_EQ(drawn(0, 0), 2);
    // At z = 30 the box is about 40 away, short of 60. Quality 2 draws it whole, but at quality 0
    // the empty level begins nearer and has taken over; a detailReach of 3 pushes it out again and
    // the panel returns.
    EXPECT_EQ(drawn(0, 30), 0);
    EXPECT_EQ(drawn(2, 30), 12);
    camera.detailReach = 3;
    EXPECT_EQ(drawn(0, 30), 2);
}

TEST_F(DrawingTest, AFilmedTextureIsUpToDateWhenReadThoughFramesWereSkipped) {
    FilmSquare(Size2(16));
    SpriteRenderer& sticker = AddSticker(Sprite(Picture({50, 50}, kRed.WithAlpha(0.5f))));
    Step();
    // The sticker covers pixels 8 to 15 both ways, so (12, 12) is on it and (12, 4) below it. Half
    // alpha reads as 128 while red stays 255, not darkened by its transparency.
    EXPECT_EQ(camera.targetTexture->Read().At(12, 12), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(camera.targetTexture->Read().At(12, 4).a, 0);

    // From here a step alone films nothing new: the texture turns white, yet the film keeps its
    // red, whose green is 0, until RequestRender.
    camera.onDemand = true;
    sticker.sprite.texture->Update(Picture({50, 50}, kWhite));
    Step();
    EXPECT_EQ(camera.targetTexture->Read().At(12, 12).g, 0);
    camera.RequestRender();
    Step();
    EXPECT_EQ(camera.targetTexture->Read().At(12, 12), Pixel::From(kWhite));
}

TEST_F(DrawingTest, ATextureOfOneColourIsDrawnReadAndPatchedAsAWhole) {
    FilmSquare(Size2(16));
    SpriteRenderer& sticker = AddSticker(Sprite(MakeTexture(Picture({50, 50}, kRed), {.readable = false})));
    const Texture& texture = *sticker.sprite.texture;
    Step();
    for (const int x : {9, 14}) EXPECT_EQ(camera.targetTexture->Read().At(x, 12), Pixel::From(kRed));
    EXPECT_EQ(texture.Size(), Size2(50));
    EXPECT_EQ(texture.Read().Size(), Size2(50)) << "it is read whole though the device has one pixel";

    // A patch of half the width ends the single colour. Columns 8 to 11 of the film turn white,
    // and 12 to 15 stay red only if the old colour is carried over into the rest.
    sticker.sprite.texture->Update(Picture({25, 50}, kWhite));
    Step();
    EXPECT_EQ(camera.targetTexture->Read().At(9, 12), Pixel::From(kWhite));
    EXPECT_EQ(camera.targetTexture->Read().At(14, 12), Pixel::From(kRed));
    EXPECT_TRUE(texture.Read().Empty()) << "once whole on the device, an unreadable texture keeps no picture";
}

TEST_F(DrawingTest, ACopyOfAFilmedTextureHoldsWhatItWasFilmedWith) {
    FilmSquare(Size2(16, 160));
    const auto sameAsFilmed = [&](const Texture& copy) {
        return copy.Size() == camera.targetTexture->Size() &&
               std::ranges::equal(copy.Read().Pixels(), camera.targetTexture->Read().Pixels());
    };
    Step();
    // Taken before the sticker exists; the last two checks show that later filming leaves this
    // copy alone.
    const TexturePtr blank = camera.targetTexture->Copy();
    EXPECT_TRUE(sameAsFilmed(*blank));

    AddSticker(Sprite(Picture({50, 50}, kRed)));
    Step();
    const TexturePtr filmed = camera.targetTexture->Copy();
    EXPECT_TRUE(sameAsFilmed(*filmed));
    EXPECT_FALSE(sameAsFilmed(*blank));
    EXPECT_TRUE(std::ranges::all_of(blank->Read().Pixels(), [](Pixel pixel) { return pixel.a == 0; }));
}

TEST_F(DrawingTest, TheOverlayIsClippedAndStaysSharpAtALowRenderScale) {
    Quality::Apply({.renderScale = 0.4f});
    Overlay::drawing.AddListener(&camera, [](Overlay& overlay) {
        // A radius of 50 makes the 100 by 100 clip a circle round (151, 50), and the quad ends at
        // x = 151, so the circle's left half remains. At a scale of 0.4 a scene pixel spans 2.5
        // screen pixels, yet x = 150 must be fully on and x = 151 fully off.
        overlay.AddQuad({.clip = Rect{{101, 0}, {201, 100}}, .clipRadius = 50},
                        {{{{0, 0}}, {{0, 100}}, {{151, 100}}, {{151, 0}}}});
    });
    const Picture screen = engine.Screenshot();
    EXPECT_EQ(screen.At(150, 50).r, 255);
    // Past the quad's edge, left of the clip, and in the clip's corner: (105, 5) is about 64 from
    // the centre, beyond the radius.
    for (const Size2 outside : {Size2(151, 50), {100, 50}, {105, 5}}) EXPECT_EQ(screen.At(outside.x, outside.y).r, 0);
}

}  // namespace
}  // namespace oncoming
