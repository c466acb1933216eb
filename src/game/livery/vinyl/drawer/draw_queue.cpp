/*
 * Draws the queued performers' vinyls one surface at a time, because the surfaces share one drawer
 * and its container has to empty between them. One job works through the queue and ends; `Enqueue`
 * starts another only when `IsJobFree` allows it.
 */
#include "game/livery/vinyl/drawer/draw_queue.h"

namespace oncoming {
namespace {

constexpr int kAttempts = 20;
constexpr float kAttemptSeconds = 0.05f;

/// With whether it is the front plate.
constexpr std::pair<VinylsType, bool> kSurfaces[] = {{VinylsType::CarVinyls, false},
                                                     {VinylsType::PlateVinyls, true},
                                                     {VinylsType::PlateVinyls, false},
                                                     {VinylsType::WindowVinyls, false}};

}  // namespace

void DrawQueue::Enqueue(std::shared_ptr<IVinylDrawPerformer> performer) {
    queue_.push(std::move(performer));
    if (IsJobFree()) drawJob_ = DrawJob();
}

Task<> DrawQueue::DrawJob() {
    while (!queue_.empty()) {
        const auto performer = std::move(queue_.front());
        queue_.pop();
        const Ref<Component> witness = performer->ComponentToCheck();
        for (const auto& [type, isFrontPlate] : kSurfaces) {
            // Asked again before each surface, since the component may go while the last one was
            // drawn; the rest of this performer's surfaces are dropped and the queue goes on.
            if (!witness) {
                Log::Error("multiplayer: False;");
                break;
            }
            if (performer->GetVinylsCount(type, isFrontPlate) > 0)
                co_await TryRenderVinyls(performer, type, isFrontPlate);
        }
    }
}

Task<> DrawQueue::TryRenderVinyls(std::shared_ptr<IVinylDrawPerformer> performer, VinylsType type, bool isFrontPlate) {
    performer->RenderVinyls(type, isFrontPlate);
    // Polls up to 20 times 0.05 s, about a second; then the container is cleaned by force, with
    // one more wait before the loop ends.
    for (int attempt = 0; attempt <= kAttempts && vinylDrawer_->ContainerChildCount() > 0; ++attempt) {
        if (attempt == kAttempts) {
            vinylDrawer_->ForceCleanContainer();
            Log::Error("ForceClean {}", type);
        }
        co_await Delay(kAttemptSeconds);
    }
}

}  // namespace oncoming
