/*
 * Refills the leaderboard whenever it is enabled. A coroutine downloads the entries and then the
 * player's own place, and `Show` writes the player into row 0 and the best players into the rows
 * after it.
 */
#include "game/ui/profile/rating_ui.h"

#include "game/cloud/database/cloud_manager.h"
#include "game/core/player/data_base.h"

namespace oncoming {
namespace {

void ShowPlayer(RatingUiRow& row, int place, int rating) {
    const auto& player = DataBase::playerMainData;
    row.SetInfo(place, player.playerName.Value(), rating, player.avatarIndex.Value(), true);
}

}  // namespace

void RatingUiRow::SetInfo(int placeNumber, const std::string& name, int rating, int avatarInd, bool isCurrentPlayer) {
    place->SetText(std::to_string(placeNumber));
    nickname->SetText(name);
    ratingValue->SetText(std::to_string(rating));
    avatar->sprite = uIART->PlayerAvatar(avatarInd);
    backgroundImg->color = isCurrentPlayer ? greenColor : defaultColor;
    GetObject().SetActive(true);
}

Routine RatingUi::UpdateInfo() {
    if (!CloudManager::instance) co_return Log::Debug("RatingUi: UpdateInfo: NimbraManager.instance == null, quit");
    const auto entries = co_await CloudManager::instance->DownloadRatingEntries();
    if (!entries) co_return;
    Log::Debug("RatingUi: UpdateInfo: RatingEntries.count={}", entries->size());
    // Awaited before `Show`, because row 0 reads the place that this loads.
    co_await DataBase::statsData.LoadPlaceInRating();
    Show(*entries);
}

void RatingUi::Show(const std::vector<RatingEntry>& ratingEntries) {
    const StatisticsData& statistics = DataBase::statsData;
    ShowPlayer(*ratingRows.at(0), statistics.placeInRating.Value(), statistics.rating.Value());
    // Stops at the shorter of the two lists; rows without an entry are left as they were.
    for (int place = 1; place <= std::ssize(ratingEntries) && place < std::ssize(ratingRows); ++place) {
        // The best entry is last, so with 50 entries place 1 reads index 49 and place 2 index 48.
        const RatingEntry& entry = ratingEntries[ratingEntries.size() - place];
        // The player's own entry takes its name and avatar from the local data, but its rating
        // from the download.
        if (entry.userId == CloudManager::instance->UserId()) {
            ShowPlayer(*ratingRows[place], place, entry.value);
        } else {
            ratingRows[place]->SetInfo(place, entry.nickname, entry.value, entry.avatarId, false);
        }
    }
}

}  // namespace oncoming
