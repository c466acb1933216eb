/*
 * Sums the installed parts of a car and edits its paint, kit and sticker texts in place.
 */
#include "game/core/cars/vehicle_data.h"

#include "engine/base/text.h"

namespace oncoming {

VehicleDataItem VehicleData::GetVehiclePerformance() const {
    VehicleDataItem sum;
    for (const auto& [division, parts] : vehicleData) {
        for (const auto& [part, item] : parts.dataItem) sum = sum + item;
    }
    return sum;
}

void VehicleData::SetPaintType(PaintType type) {
    bodyMaterialType = NameOf(type);
    bodyMaterialTypeIndex = static_cast<int>(type);
}

void VehicleData::Fit(ModelDetail detail, int kitIndex) {
    // Fitting kit 2 to a slot that holds kit 0 overwrites the item where it stands, so the
    // building order survives; a slot not yet listed goes to the end.
    const auto fitted = std::ranges::find(assemblyData, detail, &VehicleAssemblyDataItem::detail);
    (fitted == assemblyData.end() ? assemblyData.emplace_back() : *fitted) = {detail, kitIndex};
}

void VehicleData::BoundTexts() {
    for (LiverySlotItem& slot : stickerSlots) {
        for (StickerItem& sticker : slot.stickers) sticker.text = CutToLength(sticker.text, StickerItem::kLongestText);
    }
}

}  // namespace oncoming
