/*
 * Keeps one flat list of bought upgrades and one list of body-kit pieces per slot, and turns both
 * into JSON for the cloud. The two Change methods do the recording and the flagging together: they
 * append an entry that is not there yet and, when one is being installed, clear the flag of its
 * siblings. The converter only reads the record and builds new JSON from it.
 */
#include "game/core/player/player_vehicle_info.h"

#include "engine/base/log.h"

namespace oncoming {

// The installed flag plays no part in the match. The pointer leads into the vector, so it must not
// be kept across AddUpgrade or a change that appends.
const VehicleUpgradeInfo* PlayerVehicleInfo::FindVehicleUpgradeInfo(VehicleDivision division, VehicleParts part,
                                                                    int upgradeIndex) const {
    for (const VehicleUpgradeInfo& entry : boughtUpgrades) {
        if (entry.division == division && entry.part == part && entry.upgradeIndex == upgradeIndex) return &entry;
    }
    return nullptr;
}

// With level 1 installed and level 2 bought, a call for level 2 with true clears 1 and sets 2. A
// call for level 3 with false appends 3 as not installed and leaves 1 as it was.
void PlayerVehicleInfo::ChangeEstablishedUpgrade(VehicleDivision division, VehicleParts part, int upgradeIndex,
                                                 bool established) {
    bool found = false;
    for (std::size_t position = 0; position < boughtUpgrades.size(); ++position) {
        VehicleUpgradeInfo& entry = boughtUpgrades[position];
        if (entry.division != division || entry.part != part) continue;
        Log::Debug(
            "PlayerVehicleInfo: ChangeEstablishedUpgrade: iteration: division={} part={} index={} established={}",
            division, part, position, entry.established);
        if (entry.upgradeIndex == upgradeIndex) {
            entry.established = established;
            // The loop goes on after a match, because levels further down the list may still have
            // to be cleared.
            found = true;
            Log::Debug("PlayerVehicleInfo: ChangeEstablishedUpgrade: iteration: found!");
        } else if (established) {
            // Reached only while installing. Uninstalling one level leaves the flags of the others
            // alone.
            entry.established = false;
        }
    }
    if (found) return;
    Log::Debug(
        "PlayerVehicleInfo: ChangeEstablishedUpgrade: create upgrade: division={} part={} upgradeIndex={} "
        "established={}",
        division, part, upgradeIndex, established);
    boughtUpgrades.push_back({division, part, upgradeIndex, established});
}

void PlayerVehicleInfo::AddUpgrade(VehicleDivision division, VehicleParts part, int upgradeIndex, bool established) {
    boughtUpgrades.push_back({division, part, upgradeIndex, established});
    Log::Debug("PlayerVehicleInfo: AddUpgrade: {}, {}, {}, {}. List's size = {}", division, part, upgradeIndex,
               established, boughtUpgrades.size());
}

// Filters a copy, so changing the result does not change the record. The order of purchase is
// kept.
std::vector<VehicleUpgradeInfo> PlayerVehicleInfo::GetUpgradesByType(VehicleDivision division,
                                                                     VehicleParts part) const {
    std::vector<VehicleUpgradeInfo> entries = boughtUpgrades;
    std::erase_if(entries, [&](const auto& entry) { return entry.division != division || entry.part != part; });
    return entries;
}

// Null both when the slot has no list and when its list lacks this index. The pointer is good only
// until the slot's list next grows.
const VehicleDetailInfo* PlayerVehicleInfo::FindDetailInfo(ModelDetail model, int detailIndex) const {
    const auto* slot = GetDetailsByType(model);
    if (!slot) return nullptr;
    const auto found = std::ranges::find(*slot, detailIndex, &VehicleDetailInfo::detailIndex);
    return found == slot->end() ? nullptr : &*found;
}

// Adding comes first, so that the slot exists when the loop asks for it.
void PlayerVehicleInfo::ChangeEstablishedDetail(ModelDetail model, int detailIndex, bool established) {
    if (!FindDetailInfo(model, detailIndex)) AddDetail(model, detailIndex, established);
    for (VehicleDetailInfo& entry : boughtDetails.at(model)) {
        // With true, the chosen piece is set and the others become false. With false, the chosen
        // piece is cleared and the others keep their flag.
        entry.established = entry.detailIndex == detailIndex ? established : entry.established && !established;
    }
}

// The first piece for a slot creates its list. Nothing here looks for a duplicate or clears the
// other pieces.
void PlayerVehicleInfo::AddDetail(ModelDetail model, int detailIndex, bool established) {
    auto& slot = boughtDetails[model];
    slot.push_back({model, detailIndex, established});
    Log::Debug("PlayerVehicleInfo: AddDetail: {}, {}, {}. List's size = {}", model, detailIndex, established,
               slot.size());
}

// Enums are written by name, so renaming a member changes what is stored.
Json PlayerVehicleInfoConverter::ConvertUpgradeInfoToDictionary(const VehicleUpgradeInfo& upgrade) {
    return {{"VehicleDivision", NameOf(upgrade.division)},
            {"VehicleParts", NameOf(upgrade.part)},
            {"upgradeIndex", upgrade.upgradeIndex},
            {"established", upgrade.established}};
}

Json PlayerVehicleInfoConverter::ConvertDetailInfoToDictionary(const VehicleDetailInfo& detail) {
    return {{"ModelDetail", NameOf(detail.model)},
            {"detailIndex", detail.detailIndex},
            {"established", detail.established}};
}

Json PlayerVehicleInfoConverter::CreateListOfDetails(const std::vector<VehicleDetailInfo>& details) {
    // Made an array at once, so that an empty list is still written as an array and not as null.
    Json list = Json::array();
    for (const VehicleDetailInfo& detail : details) list.push_back(ConvertDetailInfoToDictionary(detail));
    return list;
}

// Upgrades become an object keyed by position, "0", "1" and so on, while details are keyed by slot
// name, each with an array. Both keys of `mainDict` are replaced as a whole; its other keys stay.
void PlayerVehicleInfoConverter::CreateDataForVehicle(Json& mainDict, const PlayerVehicleInfo& vehicleInfo) {
    Json upgrades = Json::object();
    for (int position = 0; const VehicleUpgradeInfo& upgrade : vehicleInfo.boughtUpgrades) {
        upgrades[std::to_string(position++)] = ConvertUpgradeInfoToDictionary(upgrade);
    }
    Json details = Json::object();
    for (const auto& [slot, entries] : vehicleInfo.boughtDetails) details[NameOf(slot)] = CreateListOfDetails(entries);
    mainDict["boughtUpgrades"] = std::move(upgrades);
    mainDict["boughtDetails"] = std::move(details);
}

}  // namespace oncoming
