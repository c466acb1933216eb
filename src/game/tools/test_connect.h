// Connects to the room service when it starts, and logs how that goes.
#pragma once

#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "services/rooms/scene/network.h"

namespace oncoming {

class TestConnect : public NetworkBehaviour {
public:
    void OnConnectedToMaster() override { Log::Info("Contected"); }
    void OnDisconnected() override { Log::Info("Disconected {}", Network::Client().LastDisconnectCause()); }

private:
    void Start() override {
        Network::Client().gameVersion = "0.0.1";
        Network::Client().Connect();
        Log::Info("Contecting corvane");
    }
};

}  // namespace oncoming
