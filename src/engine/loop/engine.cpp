#include "engine/loop/engine.h"

#include <chrono>
#include <thread>

#include <malloc.h>

#include "engine/audio/audio_device.h"
#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "engine/base/time.h"
#include "engine/base/tween.h"
#include "engine/base/workers.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/assets.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene.h"
#include "engine/storage/storage.h"
#include "engine/widgets/widget_system.h"

namespace oncoming {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrameRateWhilePaused = 20;

/// Each scene is made on the workers and freed on the main thread. With the allocator's own rules the big blocks of
/// one scene stay behind in a heap per thread, and their gaps are never quite filled by the next scene, so the process
/// would grow by tens of megabytes over the first races. Here blocks of two megabytes and more go back to the system as
/// they are freed, and the workers share two heaps. Smaller blocks stay with the allocator: drawing takes and frees
/// many of them every frame, and mapping those from a quarter megabyte up cost a race a fifth of its frame rate. For
/// the same reason the heap keeps up to 8 MiB free at its top: given back at once, that memory came back page by page
/// in the next frame, and the first seconds of a race were a third slower. A change of scene returns it all.
void KeepHeapsCompact() {
#ifdef __GLIBC__
    constexpr int kOwnMappingFrom = 2 * 1024 * 1024;  // bytes
    constexpr int kKeptOnTop = 8 * 1024 * 1024;       // bytes
    constexpr int kHeaps = 2;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    mallopt(M_TRIM_THRESHOLD, kKeptOnTop);
    mallopt(M_ARENA_MAX, kHeaps);
#endif
}

}  // namespace

/// Started from the top and stopped from the bottom.
struct Engine::Modules {
    explicit Modules(const EngineOptions& options)
        : storage(options.dataFolder), window(options.screenSize, options.offscreen), audio(options.offscreen) {}

    Storage storage;
    Window window;
    Graphics graphics;
    AudioDevice audio;
    PhysicsWorld physics;
    WidgetSystem widgets;
};

Engine::Engine(const EngineOptions& options) : repeatable_(options.repeatable) {
    KeepHeapsCompact();
    modules_ = std::make_unique<Modules>(options);
}

Engine::~Engine() {
    Workers::Abandon();
    Scene::Shutdown();
    Assets::Shutdown();
    Scheduler::CancelAll();
    Tween::AdvanceAll(0);
    // Nothing is left to stop, so a fatal error met on the way out is only told.
    try {
        ThrowIfFatal();
    } catch (const FatalError& error) {
        Log::Error("while the engine ended: {}", error.what());
    }
}

void Engine::Frame(float seconds, Drawing drawing) {
    Time::BeginFrame(seconds);
    modules_->window.PollEvents();
    InputFeed::BeginFrame();
    if (paused_ != modules_->window.IsSuspended()) {
        paused_ = !paused_;
        modules_->audio.SetPaused(paused_);
        LifeCycle::NotifyPause(paused_);
    }

    Guarded("the network", [this] { frameBegan.Invoke(); });
    Workers::Deliver(repeatable_);
    Scheduler::RunPosted();
    Scene::FinishLoading();

    Simulate();
    modules_->audio.Update(seconds);
    Draw(paused_ ? Drawing::Skip : drawing);

    Scheduler::RunEndOfFrameWaits();
    LifeCycle::RunDestructions();
    // A frame that met a fatal error is not whole, so none of it is saved.
    ThrowIfFatal();
    modules_->storage.Commit();
}

void Engine::Simulate() {
    LifeCycle::RunStarts();
    while (Time::NextFixedStep()) {
        modules_->physics.BeginStep();
        LifeCycle::RunFixedUpdates();
        modules_->physics.Step();
        Scheduler::RunFixedStepWaits();
    }
    modules_->physics.Interpolate();
    modules_->widgets.BeginFrame();
    LifeCycle::RunUpdates();
    Scheduler::RunTimedWaits();
    Tween::AdvanceAll(Time::DeltaTime());
    LifeCycle::RunLateUpdates();
    modules_->widgets.EndFrame();
}

void Engine::Draw(Drawing drawing) {
    if (drawing == Drawing::Skip) return modules_->graphics.SkipFrame();
    const Clock::time_point start = Clock::now();
    modules_->graphics.DrawFrame();
    modules_->window.Present();
    if (drawing == Drawing::ScreenAndWait) modules_->graphics.WaitUntilDrawn();
    drawingTime_ = Clock::now() - start;
}

Picture Engine::Screenshot() {
    modules_->graphics.DrawFrame();
    return modules_->graphics.ReadScreen();
}

void Engine::Run() {
    Clock::time_point frameStart = Clock::now();
    while (!Application::quitRequested) {
        if (const int cap = paused_ ? kFrameRateWhilePaused : Application::targetFrameRate; cap > 0) {
            std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / cap));
        }
        const Clock::time_point previous = std::exchange(frameStart, Clock::now());
        Frame(std::min(std::chrono::duration<float>(frameStart - previous).count(), kLongestFrame));
    }
    Quit();
}

void Engine::Quit() {
    LifeCycle::NotifyQuit();
    if (!modules_->storage.Commit()) {
        throw FatalError(fmt::format("the latest progress could not be saved in {}", DataFolder().string()));
    }
}

}  // namespace oncoming
