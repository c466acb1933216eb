/*
 * Pins down the arrays that carry a car's appearance to a peer: bytes for fitted kits and two
 * colours, floats for the wheels, floats plus texts for stickers. One test fixes the exact layout,
 * one packs and unpacks, and one feeds in malformed arrays, which throw, while an absurd sticker
 * index costs only that sticker.
 */
#include "game/garage/car/appearance_record.h"

#include <gmock/gmock.h>

namespace oncoming {
namespace {

using namespace Extensions;
using testing::ElementsAre;

TEST(AppearanceWire, NarrowsAsPeersExpect) {
    const VehicleAssemblyDataItem items[] = {{ModelDetail::FrontBumper, 1}, {ModelDetail::Hood, -1}};
    // Each item is a slot byte and a kit byte, then come three bytes per colour. Channels are
    // scaled by 255, cut to whole numbers and wrapped, not clamped: 1.2 gives 306, sent as 50, and
    // -0.1 gives -25, sent as 231.
    EXPECT_THAT(AssemlyDataToByteArray(items, {1, 0.5f, 0}, {1.2f, -0.1f, 0}),
                ElementsAre(2, 1, 4, 255, 255, 127, 0, 50, 231, 0));
    EXPECT_THAT(WheelDataToFloatArray({5, 6, 7, 4, 3, 1, 2}), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(AssemlyDataToByteArray(std::array{VehicleAssemblyDataItem{ModelDetail::Spoiler, 256}}, {}, {}),
                ElementsAre(static_cast<int>(ModelDetail::Spoiler), 0, 0, 0, 0, 0, 0, 0));
}

TEST(AppearanceWire, ReadsBackWhatItSends) {
    const DecodedAssembly one = ByteArrayToAssemblyData(std::vector<std::uint8_t>{2, 1, 255, 127, 0, 0, 0, 0});
    EXPECT_THAT(one.items, ElementsAre(VehicleAssemblyDataItem{ModelDetail::FrontBumper, 1}));
    EXPECT_EQ(one.bodyColor, (Color{1, 127 / 255.0f, 0, 1}));
    EXPECT_EQ(one.wheelColor, (Color{0, 0, 0, 1}));

    const std::vector<VehicleAssemblyDataItem> seven(7, {ModelDetail::Hood, 255});
    // Seven items of two bytes plus six colour bytes make 20. A kit byte of 255 reads back as 255,
    // so -1 does not return as -1.
    const auto bytes = AssemlyDataToByteArray(seven, kWhite, kWhite);
    EXPECT_EQ(bytes.size(), 20);
    EXPECT_EQ(ByteArrayToAssemblyData(bytes).items, seven);
    EXPECT_THAT(ByteArrayToAssemblyData(AssemlyDataToByteArray({}, kWhite, kWhite)).items, testing::IsEmpty());

    const VehicleWheelsData wheels{.wheelSizeValue = 1.05f, .frontCamber = 2, .rearCamber = -1};
    EXPECT_EQ(FloatArrayToWheelData(WheelDataToFloatArray(wheels)), wheels);

    StickerItem image{.index = 1, .isSticker = true, .text = "kept at home"};
    auto [floats, texts] = StickerDataToFloatArray(std::array{image});
    EXPECT_THAT(texts, ElementsAre(""));
    // Slot 17 carries isSticker, and a value just short of 1 reads as false.
    floats[17] = 0.99f;
    EXPECT_FALSE(FloatArrayToStickeData(floats, texts).at(0).isSticker);
}

TEST(AppearanceWire, RefusesMalformedArraysAndSkipsAbsurdStickers) {
    const StickerItem sticker{3, 2, {1, 0, 0}, {0.1f, 0.2f, 0}, {0, 0, 45}, {-1, 1, 1}, {1, 2, 3}, false, "Привет"};
    auto [floats, texts] = StickerDataToFloatArray(std::array{sticker, sticker});
    EXPECT_THAT(FloatArrayToStickeData(floats, texts), ElementsAre(sticker, sticker));

    floats[0] = 1e20f;
    EXPECT_THAT(FloatArrayToStickeData(floats, texts), ElementsAre(sticker));
    EXPECT_THROW((void)FloatArrayToStickeData(floats, std::span(texts).first(1)), std::invalid_argument);
    EXPECT_THROW((void)FloatArrayToStickeData(std::span(floats).first(19), texts), std::invalid_argument);
    // This NaN sits in the sticker already skipped for its index, yet the whole array is now
    // refused. The wheel slice below, slots 5 to 11, contains it too.
    floats[10] = NAN;
    EXPECT_THROW((void)FloatArrayToStickeData(floats, texts), std::invalid_argument);
    EXPECT_THROW((void)FloatArrayToWheelData(std::span(floats).subspan(5, 7)), std::invalid_argument);
    EXPECT_THROW((void)FloatArrayToWheelData(std::span(floats).first(6)), std::invalid_argument);
    EXPECT_THROW((void)ByteArrayToAssemblyData(std::vector<std::uint8_t>(5)), std::invalid_argument);
}

}  // namespace
}  // namespace oncoming
