// The data that the whole run shares: catalogues, tables and the player's progress in them.
#pragma once

#include "engine/scene/injection.h"
#include "game/core/campaign/company_save_data_base.h"
#include "game/core/cars/sprite_data_base.h"
#include "game/core/cars/vehicle_data_pool.h"
#include "game/core/cars/vehicle_paint_data_base.h"
#include "game/core/cars/vehicle_prices.h"
#include "game/core/cars/vehicle_upgrade_pool.h"
#include "game/core/economy/achievements.h"
#include "game/core/player/forbidden_words.h"
#include "game/core/ui_art_base.h"
#include "game/livery/canvas/sticker_pool.h"

namespace oncoming {

/// There is one, owned by the `Game`. Making it reads and checks the tables.
struct GameData final : Tracked {
    GameData();

    [[nodiscard]] static GameData& Get();

    VehicleDataPool vehicles;
    VehicleUpgradePool upgrades;
    VehiclePrices prices;
    VehiclePaintDataBase paints;
    SpriteDataBase vehicleIcons;
    CompaingLocationsDataBase campaign;
    CompanySaveDataBase campaignProgress;
    Achievements achievements;
    UIARTBase art;
    StickerPool stickers;
    ForbiddenWords forbiddenWords;
};

/// Offers the game's data to the injected fields of its scene. Every scene has one.
class DataPoolInstaller : public Installer {
public:
    void InstallBindings(Bindings& bindings) override;
};

}  // namespace oncoming
