// Covers the screen while there is no connection, and keeps asking whether it is back.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/controls/button.h"

namespace oncoming {

class PanelNoInternet : public Component {
public:
    float delayForCheckConnection = 0.5f;  ///< s
    float delayForButtonCheckAgain = 1;    ///< s
    Ref<Button> buttonCheckAgain;
    Ref<Button> buttonQuit;

    /// Whoever owns the connection listens, and answers through `Activate`.
    Event<> checkInternetConnection;

    void Activate(bool show) { GetObject().SetActive(show); }

private:
    void Awake() override;
    void OnEnable() override;
    Routine DisableButtonCheckAgain();
    Routine LoopCheckForInternetConnection();
};

}  // namespace oncoming
