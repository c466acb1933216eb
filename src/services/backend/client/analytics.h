// Analytics events and crash reports. They are sent in the background, and lost when there is no backend.
#pragma once

#include <string>

#include "engine/base/json.h"

namespace oncoming::Analytics {

inline constexpr const char* kEventLevelUp = "level_up";
inline constexpr const char* kEventAdImpression = "ad_impression";
inline constexpr const char* kParameterLevel = "level";

/// Off at first.
void SetCollectionEnabled(bool enabled);
void LogEvent(std::string name, Json parameters = Json::object());

/// Whether the failures that no game code handles are reported as fatal ones.
void SetUncaughtErrorsFatal(bool fatal);

}  // namespace oncoming::Analytics
