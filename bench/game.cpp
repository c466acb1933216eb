// Times the whole game at 1280 x 720 in the first campaign race. One scenario a run, since the game starts once a
// process.
#include <sstream>

#include <sys/resource.h>

#include "app/playtest/autopilot.h"
#include "app/playtest/frame_meter.h"
#include "app/playtest/playtest.h"
#include "content/cars/car_assets.h"
#include "content/cars/car_template.h"
#include "content/data/game_data.h"
#include "engine/widgets/inspection.h"
#include "game/core/player/data_base.h"
#include "game/core/settings/game_settings.h"
#include "game/race/traffic/traffic_move_manager.h"

namespace oncoming {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kLoadRace[] = "load LocationPerformanceTest\n";
constexpr char kAwaitStart[] = "until-text GO!\n";
constexpr float kSecondsMeasured = 60;
constexpr int kRaces = 20;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

class Bench {
public:
    explicit Bench(const std::filesystem::path& folder) : playtest_({.dataFolder = folder, .seed = 1}, output_) {}

    void Frames(int quality) {
        GameSettings::instance->SetQuality(quality);
        Play(std::string(kLoadRace) + kAwaitStart + "measure 0.2");
        const Autopilot autopilot;
        const FrameFigures figures = MeasureFrames(playtest_.GetGame().GetEngine(), kSecondsMeasured);
        fmt::print(
            "quality {}: {:.0f} frames a second; slowest 1% {:.2f} times the median; at most {} draw calls and {} "
            "triangles\n",
            quality, 1000 / figures.frame_ms_median, figures.frame_ms_p99 / figures.frame_ms_median, figures.draw_calls,
            figures.triangles);
    }

    /// In real time and drawing every frame, as a player sees it.
    void Loading() {
        const auto drawUntil = [this](const std::function<bool()>& holds) {
            const RealTimeHold realTime;
            while (!holds()) playtest_.GetGame().Step(Drawing::ScreenAndWait);
        };
        drawUntil([] {
            return DataBase::dataIsLoaded && Inspection::FindTarget("menu.race").reach == Inspection::Reach::Reachable;
        });
        fmt::print("launch to a usable menu: {:.2f} s\n", SecondsSince(launch_));
        const Clock::time_point start = Clock::now();
        const Task<> loading = Scene::Load("LocationPerformanceTest");
        drawUntil([&] { return !loading.IsRunning(); });
        fmt::print("loading the race scene: {:.2f} s\n", SecondsSince(start));
    }

    void Cars() {
        double slowest = 0;
        for (const VehicleName car : EnumValues<VehicleName>()) {
            const Clock::time_point start = Clock::now();
            static_cast<void>(MakeCarTemplate(car));
            static_cast<void>(MakeCarArtData(car));
            slowest = std::max(slowest, SecondsSince(start));
        }
        fmt::print("making a model with all its kit: {:.0f} ms at most\n", slowest * 1000);
    }

    void Simulation() {
        int& workload =
            GameData::Get().campaign.locations.front().enemyData.begin()->second.enemyCardItem.trafficworkload;
        for (int step = 0; step < 3; ++step, workload *= 2) {
            Play(std::string(kLoadRace) + kAwaitStart);
            const Clock::time_point start = Clock::now();
            Play(fmt::format("drive {}", kSecondsMeasured));
            fmt::print("without drawing, {} traffic records: {:.0f} game seconds a second\n",
                       TrafficMoveManager::instance->Vehicles().size(), kSecondsMeasured / SecondsSince(start));
        }
    }

    void Memory() {
        for (int race = 1; race <= kRaces; ++race) {
            Play(std::string("measure 0.1\n") + kLoadRace + kAwaitStart +
                 "measure 0.1\ndrive 240\nmeasure 0.1\nload NetTest_Launcher\nwait 1");
            const float resident = MeasureFrames(playtest_.GetGame().GetEngine(), 0).rss_mb;
            if (race == 2 || race % 10 == 0) fmt::print("memory after {} races: {:.0f} MiB\n", race, resident);
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        fmt::print("peak memory: {} MiB\n", usage.ru_maxrss / 1024);
    }

private:
    void Play(const std::string& script) {
        std::istringstream lines(script);
        if (!playtest_.RunScript(lines)) throw std::runtime_error(output_.str());
    }

    Clock::time_point launch_ = Clock::now();
    std::ostringstream output_;
    Playtest playtest_;
};

}  // namespace
}  // namespace oncoming

int main(int argc, char** argv) {
    const std::string scenario = argc > 1 ? argv[1] : "";
    const auto folder = std::filesystem::temp_directory_path() / "oncoming-bench";
    std::filesystem::remove_all(folder);
    oncoming::Bench bench(folder);
    if (scenario == "frames" && argc == 3) {
        bench.Frames(std::atoi(argv[2]));
    } else if (scenario == "loading") {
        bench.Loading();
        bench.Cars();
    } else if (scenario == "simulation") {
        bench.Simulation();
    } else if (scenario == "memory") {
        bench.Memory();
    } else {
        fmt::print("Usage: bench_game frames QUALITY | loading | simulation | memory\n");
        return 2;
    }
    return 0;
}
