/*
 * Connects the game to its online services and pumps them each frame. `Start` picks the servers,
 * starting its own when none is named, and points both `Backend` and `Network` at the same
 * address. Region servers are filled in later, when the backend delivers its directory.
 */
#include "services/session/services.h"

#include <cstdlib>

#include "engine/base/files.h"
#include "services/backend/client/backend.h"
#include "services/host/service_host.h"
#include "services/rooms/scene/network.h"

namespace oncoming {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // A string must not be built from null, so an unset variable reads as empty, which `Start`
    // takes as no server named.
    return value ? value : "";
}

void UseRegionServers(const BackendRequest::Directory& directory) {
    for (const auto& [region, address] : directory.regionServers) {
        Network::Client().regionServers[region] = ServerAddress::Parse(address);
    }
}

}  // namespace

Services::Services(Event<>& frameBegan) {
    try {
        Start();
    } catch (const std::exception& error) {
        throw FatalError(fmt::format("the online services cannot start: {}", error.what()));
    }
    frameBegan.AddListener(this, [this] {
        Network::Pump();
        backend_->Pump();
    });
}

// `Network` stops first; then the members go in reverse order, the backend before the servers it
// talks to.
Services::~Services() { Network::Shutdown(); }

void Services::Start() {
    BackendOptions options{.folder = DataFolder(), .realm = Environment("ONCOMING_SERVER")};
    if (options.realm.empty()) {
        // They serve this game alone, which needs few threads.
        ownServers_ = std::make_unique<ServiceHost>(
            ServiceHostOptions{.backend = {.database = DataFolder() / "server.db", .limits = {.workers = 2}},
                               .capacity = kMostPlayersInRoom});
        // The servers must be running by now, as their address is asked of them.
        options.endpoint = {ownServers_->Address()};
    } else {
        options.endpoint = {ServerAddress::Parse(options.realm), Environment("ONCOMING_CA_FILE")};
    }
    backend_ = std::make_unique<Backend>(options);
    backend_->Database().onDirectory = UseRegionServers;
    Network::Client().server = options.endpoint.address;
}

}  // namespace oncoming
