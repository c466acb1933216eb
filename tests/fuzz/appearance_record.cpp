// Reads arbitrary arrays as a peer's car. Whatever is accepted must be written back and read again unchanged.
#include "game/garage/car/appearance_record.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oncoming::Extensions;
    // Rounds down, so up to three bytes at the end are left out of the floats.
    std::vector<float> floats(size / sizeof(float));
    if (!floats.empty()) std::memcpy(floats.data(), data, floats.size() * sizeof(float));
    // Refusal means std::invalid_argument; another exception escapes and fails the run.
    try {
        const auto assembly = ByteArrayToAssemblyData({data, size});
        // Compares the items alone, since the other two lists are written empty.
        if (ByteArrayToAssemblyData(AssemlyDataToByteArray(assembly.items, {}, {})).items != assembly.items)
            std::abort();

        const auto wheels = FloatArrayToWheelData(floats);
        if (FloatArrayToWheelData(WheelDataToFloatArray(wheels)) != wheels) std::abort();

        // The count of texts follows the input's size, so it need not match the stickers.
        const auto stickers = FloatArrayToStickeData(floats, std::vector<std::string>(size / 64));
        const auto [written, texts] = StickerDataToFloatArray(stickers);
        if (FloatArrayToStickeData(written, texts) != stickers) std::abort();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
