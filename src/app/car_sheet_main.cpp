// Photographs the cars in the showroom, one to a tile, for docs/images and for judging a change to the generator.
#include <CLI/CLI.hpp>

#include "app/playtest/scripted_game.h"
#include "content/cars/model/body_kit.h"
#include "content/data/game_data.h"
#include "content/worlds/menu/showroom.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "game/garage/car/load_manager.h"
#include "game/garage/car/vehicle_garage_blank.h"
#include "vehicle/vehicle_settings.h"

namespace oncoming {
namespace {

// Each default here is also the command line's default, because main binds its options straight to
// these fields. An empty `cars` stands for every model, and an empty `pack` leaves each car the
// kit its data gives it.
struct SheetOptions {
    std::string file = "docs/images/cars.png";
    std::vector<std::string> cars;
    std::vector<float> yaws{35};
    std::optional<int> pack;
    bool everyPaint = false;
    int columns = 5;
    int tileWidth = 480;
};

constexpr char kStudioScene[] = "Studio";

void BuildStudio(Object& scene) {
    scene.AddChild("Installer").Add<DataPoolInstaller>();
    BuildShowroom(scene.AddChild("Showroom"));
    scene.AddChild("Camera").Add<Camera>().fieldOfView = 19;
}

// The data comes by value because the coroutine is suspended several times: its frame holds a copy
// that lasts until the end, and that can lose its stickers without changing the list of subjects.
Task<Ref<Object>> PutOnStage(VehicleData data) {
    Object& car = Scene::Root().Instantiate(*co_await LoadManager::LoadVehicleBlank(data.vehicleDataKey));
    VehicleSettings::onDisplay = true;
    data.stickerSlots.clear();
    co_await car.Require<VehicleGarageBlank>().CreateAssembly(data);
    co_await Delay(0.5);
    co_return car;
}

std::vector<VehicleData> Subjects(const SheetOptions& options) {
    std::vector<VehicleData> subjects;
    // Each entry is copied out of the table, so fitting a pack changes the picture and not the
    // game's data.
    for (auto [name, data] : GameData::Get().vehicles.Data) {
        if (!options.cars.empty() && !std::ranges::count(options.cars, NameOf(name))) continue;
        for (const KitSlot& slot : KitSlots()) {
            if (options.pack) data.Fit(slot.slot, *options.pack);
        }
        // Exactly one of the two pushes applies to a car. With 3 cars and 4 paint types the list
        // holds 3 subjects, or 12 with everyPaint.
        if (!options.everyPaint) subjects.push_back(data);
        for (const PaintType paint : EnumValues<PaintType>()) {
            if (options.everyPaint) subjects.emplace_back(data).SetPaintType(paint);
        }
    }
    return subjects;
}

void MakeSheet(const SheetOptions& options) {
    // Tiles are 16:9 and rounded down, so a width of 480 gives a height of 270. The game draws at
    // twice that, 960 by 540, and shrinking each shot smooths its edges.
    const Size2 tile{options.tileWidth, options.tileWidth * 9 / 16};
    ScriptedGame game(
        {.dataFolder = std::filesystem::temp_directory_path() / "oncoming-car-sheet", .screenSize = tile * 2});
    // Steps the game while the task runs, for 60 seconds at most, and hands over its result. Tasks
    // given to it may wait on loading or on game time, which needs the game to move.
    const auto finish = [&](const auto& task) {
        (void)game.WaitUntil([&] { return !task.IsRunning(); }, 60);
        return task.Result();
    };
    game.Wait(2);
    Scene::Register(kStudioScene, BuildStudio);
    finish(Scene::Load(kStudioScene));
    for (Canvas* canvas : Canvas::All()) canvas->SetEnabled(false);

    const std::vector<VehicleData> subjects = Subjects(options);
    // Rounds up, so that a row begun is a row counted: 7 cars from 2 sides in 5 columns make (14 +
    // 4) / 5 = 3 rows.
    const int rows = (static_cast<int>(subjects.size() * options.yaws.size()) + options.columns - 1) / options.columns;
    Picture sheet(tile * Size2(options.columns, rows), kBlack);
    for (int index = 0; const VehicleData& subject : subjects) {
        const Ref<Object> car = finish(PutOnStage(subject));
        for (const float yaw : options.yaws) {
            Object& camera = Camera::Main()->GetObject();
            camera.SetPosition(Euler(-10, -yaw, 0) * kForward * 10.8f + kUp * 0.6f);
            camera.LookAt(kUp * 0.7f);
            // Rows are numbered from the bottom, and the first picture belongs at the top. In 5
            // columns and 3 rows, index 7 lands in column 2, row 3 - 1 - 1 = 1.
            const Size2 cell{index % options.columns, rows - 1 - index / options.columns};
            sheet.Paste(game.GetEngine().Screenshot().Resized(tile), cell * tile);
            ++index;
        }
        car->Destroy();
        game.Step();
    }
    sheet.SavePng(options.file);
}

}  // namespace
}  // namespace oncoming

int main(int argc, char** argv) try {
    oncoming::SheetOptions options;
    CLI::App app("Makes a contact sheet of the cars.");
    // Must come before the options are added, since each copies these defaults when it is made.
    // The comma lets `--yaws 35,215` ask for two views.
    app.option_defaults()->delimiter(',')->always_capture_default();
    app.add_option("--out", options.file, "The PNG file");
    app.add_option("--cars", options.cars, "Only these models");
    app.add_option("--yaws", options.yaws, "The views, in degrees from the front");
    app.add_option("--pack", options.pack, "Fit this pack in every slot");
    app.add_flag("--paints", options.everyPaint, "Show each car in every paint type");
    // MakeSheet divides by this number, so zero must be turned away here.
    app.add_option("--columns", options.columns)->check(CLI::PositiveNumber);
    app.add_option("--tile", options.tileWidth, "A tile's width in pixels")->check(CLI::Range(64, 2048));
    CLI11_PARSE(app, argc, argv);
    oncoming::MakeSheet(options);
    return 0;
} catch (const std::exception& error) {
    oncoming::Log::Error("{}", error.what());
    return 1;
}
