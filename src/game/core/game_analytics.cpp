/*
 * Passes named events to the backend through `send`, and drops them while no instance or no sender
 * is set.
 */
#include "game/core/game_analytics.h"

#include "engine/base/log.h"

namespace oncoming {

void GameAnalytics::LogEvent(const std::string& eventName) {
    if (Send(eventName, Json::object())) Log::Debug("Event nimbra call {{ {} }}", eventName);
}

bool GameAnalytics::Send(const std::string& eventName, const Json& parameters) {
    if (!instance || !instance->send) return false;
    instance->send(eventName, parameters);
    return true;
}

}  // namespace oncoming
