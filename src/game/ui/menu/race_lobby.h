// What the main menu asks of the lobby that starts races.
#pragma once

#include "services/rooms/scene/network_behaviour.h"

namespace oncoming {

class RaceLobby : public NetworkBehaviour {
public:
    /// Until the lobby's first disconnect, a region chosen by hand has still to be moved to.
    bool attemptToConnect = true;
    /// While set, a disconnect does not load the menu.
    bool justDisconnect = false;

    virtual void StartGameWithBot() = 0;
    virtual void Connect() = 0;
    virtual void ActivateLobbyUIMainPanel(bool show) = 0;
    /// The panel of the search for an opponent.
    virtual void ActivateLobbyUIPanel(bool show) = 0;
};

}  // namespace oncoming
