// Starts the traffic of a race: draws the spawn list and sends it, or waits for the master's.
#pragma once

#include "engine/scene/behaviour.h"
#include "game/race/traffic/spawn_list.h"
#include "services/rooms/scene/network_view.h"

namespace oncoming {

class TrafficRandomManager : public Component {
public:
    /// Names the first waypoints of a road's lanes.
    struct RootItem {
        int roadIndex = 0;
        std::vector<std::string> waypointIndex;
        int linenumber = 1;
    };

    /// By road index.
    std::vector<RootItem> roadSides;

    /// In the order of the waypoints.
    [[nodiscard]] std::vector<int> FindFirstwaypoints(const std::vector<int>& wayIndexes) const;

private:
    void Awake() override;
    Task<> Init();
    void PrepareAndSendData(const std::string& data);
    void TrafficSidDataResive(const Bytes& data);
    /// Starts a traffic record for each entry of the list.
    void ReadSidData();

    Ref<TrafficLinksManager> linksManager_;
    Ref<NetworkView> netView_;
    TrafficSidItem trafficSidItem_;
    bool hasList_ = false;
};

}  // namespace oncoming
