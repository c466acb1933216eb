// The names of cars and of their pieces. They are written into save keys and asset addresses, so they never change.
#pragma once

#include "engine/base/enum.h"

namespace oncoming {

BOOST_DEFINE_ENUM_CLASS(VehicleName, Viper, Chevrolet, Mustang, BMWM5, DodgeDemon, R32, HondaB13, s63AMG, Hummer,
                        McLaren720s, BMWM3Touring, Ram, Camry, BMWX6, LamborginiGallardo, s65AMG, Smart, Ferrari250,
                        R34, Golf2, MercedesW210, Selverado, DodgeDiplomat, FordCrown, Nissan350Z, Mark2, Nissan240,
                        PorscheCayenne, Camaro)

/// `All` is only a filter of the car lists.
BOOST_DEFINE_ENUM_CLASS(TypeOfCar, SEDAN, CROSSOVER, SPORTCAR, All)

/// The body-kit slots.
BOOST_DEFINE_ENUM_CLASS(ModelDetail, None, Lattice, FrontBumper, RearBumper, Hood, Plastic, Skirt, Spoiler, Carbon,
                        Fender, Disks, AirIntakeUp, UpperLattice)

BOOST_DEFINE_ENUM_CLASS(VehicleDivision, None, Engine, Transmission, Suspension, Brakes)

/// The capitals of the clutch and the calipers are Cyrillic.
BOOST_DEFINE_ENUM_CLASS(VehicleParts, Engine, Turbocharging, AirFilter, Transmission, Сlutch, Damper, Spring,
                        BrakeDiscs, Сalipers)

BOOST_DEFINE_ENUM_CLASS(ProgressCondition, None, Close, Open, Bought)

/// A car's record keeps both the name and the number of its paint type.
BOOST_DEFINE_ENUM_CLASS(PaintType, GLOSS, METALLIC, MATTE, CHROME, MATTE_IRIDESCENT, CHROME_IRIDESCENT)

[[nodiscard]] constexpr VehicleDivision DivisionOf(VehicleParts part) {
    if (part <= VehicleParts::AirFilter) return VehicleDivision::Engine;
    if (part <= VehicleParts::Сlutch) return VehicleDivision::Transmission;
    return part <= VehicleParts::Spring ? VehicleDivision::Suspension : VehicleDivision::Brakes;
}

}  // namespace oncoming
