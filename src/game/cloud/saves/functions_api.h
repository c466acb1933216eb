// The cloud functions, by name. They know the player by the account that is signed in.
#pragma once

#include "engine/base/task.h"
#include "game/cloud/saves/request_response.h"

namespace oncoming::FunctionsApi {

using Response = RequestResponse<Json>;

/// A call that fails gives a faulted response, with the message of the failure that lies beneath all others. Only a
/// reply that is no envelope throws.
Task<Response> CallFunction(std::string name, Json data);
[[nodiscard]] std::string InnermostMessage(const std::exception& failure);
/// Gives the reply as it came, and throws when the call fails.
Task<Json> CallLoadFunction(std::string name, Json data = {});

// Each `data` is a JSON text.

inline Task<Response> CallSavePlayerMainData(const std::string& data) {
    return CallFunction("savePlayerMainData", data);
}
inline Task<Response> CallSavePlayerStatistics(const std::string& data) {
    return CallFunction("savePlayerStatistics", data);
}
inline Task<Response> CallSavePlayerAchievements(const std::string& data) {
    return CallFunction("savePlayerAchievements", data);
}
inline Task<Response> CallSavePlayerVehicleByName(const std::string& data) {
    return CallFunction("savePlayerVehicleByName", data);
}
inline Task<Response> CallSavePlayerVehicleCustomizeByName(const std::string& data) {
    return CallFunction("savePlayerVehicleCustomizeByName", data);
}
inline Task<Response> CallSavePlayerMoney(std::int64_t dollars, std::int64_t gold) {
    return CallFunction("savePlayerMoney", {{"dollars", dollars}, {"gold", gold}});
}

inline Task<Json> CallLoadPlayerMainData() { return CallLoadFunction("loadPlayerMainData"); }
inline Task<Json> CallLoadPLayerStatistics() { return CallLoadFunction("loadPlayerStatistics"); }
inline Task<Json> CallLoadPLayerAchievements() { return CallLoadFunction("loadPlayerAchievements"); }
inline Task<Json> CallLoadAllVehicles() { return CallLoadFunction("loadPlayerAllVehicles"); }
inline Task<Json> CallLoadVehicleByName(const std::string& data) {
    return CallLoadFunction("loadPlayerVehicleByName", data);
}

}  // namespace oncoming::FunctionsApi
