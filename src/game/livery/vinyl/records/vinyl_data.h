// The vinyl catalogue, and the stored form of a placed vinyl.
#pragma once

#include <cstdint>

#include "engine/base/enum.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace oncoming {

BOOST_DEFINE_FIXED_ENUM_CLASS(VinylsType, std::uint8_t, None, CarVinyls, PlateVinyls, FlagVinyls, WindowVinyls)

/// The catalogue entry that stands for every text.
inline constexpr int kTextVinyl = 1;

struct OneVinylData {
    Color color = kWhite;
    int index = 0;
    bool isText = false;
    int price = 1000;
    Sprite sprite;
};

class VinylsTuningConfig : public Component {
public:
    std::vector<OneVinylData> AllVinyls;
};

struct VinylData {
    Vec3 position;       ///< x and y on the drawer's plane; z is the layer order.
    Vec3 scaleRotation;  ///< x and y are the scale; z is the turn in degrees.
    Vec3 iconPosition;
    std::string text;
    std::uint32_t color = 0;  ///< This and the next are packed by `BitMaskPacker`.
    std::int64_t packedData = 0;

    bool operator==(const VinylData&) const = default;
};
BOOST_DESCRIBE_STRUCT(VinylData, (), (position, scaleRotation, iconPosition, text, color, packedData))

struct VynilOneCar {
    VynilOneCar() = default;
    explicit VynilOneCar(int carId) : CarID(carId) {}

    std::vector<VinylData> allVynils;
    int CarID = 0;
    std::string CarInstanceID;
};
BOOST_DESCRIBE_STRUCT(VynilOneCar, (), (allVynils, CarID, CarInstanceID))

struct CarInfo {
    std::string CarInstanceId;
};

struct VinylsPreset {
    std::vector<std::string> oneVinylList;
};

namespace VinylTemplatesUtility {
inline constexpr std::string_view VinylsTemplateKey = "vinyl_template_";
}

}  // namespace oncoming
