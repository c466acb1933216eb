// A car's look as it travels between players. Reading a malformed array throws `std::invalid_argument`.
#pragma once

#include <span>

#include "game/core/cars/vehicle_data.h"

namespace oncoming {

/// The fields are in the order in which they are sent.
struct AppearanceRecord {
    std::vector<std::uint8_t> assemblyData;
    std::vector<float> wheelData;
    std::vector<float> stickerData;
    std::vector<std::string> textes;
    std::uint8_t materialTypeIndex = 0;
    std::string materialType;
    float ruffness = 0;

    /// With the stickers of the first livery slot.
    [[nodiscard]] static AppearanceRecord Of(const VehicleData& car);
};

struct DecodedAssembly {
    std::vector<VehicleAssemblyDataItem> items;
    Color bodyColor;
    Color wheelColor;
};

namespace Extensions {

/// Two bytes an item, then three for each colour.
[[nodiscard]] std::vector<std::uint8_t> AssemlyDataToByteArray(std::span<const VehicleAssemblyDataItem> assemblyData,
                                                               Color bodyColor, Color wheelColor);
[[nodiscard]] DecodedAssembly ByteArrayToAssemblyData(std::span<const std::uint8_t> assembly);

[[nodiscard]] std::vector<float> WheelDataToFloatArray(const VehicleWheelsData& vehicleWheelData);
[[nodiscard]] VehicleWheelsData FloatArrayToWheelData(std::span<const float> wheelData);

/// Eighteen floats and one text a sticker.
[[nodiscard]] std::pair<std::vector<float>, std::vector<std::string>> StickerDataToFloatArray(
    std::span<const StickerItem> stickerData);
/// A sticker whose index or layer is too large to convert is left out.
[[nodiscard]] std::vector<StickerItem> FloatArrayToStickeData(std::span<const float> array,
                                                              std::span<const std::string> textes);

}  // namespace Extensions
}  // namespace oncoming
