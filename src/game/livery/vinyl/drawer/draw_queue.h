// Lets several cars use the one drawer in turn.
#pragma once

#include <queue>

#include "game/livery/vinyl/drawer/vinyl_drawer.h"

namespace oncoming {

class IVinylDrawPerformer {
public:
    virtual ~IVinylDrawPerformer() = default;

    /// The performer is in the game for as long as this exists.
    [[nodiscard]] virtual Ref<Component> ComponentToCheck() const = 0;
    [[nodiscard]] virtual int GetVinylsCount(VinylsType type, bool isFrontPlate) const = 0;
    /// It empties the drawer's container when it has finished.
    virtual void RenderVinyls(VinylsType type, bool isFrontPlate) = 0;
};

class DrawQueue final : public Tracked {
public:
    explicit DrawQueue(VinylDrawer& drawer) : vinylDrawer_(drawer) {}
    ~DrawQueue() { Expire(); }

    [[nodiscard]] bool IsJobFree() const { return !drawJob_.IsRunning(); }
    [[nodiscard]] bool IsEmpty() const { return queue_.empty() && IsJobFree(); }
    void Enqueue(std::shared_ptr<IVinylDrawPerformer> performer);

private:
    Task<> DrawJob();
    Task<> TryRenderVinyls(std::shared_ptr<IVinylDrawPerformer> performer, VinylsType type, bool isFrontPlate);

    std::queue<std::shared_ptr<IVinylDrawPerformer>> queue_;
    Task<> drawJob_;
    Ref<VinylDrawer> vinylDrawer_;
};

}  // namespace oncoming
