#include <gmock/gmock.h>

#include "content/screens/kit/kit.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/quality.h"
#include "engine/render/scatter_renderer.h"
#include "game/core/settings/game_settings.h"
#include "game/livery/tools/body_paint_picker.h"
#include "game/race/race_fixture.h"
#include "game/race/traffic/traffic_vehicle_ai_controller.h"
#include "game/tools/enable_gpu_instance.h"
#include "game/tools/open_multiple_links.h"
#include "game/tools/picture_tools.h"
#include "game/tools/profiling_tools.h"
#include "game/tools/test_connect.h"
#include "game/ui/shell/cursor_controller.h"
#include "game/ui/shell/dont_destroy_canvas.h"
#include "game/ui/shell/tab_group.h"
#include "game/ui/shell/ui_links_library.h"
#include "support/server_process.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/controls/on_screen_controls.h"

namespace oncoming {
namespace {

class Tools : public RaceTest {
protected:
    /// Over the menu.
    Object& Show(const Piece& piece) {
        Object& object = piece.AddTo(AddScreenCanvas(Scene::Root(), "Tools", 50));
        Wait(0.1f);
        return object;
    }

    /// That share of the widget, in a script's coordinates.
    static std::string At(const Object& widget, Vec2 share) {
        const Rect bounds = widget.Require<Widget>().WorldBounds();
        const Vec2 point = bounds.min + bounds.Size() * share;
        return fmt::format("{} {}", RoundToInt(point.x), Screen::size.y - RoundToInt(point.y));
    }
};

TEST_F(Tools, ATabShowsItsPageAloneAndTheCursorFollowsThePointer) {
    StartGame();
    auto& group = Scene::Root().AddChild("Tabs").Add<TabGroup>();
    std::vector<Ref<Image>> tabs;
    Ref<Object> cursor;
    const auto tab = [&](int index) {
        return Block(kWhite).Size(100).Into(tabs).With<TabButton>([&group, index](TabButton& button) {
            button.tabGroup = group;
            button.pressTabAtAwake = index == 0;
        });
    };
    const auto page = [&](int index) {
        return Body().Literal(fmt::format("Page {}", index)).Into(group.objectsToSwap);
    };
    Show(Overlap(Column(Row(Times(3, tab)), Times(3, page)).At(Corner::Middle),
                 Overlap().Size(8).At(Corner::TopLeft).With<CursorController>().Into(cursor)));
    EXPECT_TRUE(Shows("Page 0") && !Shows("Page 2"));

    ASSERT_TRUE(Play("tap " + At(tabs[2]->GetObject(), Vec2(0.5f)) + "\nwait 0.1"));
    EXPECT_TRUE(Shows("Page 2") && !Shows("Page 0") && !Shows("Page 1"));
    EXPECT_EQ(tabs[0]->color, kWhite);
    EXPECT_EQ(tabs[2]->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_LT(glm::distance(cursor->Position(), tabs[2]->GetObject().Position()), 2);
}

TEST_F(Tools, ThePaintPickerFollowsItsStripAndItsSquare) {
    StartGame();
    const auto knobbed = [](const char* name, float width) {
        return Block(kWhite).Holding({Block(kWhite).Named("Knob").Size(8)}).Named(name).Size(width, 300);
    };
    Object& object = Show(Row(knobbed("SaturationValue", 300), knobbed("Hue", 40),
                              Block(kWhite).Named("Result").Size(40), Body().Named("HEX CODE").Width(200))
                              .At(Corner::Middle)
                              .With<BodyPaintPicker>());
    auto& picker = object.Require<BodyPaintPicker>();
    EXPECT_NEAR(picker.GetColor().g, 0.9f, 1e-4f);
    picker.Setup({1, 0, 1});
    EXPECT_TRUE(Shows("FF00FFFF"));

    Color told;
    picker.SetOnValueChangeCallback([&](Color color) { told = color; });
    ASSERT_TRUE(Play("tap " + At(*object.Find("Hue"), {0.5f, 4 / 6.0f}) + "\nwait 0.1"));
    EXPECT_NEAR(told.r, 0, 0.03f);
    EXPECT_NEAR(told.b, 1, 0.03f);
    const Object& square = *object.Find("SaturationValue");
    ASSERT_TRUE(Play(fmt::format("drag {} {}\nwait 0.1", At(square, Vec2(0.5f)), At(square, {0.5f, -0.2f}))));
    EXPECT_NEAR(told.b, 0.1f, 1e-4f) << "a drag past the edge stops at the dark grey";
}

TEST_F(Tools, OpponentsAndRimsArePhotographedToFiles) {
    StartGame();
    auto& maker = *Scene::Find<ScreenshotMaker>();
    const std::filesystem::path pictures = maker.pathForScreenshotsOfChangedCars;
    const VehicleData car = GameManager::instance->vehiclePool->Data.begin()->second;
    GameSettings::instance->SetRenderScale(0);

    maker.GetObject().Add<ScreenshotCreator>().enemyDatabase["Rita"].vehicleData = car;
    auto& tester = maker.GetObject().Add<ScreenshotTester>();
    tester.name = "Milo";
    tester.vehicleData = car;
    tester.screenshotMaker = maker;
    tester.ScreenShot();
    ASSERT_TRUE(WaitUntil([&] { return tester.enemyPhotoData.contains("Milo") && exists(pictures / "Rita.png"); }));
    EXPECT_TRUE(tester.currentSprite);
    EXPECT_TRUE(maker.changeVehicleManager->createdVehicle->IsLive());
    EXPECT_EQ(GameSettings::instance->renderScaleIndex, 0);

    auto& rimMaker = maker.GetObject().Add<DetailScreenshotMaker>();
    rimMaker.rims = {Scene::Root().AddChild("First"), Scene::Root().AddChild("Second")};
    rimMaker.camera = maker.camera;
    rimMaker.filePath = pictures / "rims";
    rimMaker.ScreenshotStart();
    ASSERT_TRUE(WaitUntil([&] { return !rimMaker.rims[1]->ActiveInHierarchy(); }));
    EXPECT_TRUE(exists(pictures / "rims/RimIcon_0.png") && exists(pictures / "rims/RimIcon_1.png"));
}

TEST_F(Tools, TheProfilingSwitchesTakeARaceApart) {
    StartRace();
    ASSERT_TRUE(UILinksLibrary::Instance && Scene::Find<OnScreenControls>()->joystick);
    EXPECT_EQ(UILinksLibrary::Instance->horizontalJoystick.Get(), Scene::Find<OnScreenControls>()->joystick.Get())
        << "the race's widgets are those that are looked up";
    Object& tools = Scene::Root().AddChild("Tools");
    tools.Add<SetUltra>();
    ASSERT_TRUE(Play("key U down\nwait 0.1"));
    EXPECT_EQ(Quality::Settings().quality, 3);

    auto& buttons = tools.Add<OptimizationButtons>();
    buttons.DisableCarControllers();
    EXPECT_FALSE(Bot().GetObject().Require<CarController>().IsLive());
    buttons.DisableCanvasRace();
    buttons.DisableDontDestroyCanvas();
    buttons.DisableCars();
    Wait(0.5f);
    EXPECT_FALSE(Shows("km/h"));
    EXPECT_FALSE(Player().IsLive() || Bot().IsLive() || DontDestroyCanvas::instance->IsLive());
}

TEST_F(Tools, ALinkOutsideTheListIsRefused) {
    StartGame();
    auto& links = Scene::Root().AddChild("Links").Add<OpenMultipleLinks>();
    links.URLs = {"https://example.org"};
    for (const int index : {-1, 1}) links.OpenURL(index);
    expectedErrors = 2;
}

TEST_F(Tools, TheConnectionTestTellsHowItsConnectionGoesAndWhyItEnds) {
    ServerProcess server;
    // On a server of its own, the game also runs in real time, as the connection does.
    UseServer(server.Address().Text());
    StartGame();
    // The menu starts again after each disconnection, and the tester with it.
    const auto connect = [&] {
        Wait(1);
        Scene::Root().AddChild("Connection").Add<TestConnect>();
        return WaitUntil(Network::IsConnected, 1);
    };
    const auto ended = [&] { return WaitUntil([] { return !Network::IsConnected(); }, 60); };
    const auto logged = [](const std::string& log, const std::vector<std::string>& lines) {
        std::size_t from = 0;
        for (const std::string& line : lines) {
            from = log.find(line + "\n", from);
            if (from == std::string::npos) return testing::AssertionFailure() << "no " << line << " in\n" << log;
        }
        return testing::AssertionSuccess();
    };

    testing::internal::CaptureStderr();
    ASSERT_TRUE(connect());
    ASSERT_TRUE(WaitUntil([] { return Network::Client().IsReady(); }, 60));
    EXPECT_EQ(Network::Client().gameVersion, "0.0.1");
    Network::Disconnect();
    EXPECT_EQ(Network::Client().LastDisconnectCause(), DisconnectCause::ClientRequest);
    // A server that shuts down says so; one that dies falls silent.
    for (const int stop : {ChildProcess::kTerminate, ChildProcess::kKill}) {
        if (stop == ChildProcess::kKill) server.Start();
        ASSERT_TRUE(connect());
        ASSERT_TRUE(WaitUntil([] { return Network::Client().IsReady(); }, 60));
        server.Stop(stop);
        ASSERT_TRUE(ended());
    }
    ASSERT_TRUE(connect());
    ASSERT_TRUE(ended());
    EXPECT_TRUE(logged(testing::internal::GetCapturedStderr(),
                       {"Contecting corvane", "Contected", "Disconected ClientRequest", "Contecting corvane",
                        "Contected", "Disconected ServerGone", "Contecting corvane", "Contected", "Disconected Timeout",
                        "Contecting corvane", "Disconected ServerUnreachable"}));
    EXPECT_EQ(Network::Client().LastDisconnectCause(), DisconnectCause::ServerUnreachable);
}

TEST_F(Tools, RepeatedMeshesAreSetForInstancingAndShareACallWithNothingOfTheirOwn) {
    StartRace();
    const std::vector<ScatterRenderer*> repeated = Scene::FindAll<ScatterRenderer>();
    EXPECT_FALSE(repeated.empty());
    for (const ScatterRenderer* renderer : repeated) EXPECT_TRUE(renderer->GetObject().Get<EnableGPUInstance>());

    // The traffic, which drives on between two counts, is put away, so that only the copies make a difference.
    for (TrafficVehicleAIController* car : Scene::FindAll<TrafficVehicleAIController>())
        car->GetObject().SetActive(false);
    const Object& eye = Camera::Main()->GetObject();
    const auto drawCalls = [&] {
        for (int frame = 0; frame < 2; ++frame) playtest->GetGame().Step(Drawing::Screen);
        return Graphics::Get().Counts().drawCalls;
    };
    const int before = drawCalls();
    const MeshPtr mesh = MakeMesh(MeshBuilder().Box({}, Vec3(0.05f)).Take());
    const MaterialPtr material = Material::Matte();
    std::vector<Ref<MeshRenderer>> copies;
    for (int i = 0; i < 10; ++i) {
        MeshRenderer& copy = AddMesh(Scene::Root(), "Copy", mesh, material);
        copy.GetObject().SetPosition(eye.Position() + eye.Forward() + eye.Right() * (i * 0.02f - 0.1f));
        copy.instanced = false;
        copy.tint = Color{1, 0, 0};
        copies.emplace_back(copy);
    }
    EXPECT_EQ(drawCalls() - before, 10);
    for (const Ref<MeshRenderer>& copy : copies) copy->GetObject().Add<EnableGPUInstance>();
    EXPECT_EQ(drawCalls() - before, 1);
    for (const Ref<MeshRenderer>& copy : copies) EXPECT_TRUE(copy->instanced && copy->HasEmptyPropertyBlock());

    Scene::Root().AddChild("Bare").Add<EnableGPUInstance>();
}

}  // namespace
}  // namespace oncoming
