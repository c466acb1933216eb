// assets/tables/bodies.json: the numbers from which each car's body is made. Lengths are metres.
#pragma once

#include "engine/base/json.h"
#include "engine/base/ordered_map.h"
#include "game/core/cars/vehicle_enums.h"

namespace oncoming {

/// It decides the bumpers and the trim: bright metal, black plastic, or the body's colour.
BOOST_DEFINE_ENUM_CLASS(Era, Chrome, Plastic, Modern)
BOOST_DEFINE_ENUM_CLASS(HeadLamps, Round, TwinRound, Box, Slim, Tall, Pod)
BOOST_DEFINE_ENUM_CLASS(TailLamps, Box, Bar, TwinRound, Upright, Slim)
BOOST_DEFINE_ENUM_CLASS(Grille, Wide, Shield, Maw, Slots, Mouth)
BOOST_DEFINE_ENUM_CLASS(DrivenAxle, Front, Rear, Both)

struct CarDesign {
    Vec3 size;  ///< Width, height and length.
    float wheelbase = 0;
    float frontOverhang = 0;
    float wheelRadius = 0;
    float clearance = 0;
    /// Heights of the centre line: at the nose, the foot of the windscreen, the foot of the rear window and the tail.
    std::array<float, 4> deck{};
    /// Shares of the length from the nose: where the windscreen begins, the roof begins and ends, the rear window
    /// ends, and the side windows end.
    std::array<float, 5> cabin{};
    float roundness = 0;  ///< 0 is folded from sheet, 1 is a pebble.
    Vec2 rake;            ///< How far the top of the nose and of the tail lean back.
    float haunch = 0;     ///< How far the wings swell over the wheels.
    int doors = 4;
    Era era = Era::Modern;
    HeadLamps headLamps = HeadLamps::Slim;
    TailLamps tailLamps = TailLamps::Slim;
    Grille grille = Grille::Wide;
    DrivenAxle drive = DrivenAxle::Rear;
    int cylinders = 4;
    bool openBed = false;
    bool midEngined = false;

    /// Throws `JsonError` for numbers that make no car.
    void Check() const;
    [[nodiscard]] static const CarDesign& Of(VehicleName car);
};
BOOST_DESCRIBE_STRUCT(CarDesign, (),
                      (size, wheelbase, frontOverhang, wheelRadius, clearance, deck, cabin, roundness, rake, haunch,
                       doors, era, headLamps, tailLamps, grille, drive, cylinders, openBed, midEngined))

}  // namespace oncoming
