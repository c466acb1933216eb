/*
 * Gives a race its list of traffic and makes a record from each entry. After a short wait Init
 * either draws the list, adds the records, then saves and sends it, or, on a peer that is not the
 * master, leaves that to TrafficSidDataResive. Both paths share hasList_: whichever adds the
 * records first raises it, and the other then adds none.
 */
#include "game/race/traffic/traffic_random_manager.h"

#include <set>

#include "engine/base/json.h"
#include "engine/base/random.h"
#include "game/core/campaign/location_data.h"
#include "game/core/game_manager.h"
#include "game/core/global_events_manager.h"
#include "game/race/setup/initialize_level.h"
#include "game/race/traffic/traffic_move_manager.h"
#include "services/rooms/scene/network.h"

namespace oncoming {
namespace {

constexpr RemoteCall<Bytes> kSpawnListCall{"TrafficSidDataResive", Sender::Master};
constexpr float kSettleSeconds = 0.5f;

}  // namespace

void TrafficRandomManager::Awake() {
    if (GameManager::GameRaceMode == RaceMode::freeDrive) return;
    linksManager_ = GetObject().Require<TrafficLinksManager>();
    netView_ = GetObject().Require<NetworkView>();
    // Registered before Init starts, because the list may come during its wait.
    netView_->Handle(kSpawnListCall, this, &TrafficRandomManager::TrafficSidDataResive);
    Init();
}

Task<> TrafficRandomManager::Init() {
    co_await Delay(kSettleSeconds);
    auto& movement = GetObject().Require<TrafficMoveManager>();
    if (hasList_ || (GameManager::GamePlayType == GameType::multyplayer && !Network::IsMaster())) {
        co_return movement.Initialize();
    }

    const LocationData& location = *GameManager::currentLocationData;
    trafficSidItem_.item = DrawSpawnList(linksManager_->waypoints, FindFirstwaypoints(location.GetRoadIndexes()),
                                         {location.GetTrafficWorkload(), location.GetTrafficReduction()},
                                         InitializeLevel::instance->instPoint->Position(), Random());
    ReadSidData();
    // Save fills jsonData, so it must run before the text is sent.
    trafficSidItem_.Save();
    PrepareAndSendData(trafficSidItem_.jsonData);
    movement.Initialize();
}

void TrafficRandomManager::PrepareAndSendData(const std::string& data) {
    if (GameManager::GamePlayType != GameType::multyplayer) return;
    Log::Debug("Отправил Данные Сид траффик!");
    netView_->Send(kSpawnListCall, Target::Others, Bytes(data.begin(), data.end()));
}

std::vector<int> TrafficRandomManager::FindFirstwaypoints(const std::vector<int>& wayIndexes) const {
    Log::Debug("Находу первые Waypoint");
    std::set<std::string> names;
    for (const int way : wayIndexes) {
        // A negative index becomes a huge one in the cast, and at() throws.
        const RootItem& road = roadSides.at(static_cast<std::size_t>(way));
        // Two lanes and three suffixes give six names; a name that no waypoint has is passed over.
        for (int lane = 0; lane < road.linenumber; ++lane) {
            for (const std::string& suffix : road.waypointIndex)
                names.insert(WaypointName(road.roadIndex, lane, suffix));
        }
    }
    std::vector<int> roots;
    // The order of the waypoints, not of the roads, decides which roots get the smaller share in
    // DrawSpawnList.
    for (const Waypoint& waypoint : linksManager_->waypoints) {
        if (names.contains(waypoint.name)) roots.push_back(waypoint.listIndex);
    }
    return roots;
}

void TrafficRandomManager::TrafficSidDataResive(const Bytes& data) {
    // A second list would add its records to those already there.
    if (hasList_) return;
    Log::Debug("Получил Данные Сид Траффик!");
    try {
        trafficSidItem_.Load(std::string(data.begin(), data.end()), linksManager_->waypoints);
    } catch (const JsonError& error) {
        Log::Error("The traffic list was rejected: {}", error.what());
        // After a rejected list hasList_ stays down and endTrafficLoadMulty is not raised.
        return InitializeLevel::instance->Abandon();
    }
    trafficSidItem_.Save();
    ReadSidData();
    Log::Debug("Подгрузка Сид завершена !");
    // Raised last, when the records are there for its listeners.
    GlobalEventsManager::endTrafficLoadMulty.Invoke();
}

void TrafficRandomManager::ReadSidData() {
    hasList_ = true;
    auto& movement = GetObject().Require<TrafficMoveManager>();
    for (const SidItem& item : trafficSidItem_.item) movement.AddVehicle(RecordOf(item));
}

}  // namespace oncoming
