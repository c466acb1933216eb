// Everything that makes one car what it is: kit, livery, wheels, paint and installed performance.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/ordered_map.h"
#include "game/core/cars/vehicle_data_item.h"
#include "game/core/cars/vehicle_enums.h"

namespace oncoming {

/// A stored position, rotation in Euler degrees, scale or opaque colour.
struct SaveVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    SaveVector3() = default;
    SaveVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    SaveVector3(Vec3 vector) : SaveVector3(vector.x, vector.y, vector.z) {}
    SaveVector3(Color color) : SaveVector3(color.r, color.g, color.b) {}

    [[nodiscard]] Vec3 ToVector3() const { return {x, y, z}; }
    [[nodiscard]] Color ToColor() const { return {x, y, z, 1}; }
    [[nodiscard]] Quat ToQuaternion() const { return Euler(x, y, z); }
    bool operator==(const SaveVector3&) const = default;
};
BOOST_DESCRIBE_STRUCT(SaveVector3, (), (x, y, z))

struct StickerItem {
    /// Of `text`, in UTF-16 units: what the sticker editor lets the player type.
    static constexpr int kLongestText = 24;

    int index = 0;           ///< Into the catalogue's images, or its fonts.
    std::int16_t layer = 0;  ///< Later layers are drawn on top.
    SaveVector3 color;
    SaveVector3 position;  ///< On the livery canvas.
    SaveVector3 rotation;
    SaveVector3 scale;
    SaveVector3 worldPosition;  ///< Where on the body it was placed.
    bool isSticker = false;     ///< An image, not a text.
    std::string text;

    bool operator==(const StickerItem&) const = default;
};
BOOST_DESCRIBE_STRUCT(StickerItem, (), (index, layer, color, position, rotation, scale, worldPosition, isSticker, text))

struct LiverySlotItem {
    std::vector<StickerItem> stickers;

    bool operator==(const LiverySlotItem&) const = default;
};
BOOST_DESCRIBE_STRUCT(LiverySlotItem, (), (stickers))

struct VehicleAssemblyDataItem {
    ModelDetail detail = ModelDetail::None;
    int kitIndex = 0;

    bool operator==(const VehicleAssemblyDataItem&) const = default;
};
BOOST_DESCRIBE_STRUCT(VehicleAssemblyDataItem, (), (detail, kitIndex))

struct VehicleWheelsData {
    float diskDiameterValue = 0.85f;  ///< 0..1 of the range that the tyre allows
    float wheelSizeValue = 1;
    float wheelWidthValue = 1;
    float heightRearSuspensions = 0;  ///< m that the wheels sit above their default
    float heightFrontSuspensions = 0;
    float frontCamber = 0;  ///< degrees
    float rearCamber = 0;

    bool operator==(const VehicleWheelsData&) const = default;
};
BOOST_DESCRIBE_STRUCT(VehicleWheelsData, (),
                      (diskDiameterValue, wheelSizeValue, wheelWidthValue, heightRearSuspensions,
                       heightFrontSuspensions, frontCamber, rearCamber))

struct VehicleDataPartItem {
    OrderedMap<VehicleParts, VehicleDataItem> dataItem;

    bool operator==(const VehicleDataPartItem&) const = default;
};
BOOST_DESCRIBE_STRUCT(VehicleDataPartItem, (), (dataItem))

struct VehicleData {
    std::vector<VehicleAssemblyDataItem> assemblyData;  ///< In building order.
    std::vector<LiverySlotItem> stickerSlots;
    int currentSlotIndex = 0;
    VehicleWheelsData wheelData;
    Color currentColor = kClear;
    Color currentWheelsColor = kClear;
    VehicleName vehicleDataKey{};
    std::string bodyMaterialType = "GLOSS";
    int bodyMaterialTypeIndex = 0;
    float wheelRuffness = 1;                                       ///< The rims' smoothness, despite the name.
    OrderedMap<VehicleDivision, VehicleDataPartItem> vehicleData;  ///< The installed level of each part.
    TypeOfCar typeOfCar = TypeOfCar::SEDAN;
    int rating = 0;
    std::int64_t priceDollars = 0;

    [[nodiscard]] VehicleDataItem GetVehiclePerformance() const;
    /// The stickers that the car is shown with outside the garage.
    [[nodiscard]] std::span<const StickerItem> FirstLivery() const {
        return stickerSlots.empty() ? std::span<const StickerItem>() : stickerSlots.front().stickers;
    }
    /// Sets the name and the number together.
    void SetPaintType(PaintType type);
    /// Replaces the slot's item, or appends one.
    void Fit(ModelDetail detail, int kitIndex);
    /// Cuts every sticker's text to what the editor allows: a stored or received one may be of any length.
    void BoundTexts();

    bool operator==(const VehicleData&) const = default;
};
BOOST_DESCRIBE_STRUCT(VehicleData, (),
                      (assemblyData, stickerSlots, currentSlotIndex, wheelData, currentColor, currentWheelsColor,
                       vehicleDataKey, bodyMaterialType, bodyMaterialTypeIndex, wheelRuffness, vehicleData, typeOfCar,
                       rating, priceDollars))

}  // namespace oncoming
