// Opens the road that the current enemy races on, in that enemy's direction. It must wake before the rest of the race.
#pragma once

#include "game/core/campaign/location_data.h"
#include "game/race/setup/initialize_level.h"

namespace oncoming {

class LocationPreparation : public Component {
public:
    /// What belongs to one direction of a road.
    struct RoadPointLinkItem {
        Ref<Object> startPoint;
        Ref<Object> finishPoint;
        std::vector<Ref<Object>> wals;
    };

    struct RoadPreparationItem {
        RoadPointLinkItem forward;
        RoadPointLinkItem back;
    };

    /// By road index.
    std::vector<RoadPreparationItem> roadsPointlinks;
    Ref<InitializeLevel> initializeLevel;

    /// Makes `location` the current one, and its first enemy the current enemy unless one of its own is already.
    static void Choose(LocationData& location);
    static void RoadSettings(const RoadPointLinkItem& item, bool condition);

private:
    void Awake() override { LocationPreparationLogic(); }
    void LocationPreparationLogic();
};

}  // namespace oncoming
