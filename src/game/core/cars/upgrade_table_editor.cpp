/*
 * Edits the upgrade table in place through a reference, so the pool must outlive the editor.
 * `SetDef` creates a car's entry, while `SetToDefault`, `SetPrice` and `AddNewDetailLevel` look it
 * up and throw if the car has none. For one level, `AddNewDetailLevel` comes before `SetPrice`,
 * because it replaces the whole level, price included, and `SetPrice` then moves `level` on.
 */
#include "game/core/cars/upgrade_table_editor.h"

namespace oncoming {
namespace {

using enum ProgressCondition;

constexpr int kLevelsInAPart = 3;
constexpr int kFallbackPrice = 500;
constexpr VehicleDataItem kUsedResult{9'999'999, 9'999'999, 100'000'000, 9'999'999, 0, 3000, 100'000'000};

/// Level 0 is bought and installed; the others are for sale.
void ResetProgress(int index, LevelItem& item) {
    item.established = index == 0;
    item.progressCondition = index == 0 ? Bought : Open;
}

}  // namespace

UpgradeTableEditor::UpgradeTableEditor(VehicleUpgradePool& pool) : pool_(pool) {
    for (const VehicleParts part : EnumValues<VehicleParts>()) detailPrices[part] = 0;
}

void UpgradeTableEditor::SetDef() {
    auto& divisions = pool_.Data[vehicleName].items;
    for (const VehicleDivision division : EnumValues<VehicleDivision>()) {
        if (divisions.contains(division)) throw std::invalid_argument("the car already has " + NameOf(division));
        for (const VehicleParts part : EnumValues<VehicleParts>()) {
            for (const int index : {0, 1}) ResetProgress(index, divisions[division].parts[part].levels[index]);
        }
    }
}

void UpgradeTableEditor::SetToDefault() {
    // Level 0 keeps its progress condition and level 1 is reset in full; higher levels are left as
    // they are.
    pool_.Data.at(vehicleName).ForEachLevel([](VehicleDivision, VehicleParts, int index, LevelItem& item) {
        if (index == 0) item.established = true;
        if (index == 1) ResetProgress(index, item);
    });
}

void UpgradeTableEditor::CloseToOpen() {
    for (auto& [car, upgrades] : pool_.Data) {
        upgrades.ForEachLevel(
            [](VehicleDivision, VehicleParts, int index, LevelItem& item) { ResetProgress(index, item); });
    }
}

void UpgradeTableEditor::Addlevel() { level = (level + 1) % kLevelsInAPart; }

void UpgradeTableEditor::SetPrice() {
    pool_.Data.at(vehicleToAddLevel)
        .ForEachLevel([this](VehicleDivision, VehicleParts part, int index, LevelItem& item) {
            // The constructor enters 0 for every part, so the fallback serves only a part that was
            // taken out of the map; a price of 0 stays 0.
            const float* price = detailPrices.Find(part);
            if (index == level) item.price = price ? Truncate(*price) : kFallbackPrice;
        });
    // Only after the loop, since the lambda compares each index with `level`. From 2 it wraps to
    // 0: (2 + 1) % 3.
    Addlevel();
}

void UpgradeTableEditor::AddNewDetailLevel() {
    OrderedMap<VehicleParts, int> unpriced;
    for (const VehicleParts part : EnumValues<VehicleParts>()) unpriced[part] = 0;
    VehicleUpgradeDataItem shares;
    // Worked out in a scratch item, from which the shares are then copied over level by level.
    shares.AddNewLevel(level, endResult, unpriced);

    VehicleUpgradeDataItem& upgrades = pool_.Data.at(vehicleToAddLevel);
    shares.ForEachLevel([&](VehicleDivision division, VehicleParts part, int index, LevelItem share) {
        if (part == VehicleParts::Spring) return;
        share.progressCondition = index == 0 ? Open : Close;
        upgrades.items.at(division).parts.at(part).levels[index] = share;
    });
    endResult = kUsedResult;
}

}  // namespace oncoming
