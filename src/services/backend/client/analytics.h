// Analytics events and crash reports. They are sent in the background, and lost when there is no backend.
#pragma once

#include <string>

#include "engine/base/json.h"

namespace oncoming::Analytics {

/// Off at first.
void SetCollectionEnabled(bool enabled);
void LogEvent(std::string name, Json parameters = Json::object());

/// Whether the failures that no game code handles are reported as fatal ones.
void SetUncaughtErrorsFatal(bool fatal);

}  // namespace oncoming::Analytics
