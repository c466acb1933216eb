/*
 * Builds the shared data of a run in one constructor and offers it to the scenes. Cars, prices and
 * upgrades come from the car table, the campaign and achievements from their own tables, and the
 * pictures are painted in code. `DataPoolInstaller` binds the finished fields through
 * `GameData::Get()`, so a `GameData` must exist before a scene installs its bindings.
 */
#include "content/data/game_data.h"

#include "content/art/avatars.h"
#include "content/art/badges.h"
#include "content/art/emotes.h"
#include "content/art/postcards.h"
#include "content/cars/car_pictures.h"
#include "content/cars/sticker_catalogue.h"
#include "content/data/campaign_table.h"
#include "content/data/car_table.h"
#include "engine/base/files.h"

namespace oncoming {
namespace {

constexpr int kReadyMadePaints = 24;

// Set by the constructor of `GameData`. `Get()` dereferences it without a test, so it may be
// called only while a `GameData` exists.
Ref<GameData> current;

std::vector<Achievement> LoadAchievements() {
    std::vector<Achievement> entries;
    for (const auto& [id, goal] : LoadTable<OrderedMap<AchievementId, std::int64_t>>("tables/achievements.json")) {
        entries.push_back({.id = id,
                           .goal = goal,
                           .icon = PaintAchievementMedal(id),
                           .lsName = fmt::format("achievement.{}.name", id),
                           .lsDesciprion = fmt::format("achievement.{}.description", id)});
    }
    return entries;
}

}  // namespace

GameData::GameData() {
    // Comes first, so `Get()` already answers while the rest of the constructor runs, though with
    // only the fields filled so far.
    current = this;

    const CarTable& table = CarTable::Get();
    for (const auto& [car, row] : table.cars) {
        using enum VehiclePrices::PriceType;
        // Level 0 is the stock level, which `CarTable::Check` guarantees to exist.
        vehicles.Data[car] = table.Car(car, row.look, 0);
        upgrades.Data[car] = table.Upgrades(car);
        // A car with neither price is worth 0 and gets no entry at all, rather than a price of
        // nothing.
        if (table.WorthInDollars(car) > 0)
            prices.vehiclePrices[car] = {row.dollars, row.gold, row.gold ? Gold : Dollar};
        // The portrait shows the car with its factory look, so it needs the data stored above.
        vehicleIcons.vehicleIcons[car] = {CarPortrait(vehicles.Data[car])};
    }
    // The fixed seed gives the same ready-made paints in every run.
    RandomSource paintRandom(1);
    paints.AddRandomColor(kReadyMadePaints, paintRandom);

    stickers = LoadStickerCatalogue();

    campaign.locations = LoadCampaignLocations();
    // The postcards go in before the campaign is handed to `campaignProgress`, so that it receives
    // locations with their pictures.
    for (LocationData& location : campaign.locations) location.backGroundSprite = PaintPostcard(location.locationIndex);
    campaignProgress.locationsDataBase = campaign;
    achievements.entries = LoadAchievements();
    forbiddenWords = LoadTable<ForbiddenWords>("tables/forbidden_words.json");

    art.PlayerAvatars = PaintPlayerAvatars();
    art.EnemyAvatars = PaintEnemyAvatars();
    art.Emojis = PaintEmotes();
    for (const EnemyRating rating : {EnemyRating::Gold, EnemyRating::Silver, EnemyRating::Bronze}) {
        art.ratingSprites[rating] = PaintRankBadge(rating);
    }
}

GameData& GameData::Get() { return *current; }

void DataPoolInstaller::InstallBindings(Bindings& bindings) {
    GameData& data = GameData::Get();
    bindings.Bind(data.vehicles);
    bindings.Bind(data.upgrades);
    bindings.Bind(data.prices);
    bindings.Bind(data.vehicleIcons);
    bindings.Bind(data.campaign);
    bindings.Bind(data.campaignProgress);
    bindings.Bind(data.achievements);
    bindings.Bind(data.art);
    bindings.Bind(data.stickers);
    bindings.Bind(data.forbiddenWords);
}

}  // namespace oncoming
