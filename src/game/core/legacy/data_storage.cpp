/*
 * Scrambles text by XOR with a repeating key of digits, which is why one function serves both
 * reading and writing. Loaders pass through `ReadScrambled` and then `Parse`, and an unreadable
 * file travels between them as an empty optional. The timestamp goes through the save file
 * instead.
 */
#include "game/core/legacy/data_storage.h"

#include <cstdlib>

#include "engine/base/text.h"
#include "engine/storage/storage.h"

namespace oncoming {
namespace {

constexpr std::string_view kDefaultKey = "4817352906";

std::string_view ScramblingKey() {
    const char* setting = std::getenv("ONCOMING_SCRAMBLING_KEY");
    const std::string_view key = setting ? setting : "";
    // A setting that does not fit is passed over silently. Text written under one key does not
    // come back under another.
    return key.size() == kDefaultKey.size() && key.find_first_not_of("0123456789") == key.npos ? key : kDefaultKey;
}

}  // namespace

std::string DataStorage::EncryptDecrypt(std::string_view text) {
    // A digit changes only the low six bits, so a surrogate stays a surrogate.
    const std::string_view key = ScramblingKey();
    std::u16string units = ToUtf16(text);
    // With the key digit '1' (0x31), 'A' (0x41) becomes 'p' (0x70), and the same step turns it
    // back. The position counts UTF-16 units, not bytes.
    for (std::size_t i = 0; i < units.size(); ++i) units[i] ^= key[i % key.size()];
    return FromUtf16(units);
}

std::optional<std::string> DataStorage::ReadScrambled(const std::string& name) {
    try {
        return EncryptDecrypt(ReadFile(DataFilePath(name)));
    } catch (const std::system_error&) {
        Log::Info("DataTransmission::LoadFromFile(): Can't open the file {}", name);
        return std::nullopt;
    }
}

std::optional<OrderedMap<std::string, int>> DataStorage::LoadDictionaryStringIntFromFile(const std::string& name) {
    const std::optional<std::string> text = ReadScrambled(name);
    if (text) Log::Debug("_DEBUG_ LoadDictionaryStringIntFromFile: file = {}", *text);
    return Parse<OrderedMap<std::string, int>>(text);
}

void DataStorage::SaveTimestampIntoFile(std::int64_t timestamp) {
    Saves().Save(nameForTimestampAndSaveFile, timestamp);
}

std::int64_t DataStorage::LoadTimestampFromFile() {
    // Failing writes are looked at first, so -1 can be returned even though a timestamp is stored.
    switch (Saves().WritesFailingFor()) {
        case WriteFailure::InputOutput:
            Log::Error("The file is open elsewhere or there was not enough storage space");
            break;
        case WriteFailure::Permission:
            Log::Error("You do not have the required permissions");
            break;
        default:
            return Saves().Load<std::int64_t>(nameForTimestampAndSaveFile, -1);
    }
    return -1;
}

}  // namespace oncoming
