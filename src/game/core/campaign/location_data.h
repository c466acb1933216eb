// The campaign: its locations, and each one's enemies with their cards and cars.
#pragma once

#include "engine/base/ref.h"
#include "engine/render/sprite.h"
#include "game/core/cars/vehicle_data.h"
#include "game/core/game_mode.h"

namespace oncoming {

BOOST_DEFINE_ENUM_CLASS(EnemyRating, Gold, Silver, Bronze)

struct EnemyCardItem {
    /// A medal.
    struct ResultItem {
        float result = 0;  ///< The score that earns it.
        std::int64_t gold = 0;
        std::int64_t dollar = 0;  ///< Only shown; the info screen works it out.
    };

    std::string name;         ///< Also the enemy's key, in the location and in the progress.
    std::string description;  ///< A text's key.
    EnemyRating rating = EnemyRating::Gold;
    int avatarIndex = 0;  ///< Into the enemies' avatars.
    bool isBoss = false;
    ResultItem BestResult;
    ResultItem RegulaResult;
    ResultItem BadResult;
    std::vector<int> roadIndexes;
    bool direction = false;    ///< True runs from the road's root to its tail.
    int trafficworkload = 60;  ///< The first chance of a traffic car, in percent.
    float reduction = 60;      ///< The percentage of that chance which is left after each car.
};
BOOST_DESCRIBE_STRUCT(EnemyCardItem::ResultItem, (), (result, gold, dollar))
BOOST_DESCRIBE_STRUCT(EnemyCardItem, (),
                      (name, description, rating, avatarIndex, isBoss, BestResult, RegulaResult, BadResult, roadIndexes,
                       direction, trafficworkload, reduction))

struct EnemyData {
    bool defeated = false;
    EnemyCardItem enemyCardItem;
    VehicleData vehicleData;
};

struct LocationData final : Tracked {
    std::string locationName;  ///< A text's key.
    RaceMode raceMode = RaceMode::standart;
    int locationIndex = 0;  ///< Its place in the campaign, and the lobby's map number.
    Sprite backGroundSprite;
    Color color;
    OrderedMap<std::string, EnemyData> enemyData;

    /// The one named by `GameManager::currentEnemyName`; null when this location has no such enemy.
    [[nodiscard]] EnemyData* GetCurrentEnemy();

    // Of the current enemy; they throw without one.
    [[nodiscard]] const EnemyCardItem& GetEnemyCardItem() const;
    [[nodiscard]] const std::vector<int>& GetRoadIndexes() const { return GetEnemyCardItem().roadIndexes; }
    [[nodiscard]] bool GetRoadDirection() const { return GetEnemyCardItem().direction; }
    [[nodiscard]] int GetTrafficWorkload() const { return GetEnemyCardItem().trafficworkload; }
    [[nodiscard]] float GetTrafficReduction() const { return GetEnemyCardItem().reduction; }
};

struct CompaingLocationsDataBase final : Tracked {
    std::vector<LocationData> locations;
};

}  // namespace oncoming
