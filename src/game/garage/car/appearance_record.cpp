/*
 * Flattens a car's looks into arrays of bytes, floats and texts, and reads such arrays back. Each
 * decoder mirrors one encoder, so a change to the order or number of values must be made on both
 * sides. The decoders check lengths before they read, and throw std::invalid_argument when a check
 * fails.
 */
#include "game/garage/car/appearance_record.h"

#include "game/core/color_conversions.h"

namespace oncoming {
namespace {

constexpr std::size_t kColorBytes = 6;
// The index, five vectors of three, the layer and the kind: 1 + 15 + 1 + 1 = 18. Another entry in
// kStickerVectors adds 3 to this.
constexpr std::size_t kStickerFloats = 18;

/// The order on the wire, which is not that of the record.
constexpr std::array kWheelFields{
    &VehicleWheelsData::frontCamber,
    &VehicleWheelsData::rearCamber,
    &VehicleWheelsData::heightFrontSuspensions,
    &VehicleWheelsData::heightRearSuspensions,
    &VehicleWheelsData::diskDiameterValue,
    &VehicleWheelsData::wheelSizeValue,
    &VehicleWheelsData::wheelWidthValue,
};

/// They lie between a sticker's index and its layer.
constexpr std::array kStickerVectors{&StickerItem::color, &StickerItem::position, &StickerItem::rotation,
                                     &StickerItem::scale, &StickerItem::worldPosition};

void Require(bool holds, const char* array) {
    if (!holds) throw std::invalid_argument(fmt::format("the car's {} array is malformed", array));
}

bool AllFinite(std::span<const float> values) {
    return std::ranges::all_of(values, [](float value) { return std::isfinite(value); });
}

// Converting a float that is outside the range of int is undefined, so this is asked before the
// value is truncated. The largest float that passes is 2147483520; 2147483648 does not.
bool FitsAnInt(float value) { return std::abs(value) < 0x1p31f; }

}  // namespace

AppearanceRecord AppearanceRecord::Of(const VehicleData& car) {
    auto [stickerData, textes] = Extensions::StickerDataToFloatArray(car.FirstLivery());
    return {Extensions::AssemlyDataToByteArray(car.assemblyData, car.currentColor, car.currentWheelsColor),
            Extensions::WheelDataToFloatArray(car.wheelData),
            std::move(stickerData),
            std::move(textes),
            static_cast<std::uint8_t>(car.bodyMaterialTypeIndex),
            car.bodyMaterialType,
            car.wheelRuffness};
}

std::vector<std::uint8_t> Extensions::AssemlyDataToByteArray(std::span<const VehicleAssemblyDataItem> assemblyData,
                                                             Color bodyColor, Color wheelColor) {
    std::vector<std::uint8_t> bytes;
    for (const auto& [detail, kitIndex] : assemblyData) {
        // Two bytes for a slot, with no count in front: three slots and the two colours make 6 + 6
        // = 12 bytes.
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(detail), static_cast<std::uint8_t>(kitIndex)});
    }
    for (const Color color : {bodyColor, wheelColor}) std::ranges::copy(ColorToBytes(color), std::back_inserter(bytes));
    return bytes;
}

DecodedAssembly Extensions::ByteArrayToAssemblyData(std::span<const std::uint8_t> assembly) {
    // Taking the last six bytes of a shorter span is undefined, so the length is checked first.
    // Exactly six bytes mean a car with no slots listed.
    Require(assembly.size() >= kColorBytes, "assembly");
    const auto colors = assembly.last<kColorBytes>();
    DecodedAssembly decoded{.bodyColor = BytesToColor(colors.first<3>()), .wheelColor = BytesToColor(colors.last<3>())};
    // The pairs end where the colours begin: of 12 bytes, i takes 0, 2 and 4.
    for (std::size_t i = 0; i < assembly.size() - kColorBytes; i += 2) {
        decoded.items.push_back({static_cast<ModelDetail>(assembly[i]), assembly[i + 1]});
    }
    return decoded;
}

std::vector<float> Extensions::WheelDataToFloatArray(const VehicleWheelsData& vehicleWheelData) {
    std::vector<float> floats;
    for (const auto field : kWheelFields) floats.push_back(vehicleWheelData.*field);
    return floats;
}

VehicleWheelsData Extensions::FloatArrayToWheelData(std::span<const float> wheelData) {
    // A longer array passes, and what follows the seventh value is ignored, though it has to be
    // finite too.
    Require(wheelData.size() >= kWheelFields.size() && AllFinite(wheelData), "wheel");
    VehicleWheelsData wheels;
    for (auto value = wheelData.begin(); const auto field : kWheelFields) wheels.*field = *value++;
    return wheels;
}

std::pair<std::vector<float>, std::vector<std::string>> Extensions::StickerDataToFloatArray(
    std::span<const StickerItem> stickerData) {
    std::vector<float> floats;
    std::vector<std::string> texts;
    for (const StickerItem& sticker : stickerData) {
        floats.push_back(static_cast<float>(sticker.index));
        for (const auto field : kStickerVectors) {
            const auto [x, y, z] = sticker.*field;
            floats.insert(floats.end(), {x, y, z});
        }
        floats.insert(floats.end(), {static_cast<float>(sticker.layer), sticker.isSticker ? 1.0f : 0.0f});
        // An image still adds an empty text, so that text number i belongs to sticker number i.
        texts.push_back(sticker.isSticker ? "" : sticker.text);
    }
    return {std::move(floats), std::move(texts)};
}

std::vector<StickerItem> Extensions::FloatArrayToStickeData(std::span<const float> array,
                                                            std::span<const std::string> textes) {
    // An empty array passes and gives no stickers. With 36 floats there are two, which need at
    // least two texts; further texts are ignored.
    Require(array.size() % kStickerFloats == 0 && AllFinite(array), "sticker");
    Require(textes.size() >= array.size() / kStickerFloats, "text");
    std::vector<StickerItem> stickers;
    for (std::size_t i = 0; i < array.size() / kStickerFloats; ++i) {
        auto value = array.subspan(i * kStickerFloats, kStickerFloats).begin();
        StickerItem sticker{.text = textes[i]};
        const float index = *value++;
        // Values in braces are evaluated from left to right, so x, y and z are read in their
        // order; the arguments of an ordinary call would not promise that.
        for (const auto field : kStickerVectors) sticker.*field = {*value++, *value++, *value++};
        const float layer = *value++;
        // Only this sticker is dropped. Texts are looked up by i and not by the number kept, so a
        // gap does not shift those that follow.
        if (!FitsAnInt(index) || !FitsAnInt(layer)) continue;
        sticker.index = Truncate(index);
        sticker.layer = static_cast<std::int16_t>(Truncate(layer));
        // The encoder writes exactly 1 for an image; any other value is read as a text.
        sticker.isSticker = *value == 1;
        stickers.push_back(std::move(sticker));
    }
    return stickers;
}

}  // namespace oncoming
