/*
 * Ties the queues, the account and the database together and drives them from Pump. The first
 * Backend built becomes the default and receives the reports of failures until it is destroyed.
 * Player requests and background traffic have separate queues.
 */
#include "services/backend/client/backend.h"

namespace oncoming {
namespace {

/// A failure that repeats in every frame is not news after that.
constexpr int kMostCrashReports = 10;
constexpr std::size_t kLongestCrashReport = 1000;

}  // namespace

Backend::Backend(const BackendOptions& options)
    : requests_(options.endpoint),
      background_(options.endpoint),
      accounts_(requests_, options.folder / "account.json", options.realm),
      database_(requests_, background_, options.folder / "device.key") {
    if (default_) return;
    default_ = this;
    SetFailureObserver([this](const std::string& text) { ReportCrash(text); });
}

Backend::~Backend() {
    // The observer holds a pointer to this object, so it must go too. A Backend that is not the
    // default leaves both alone.
    if (default_ != this) return;
    SetFailureObserver(nullptr);
    default_ = nullptr;
}

Backend& Backend::Default() {
    if (!default_) throw std::logic_error("the backend has not been started");
    return *default_;
}

DependencyStatus Backend::CheckDependencies() {
    return Exists() ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
}

void Backend::Pump() {
    requests_.Pump();
    background_.Pump();
    // Asked after the pump, so the hold ends in the same frame as the last awaited reply.
    realTime_ = requests_.IsBusy() ? std::optional(RealTimeHold()) : std::nullopt;
}

void Backend::ReportCrash(const std::string& text) {
    using enum BackendRequest::ReportKind;
    if (crashReports_ >= kMostCrashReports) return;
    ++crashReports_;
    Report({uncaughtErrorsAreFatal ? FatalError : Error, text.substr(0, kLongestCrashReport)});
}

}  // namespace oncoming
