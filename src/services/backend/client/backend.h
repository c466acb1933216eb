// A player's side of the backend: the account, the database, and reports.
#pragma once

#include <atomic>

#include "engine/base/failure.h"
#include "engine/base/time.h"
#include "services/backend/client/account_client.h"
#include "services/backend/client/database_client.h"

namespace oncoming {

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, UnavailableOther)

struct BackendOptions {
    BackendEndpoint endpoint;
    /// Where the session and the installation's secret are kept.
    std::filesystem::path folder;
    /// Names the server to which a remembered session belongs.
    std::string realm;
};

class Backend {
public:
    /// The first one is the default one.
    explicit Backend(const BackendOptions& options);
    ~Backend();

    [[nodiscard]] static bool Exists() { return default_ != nullptr; }
    /// Throws without one.
    [[nodiscard]] static Backend& Default();
    /// Whether the game has what it needs to speak to a backend. The server may still be down.
    [[nodiscard]] static DependencyStatus CheckDependencies();

    bool collectAnalytics = false;
    std::atomic<bool> uncaughtErrorsAreFatal = false;

    [[nodiscard]] AccountClient& Accounts() { return accounts_; }
    [[nodiscard]] DatabaseClient& Database() { return database_; }
    void Report(const BackendRequest::Report& report) { background_.Post(report); }

    /// First in every frame: ends the tasks whose replies have come.
    void Pump();

private:
    void ReportCrash(const std::string& text);

    static inline Backend* default_ = nullptr;

    RequestQueue requests_;
    /// For what no player waits for, so it never holds the game to real time.
    RequestQueue background_;
    AccountClient accounts_;
    DatabaseClient database_;
    std::optional<RealTimeHold> realTime_;
    std::atomic<int> crashReports_ = 0;
};

}  // namespace oncoming
