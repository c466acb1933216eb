/*
 * Turns the campaign table into the locations that the game plays. The rows mirror the JSON, and
 * `CampaignTable::Check` refuses a table with gaps in it. `LoadCampaignLocations` then walks the
 * rows in file order and has `CarTable` build each enemy's car, so loading the campaign also needs
 * a usable car table.
 */
#include "content/data/campaign_table.h"

#include "content/data/car_table.h"
#include "engine/base/files.h"

namespace oncoming {
namespace {

struct EnemyRow {
    EnemyCardItem card;
    VehicleName car{};
    int upgradeLevel = 0;
    CarLook look;
};
BOOST_DESCRIBE_STRUCT(EnemyRow, (), (card, car, upgradeLevel, look))

struct LocationRow {
    std::string name;
    HexColor color;
    std::vector<EnemyRow> enemies;
};
BOOST_DESCRIBE_STRUCT(LocationRow, (), (name, color, enemies))

struct CampaignTable {
    std::vector<LocationRow> locations;

    void Check() const {
        if (locations.empty()) throw JsonError("is empty", "locations");
        for (const LocationRow& location : locations) {
            if (location.enemies.empty()) throw JsonError("is empty", location.name + ".enemies");
            for (const EnemyRow& enemy : location.enemies) {
                if (enemy.card.roadIndexes.empty()) throw JsonError("is empty", enemy.card.name + ".card.roadIndexes");
                // Levels count from 0, so with 4 levels in the car table 3 is the highest that
                // passes.
                if (enemy.upgradeLevel < 0 || enemy.upgradeLevel >= std::ssize(CarTable::Get().levels)) {
                    throw JsonError("there is no such level", enemy.card.name + ".upgradeLevel");
                }
            }
        }
    }
};
BOOST_DESCRIBE_STRUCT(CampaignTable, (), (locations))

}  // namespace

std::vector<LocationData> LoadCampaignLocations() {
    std::vector<LocationData> locations;
    for (const LocationRow& row : LoadTable<CampaignTable>("tables/campaign.json").locations) {
        LocationData& location = locations.emplace_back();
        location.locationName = row.name;
        // The row is already in the vector, hence the -1: the first location gets 0. The index is
        // thus the position in the file.
        location.locationIndex = static_cast<int>(locations.size()) - 1;
        location.color = row.color.color;
        for (const EnemyRow& enemy : row.enemies) {
            // The key is the enemy's name, so a second enemy of the same name in one location
            // replaces the first.
            location.enemyData[enemy.card.name] = {
                .enemyCardItem = enemy.card,
                .vehicleData = CarTable::Get().Car(enemy.car, enemy.look, enemy.upgradeLevel)};
        }
    }
    return locations;
}

}  // namespace oncoming
