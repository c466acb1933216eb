#include "game/garage/car/appearance_record.h"

#include <gmock/gmock.h>

namespace oncoming {
namespace {

using namespace Extensions;
using testing::ElementsAre;

TEST(AppearanceWire, NarrowsAsPeersExpect) {
    const VehicleAssemblyDataItem items[] = {{ModelDetail::FrontBumper, 1}, {ModelDetail::Hood, -1}};
    EXPECT_THAT(AssemlyDataToByteArray(items, {1, 0.5f, 0}, {1.2f, -0.1f, 0}),
                ElementsAre(2, 1, 4, 255, 255, 127, 0, 50, 231, 0));
    EXPECT_THAT(WheelDataToFloatArray({5, 6, 7, 4, 3, 1, 2}), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST(AppearanceWire, RefusesMalformedArraysAndSkipsAbsurdStickers) {
    const StickerItem sticker{3, 2, {1, 0, 0}, {0.1f, 0.2f, 0}, {0, 0, 45}, {-1, 1, 1}, {1, 2, 3}, false, "Привет"};
    auto [floats, texts] = StickerDataToFloatArray(std::array{sticker, sticker});
    EXPECT_THAT(FloatArrayToStickeData(floats, texts), ElementsAre(sticker, sticker));

    floats[0] = 1e20f;
    EXPECT_THAT(FloatArrayToStickeData(floats, texts), ElementsAre(sticker));
    EXPECT_THROW((void)FloatArrayToStickeData(floats, std::span(texts).first(1)), std::invalid_argument);
    EXPECT_THROW((void)FloatArrayToStickeData(std::span(floats).first(19), texts), std::invalid_argument);
    floats[10] = NAN;
    EXPECT_THROW((void)FloatArrayToStickeData(floats, texts), std::invalid_argument);
    EXPECT_THROW((void)FloatArrayToWheelData(std::span(floats).subspan(5, 7)), std::invalid_argument);
    EXPECT_THROW((void)FloatArrayToWheelData(std::span(floats).first(6)), std::invalid_argument);
    EXPECT_THROW((void)ByteArrayToAssemblyData(std::vector<std::uint8_t>(5)), std::invalid_argument);
}

}  // namespace
}  // namespace oncoming
