/*
 * Passes analytics calls on to the default backend, and does nothing while there is none.
 */
#include "services/backend/client/analytics.h"

#include "services/backend/client/backend.h"

namespace oncoming {

void Analytics::SetCollectionEnabled(bool enabled) {
    if (Backend::Exists()) Backend::Default().collectAnalytics = enabled;
}

void Analytics::LogEvent(std::string name, Json parameters) {
    // Decided at the moment of the call: an event logged while collection is off is not kept for
    // later.
    if (!Backend::Exists() || !Backend::Default().collectAnalytics) return;
    Backend::Default().Report({BackendRequest::ReportKind::Event, std::move(name), std::move(parameters)});
}

void Analytics::SetUncaughtErrorsFatal(bool fatal) {
    if (Backend::Exists()) Backend::Default().uncaughtErrorsAreFatal = fatal;
}

}  // namespace oncoming
