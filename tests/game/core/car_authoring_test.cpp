/*
 * Checks the tools that fill the car tables: stock data for a car, upgrade levels with their
 * prices, and the layout of rims and vehicle prices. The tests work on local pools, editors and
 * catalogues and read back what the calls left there; the reset is checked through the save
 * instead. Repeating a fill is part of the checks: stock data and price keys refuse a second one,
 * while rims are replaced.
 */
#include "engine/storage/storage.h"
#include "game/core/cars/catalogue_authoring.h"
#include "game/core/cars/upgrade_table_editor.h"
#include "game/core/cars/vehicle_defaults.h"
#include "game/support/game_test.h"

namespace oncoming {
namespace {

using CarAuthoring = GameTest;

TEST_F(CarAuthoring, AResetCarIsStockButKeepsItsBodyPaint) {
    StartGame();
    VehicleDataPool pool;
    pool.Load(VehicleName::Ram);
    // Emptied first because SetDefData throws for a car that is already in the pool, as the second
    // call below shows.
    pool.Data.clear();
    SetDefData(pool, VehicleName::Ram);
    EXPECT_THROW(SetDefData(pool, VehicleName::Ram), std::invalid_argument);
    VehicleData& car = pool.Data.at(VehicleName::Ram);
    car.currentColor = {0.25f, 0.5f, 0.75f};
    car.SetPaintType(PaintType::MATTE);
    car.wheelData.frontCamber = 5;
    car.currentSlotIndex = 3;

    ResetData(pool);
    VehicleData expected = VehicleDataPool::DefaultData(VehicleName::Ram);
    expected.currentColor = {0.25f, 0.5f, 0.75f};
    // Body colour and paint type survive the reset, but the wheels come out white, and the camber
    // of 5 and slot 3 go back to stock.
    expected.currentWheelsColor = kWhite;
    expected.SetPaintType(PaintType::MATTE);
    EXPECT_EQ(Saves().TryLoad<VehicleData>("DataPoolRam"), expected);
}

TEST_F(CarAuthoring, ANewUpgradeLevelIsSplitPricedAndOpened) {
    VehicleUpgradePool pool;
    UpgradeTableEditor editor(pool);
    editor.SetDef();
    editor.level = 2;
    editor.endResult = {.speed = 200, .brake = 1000};
    editor.AddNewDetailLevel();
    editor.detailPrices = {{VehicleParts::Engine, 1200.9f}};
    editor.SetPrice();

    auto& divisions = pool.Data.at(editor.vehicleName).items;
    const LevelItem& engine = divisions.at(VehicleDivision::Engine).parts.at(VehicleParts::Engine).levels.at(2);
    const auto& suspension = divisions.at(VehicleDivision::Suspension).parts;
    // The engine receives 100 of the requested end speed of 200, and its price of 1200.9 loses the
    // fraction. The damper is priced too, although detailPrices names only the engine.
    EXPECT_EQ(engine.vehicleData.speed, 100);
    EXPECT_EQ(engine.price, 1200);
    EXPECT_EQ(engine.progressCondition, ProgressCondition::Close);
    EXPECT_EQ(suspension.at(VehicleParts::Damper).levels.at(2).price, 500);
    EXPECT_FALSE(suspension.at(VehicleParts::Spring).levels.contains(2));
    EXPECT_EQ(editor.level, 0);
    editor.CloseToOpen();
    EXPECT_EQ(engine.progressCondition, ProgressCondition::Open);
    // Taken after CloseToOpen, so the comparison shows that MaxToMin changes nothing in this
    // table.
    const Json opened = ToJson(pool.Data);
    editor.MaxToMin();
    EXPECT_EQ(ToJson(pool.Data), opened);
}

TEST_F(CarAuthoring, LayingOutACatalogueReplacesRimsButNoPrice) {
    VehicleArtData art;
    SetRims(art, std::vector<Template>(3));
    SetRims(art, std::vector<Template>(2));
    EXPECT_EQ(art.models.at(ModelDetail::Disks).kit.size(), 2u);
    // One icon cannot serve the two rims laid out above.
    EXPECT_THROW(SetRimIcons(art, {Sprite()}), std::out_of_range);

    VehiclePrices prices;
    AddAllKeys(prices);
    prices.vehiclePrices.at(VehicleName::Viper).dollar = 900;
    // The refused second call must leave the 900 in place.
    EXPECT_THROW(AddAllKeys(prices), std::invalid_argument);
    EXPECT_EQ(prices.GetVehiclePriceData(VehicleName::Viper).second, 900);
}

}  // namespace
}  // namespace oncoming
