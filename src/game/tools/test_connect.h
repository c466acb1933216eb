// Connects to the room service when it starts, and logs how that goes.
#pragma once

#include "engine/base/log.h"
#include "services/rooms/scene/network.h"

namespace oncoming {

class TestConnect : public NetworkBehaviour {
public:
    void OnConnectedToMaster() override { Log::Info("Contected"); }
    void OnDisconnected() override { Log::Info("Disconected "); }

private:
    void Start() override {
        Network::Client().Connect();
        Log::Info("Contecting corvane");
    }
};

}  // namespace oncoming
