// The body-kit pieces that can be fitted to one model, with their prices and icons.
#pragma once

#include "engine/base/ordered_map.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "game/core/cars/vehicle_enums.h"

namespace oncoming {

enum class DetailStatus { Open, Closed, Bought, Selected };

/// One choice for a slot.
struct Pack {
    int price = 200;
    DetailStatus status = DetailStatus::Open;
    Sprite detailSprite;
    /// The objects that make the piece. For `Disks` the first is the rim.
    std::vector<Template> pack;
};

struct Kit {
    bool canRemove = false;  ///< The slot may be left empty.
    std::vector<Pack> kit;
};

struct VehicleArtData {
    VehicleName key{};
    OrderedMap<ModelDetail, Kit> models;

    /// A rim costs 10000. In the other slots the first pack is free, and each after the second costs 5000 more.
    void SetPrice() {
        for (auto& [slot, choices] : models) {
            for (int i = 0; Pack & pack : choices.kit) {
                pack.price = slot == ModelDetail::Disks ? 10'000 : i == 0 ? 0 : 10'000 + 5000 * (i - 1);
                ++i;
            }
        }
    }
};

}  // namespace oncoming
