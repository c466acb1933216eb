// The game's named analytics events. One that is logged before the backend is ready is lost, not queued.
#pragma once

#include "engine/base/json.h"
#include "engine/base/run.h"
#include "engine/scene/component.h"

namespace oncoming {

class GameAnalytics : public Component {
public:
    static inline PerRun<Ref<GameAnalytics>> instance;

    /// Set by the cloud service once the backend is ready.
    std::function<void(const std::string& eventName, const Json& parameters)> send;

    static void LogEvent(const std::string& eventName);
    static void LevelUp(int level) { Send("level_up", {{"level", level}}); }
    static void InterstitialAd() { AdImpression("Interstitial_Ad"); }
    static void RewardedAd() { AdImpression("Rewarded_Ad"); }
    static void BannerAd() { AdImpression("Banner_Ad"); }

private:
    static bool Send(const std::string& eventName, const Json& parameters);
    static void AdImpression(const char* type) { Send("ad_impression", {{"Ad_Type", type}}); }

    void Awake() override { instance = this; }
};

}  // namespace oncoming
