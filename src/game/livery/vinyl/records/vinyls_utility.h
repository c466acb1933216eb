// Conversions between a vinyl's row, its live object, its stored record and a car's network-creation values.
#pragma once

#include <any>
#include <span>

#include "game/livery/vinyl/records/vinyl_data.h"

namespace oncoming {

class SaveFile;
class Vinyl;
class VinylStickerItem;

namespace VinylsUtility {

/// Where the vinyls begin among the values that a car is created with.
inline constexpr int VinylsInstantiationDataIndex = 52;

/// Position, scale and rotation, icon position, text, colour as four floats, packed data.
using InstantiationData = std::array<std::any, 6>;

[[nodiscard]] const Sprite& CatalogueSprite(int index);

/// Reads the row's live vinyl back into the row, which counts as saved from then on.
void ParseVinylToStickerItem(VinylStickerItem& row, bool resetBackColor);
[[nodiscard]] VinylData VinylDataFromStickerItem(VinylStickerItem& row, bool resetBackColor);
void ParseVinylDataToStickerItem(const VinylData& data, VinylStickerItem& row, int order, Vinyl& vinyl);

void PopulateVinylInstantiationData(const std::string& vinylKey, SaveFile& file, InstantiationData& values);
/// Throws for a value of the wrong type.
[[nodiscard]] VinylData UnpackVinylInstantiationData(const InstantiationData& values);

// No vinyls are stored on the device, so a car has none to count or to send.
int GetVinylsCount(const CarInfo& carInfo, SaveFile*& file, VinylsType type, bool isFrontPlate);
[[nodiscard]] std::vector<std::any> GetVinylsInstantiationData(const CarInfo& carInfo, VinylsType type,
                                                               bool isFrontPlate);
inline void CalculateFillVinylsInstantiationData(std::span<std::any>) {}

}  // namespace VinylsUtility

}  // namespace oncoming
