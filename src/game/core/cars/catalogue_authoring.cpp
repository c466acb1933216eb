/*
 * Fills the art, price and picture catalogues in bulk. `SetRims` has to run before `SetRimIcons`:
 * it rebuilds the packs without sprites, and the icons are then matched to them by position.
 */
#include "game/core/cars/catalogue_authoring.h"

namespace oncoming {
namespace {

constexpr int kNewRimPrice = 100;

}  // namespace

void SetRims(VehicleArtData& art, std::span<const Template> rims) {
    std::vector<Pack>& packs = art.models[ModelDetail::Disks].kit;
    packs.clear();
    for (const Template& rim : rims)
        packs.push_back({.price = kNewRimPrice, .status = DetailStatus::Closed, .pack = {rim}});
}

void SetRimIcons(VehicleArtData& art, const std::vector<Sprite>& rimIcons) {
    for (std::size_t i = 0; Pack & pack : art.models.at(ModelDetail::Disks).kit) pack.detailSprite = rimIcons.at(i++);
}

void AddAllKeys(VehiclePrices& prices) {
    for (const VehicleName car : EnumValues<VehicleName>()) {
        // Cars before the clashing one keep the blank price just given them.
        if (prices.vehiclePrices.contains(car)) throw std::invalid_argument(NameOf(car) + " already has a price");
        prices.vehiclePrices[car] = {};
    }
}

void CreateSlots(SpriteDataBase& sprites) {
    for (const VehicleName car : EnumValues<VehicleName>()) sprites.vehicleIcons[car];
}

}  // namespace oncoming
