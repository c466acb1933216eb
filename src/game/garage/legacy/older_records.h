// The upgrade and decal records of an earlier garage. The game reads none of them.
#pragma once

#include "engine/render/material.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/image.h"
#include "game/core/legacy/data_storage.h"

namespace oncoming {

// `LAST` follows the eight figures and, as values start at 0, equals 8, their count. A new figure
// belongs before it.
enum class CarChars { speed, rpm, torque, brake, handling, strength, weight, horsepower, LAST };

struct CarCharAndAdditionalValue {
    CarChars carChar{};
    float addValue = 0;
};

struct CarUpgrade {
    CarDetail carDetail{};
    int detailId = -1;
    std::vector<CarCharAndAdditionalValue> carCharsAddValues;
};

struct CarUpgradesManager {
    std::vector<CarUpgrade> carUpgrades;
    // Stored beside the list, not derived from it: adding to `carUpgrades` leaves it unchanged.
    int upgradesCount = 0;
};

class UpgradeButton : public Component {
public:
    int upgradeId = -1;
    Ref<Toggle> toggle;
    std::vector<Ref<Image>> images;

    // Handles both cases, so a later call with the other value undoes the lock and the green tint.
    // The toggle ends up off either way. `images` needs at least one entry, since `at(0)` throws
    // on an empty list.
    void MarkAsPurchased(bool value) {
        toggle->interactable = !value;
        toggle->SetOn(false);
        images.at(0)->color = value ? Color{0, 1, 0} : kBlack;
    }
};

class UpgradeManager : public Component {};
class LiveryDataPurchase : public Component {};

enum class DecalType { Lattice, FrontBumper, RearBumper, Hood, Plastic, Skirt, Spoiler, Carbon, Fender };

struct DecalSpot {
    bool isActive = false;
    Ref<Object> spotTransform;
    float decalScale = 0;
};

class DecalsManager : public Component {
public:
    OrderedMap<DecalType, DecalSpot> decalSpots;
};

struct DecalBase {
    struct Decal {
        DecalType decalType{};
        MaterialPtr decalMaterial;
    };

    std::vector<Decal> decals;
};

}  // namespace oncoming
