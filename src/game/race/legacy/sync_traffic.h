// A listener to the room service that an earlier traffic set-up placed in race scenes. It reacts to nothing.
#pragma once

#include "services/rooms/scene/network_behaviour.h"

namespace oncoming {

class SyncTraffic : public NetworkBehaviour {};

}  // namespace oncoming
