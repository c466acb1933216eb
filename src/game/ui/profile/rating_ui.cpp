#include "game/ui/profile/rating_ui.h"

#include "game/cloud/database/cloud_manager.h"
#include "game/core/player/data_base.h"

namespace oncoming {
namespace {

RatingEntry OwnEntry(int rating) {
    return {.nickname = DataBase::playerMainData.playerName.Value(),
            .value = rating,
            .avatarId = DataBase::playerMainData.avatarIndex.Value()};
}

}  // namespace

void RatingUiRow::SetInfo(int placeNumber, const RatingEntry& entry, bool isCurrentPlayer) {
    place->SetText(std::to_string(placeNumber));
    nickname->SetText(entry.nickname);
    ratingValue->SetText(std::to_string(entry.value));
    avatar->sprite = uIART->PlayerAvatar(entry.avatarId);
    backgroundImg->color = isCurrentPlayer ? greenColor : defaultColor;
    GetObject().SetActive(true);
}

Routine RatingUi::UpdateInfo() {
    if (!CloudManager::instance) co_return;
    const auto entries = co_await CloudManager::instance->DownloadRatingEntries();
    if (!entries) co_return;
    co_await DataBase::statsData.LoadPlaceInRating();
    Show(*entries);
}

void RatingUi::Show(const std::vector<RatingEntry>& ratingEntries) {
    const StatisticsData& statistics = DataBase::statsData;
    ratingRows.at(0)->SetInfo(statistics.placeInRating.Value(), OwnEntry(statistics.rating.Value()), true);
    for (int place = 1; place <= std::ssize(ratingEntries) && place < std::ssize(ratingRows); ++place) {
        const RatingEntry& entry = ratingEntries[ratingEntries.size() - place];
        const bool own = entry.userId == CloudManager::instance->UserId();
        ratingRows[place]->SetInfo(place, own ? OwnEntry(entry.value) : entry, own);
    }
}

}  // namespace oncoming
