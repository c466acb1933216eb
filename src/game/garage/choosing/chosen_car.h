// The car that the player drives, as the garage's screens read and change it.
#pragma once

#include "game/core/player/data_base.h"

namespace oncoming {

[[nodiscard]] inline VehicleName ChosenCar() { return DataBase::playerMainData.choosedVehicle.Value(); }

/// Saves the choice. False, and nothing changes, for a car that the player does not own.
inline bool ChooseIfOwned(VehicleName car) {
    if (!DataBase::playerMainData.Owns(car)) return false;
    DataBase::playerMainData.choosedVehicle.SetValue(car);
    DataBase::playerMainData.SaveAll();
    return true;
}

[[nodiscard]] inline std::string NameInCapitals(VehicleName car) {
    std::string name = NameOf(car);
    for (char& letter : name) letter = static_cast<char>(std::toupper(letter));
    return name;
}

}  // namespace oncoming
