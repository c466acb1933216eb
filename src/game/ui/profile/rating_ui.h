// The leaderboard: the player's own place, and then the best players.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/core/player/statistics_data.h"
#include "game/core/ui_art_base.h"

namespace oncoming {

/// It is inactive until it has something to show.
class RatingUiRow : public Component {
public:
    Ref<Label> place, nickname, ratingValue;
    Ref<Image> avatar, backgroundImg;
    Ref<UIARTBase> uIART;
    Color defaultColor{0, 0, 0, 0.75f};
    Color greenColor{0.1f, 0.4f, 0.1f, 0.75f};

    void SetInfo(int placeNumber, const std::string& name, int rating, int avatarInd, bool isCurrentPlayer);
};

class RatingUi : public Component {
public:
    std::vector<Ref<RatingUiRow>> ratingRows;

    /// The entries come with the best one last.
    void Show(const std::vector<RatingEntry>& ratingEntries);

private:
    void Awake() override {
        if (ratingRows.empty()) Log::Warning("RatingUi: can't get components RatingUiRow");
    }
    void OnEnable() override { UpdateInfo(); }
    Routine UpdateInfo();
};

}  // namespace oncoming
