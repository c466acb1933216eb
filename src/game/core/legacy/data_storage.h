// Small values in files of the data folder, scrambled so that they cannot be read or edited as plain text.
#pragma once

#include "engine/base/files.h"
#include "engine/base/ordered_map.h"
#include "engine/base/run.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

BOOST_DEFINE_ENUM_CLASS(CarDetail, engine, turbocharger, airFilter, gearbox, clutch, absorbers, springs, brakeDiscs,
                        support)

/// A file that cannot be read is logged and gives the loader's default; one that holds something else throws.
class DataStorage : public Component {
public:
    static inline PerRun<Ref<DataStorage>> instance;
    static constexpr char nameForTimestampAndSaveFile[] = "TimeOfLastUpdateInScore";
    /// Where an earlier version kept the timestamp; it is in the save file now.
    static constexpr char filenameForTimestamp[] = "TimeOfLastUpdateInScore.json";
    /// Set in scenes; it takes no part in the scrambling.
    std::string keyWord;

    /// Scrambles and unscrambles. The key is ONCOMING_SCRAMBLING_KEY, if that is ten digits; it is part of the format.
    [[nodiscard]] static std::string EncryptDecrypt(std::string_view text);

    template <class T>
    static void SaveObjectIntoFile(const T& value, const std::string& name) {
        WriteFile(DataFilePath(name), EncryptDecrypt(JsonText(ToJson(value), true)));
    }

    [[nodiscard]] static Color LoadColorFromFile(const std::string& name) { return Load<Color>(name).value_or(kBlack); }
    [[nodiscard]] static std::int64_t LoadLongFromFile(const std::string& name) {
        return Load<std::int64_t>(name).value_or(-1);
    }
    /// Also logs the plain text, for debugging.
    [[nodiscard]] static std::optional<OrderedMap<std::string, int>> LoadDictionaryStringIntFromFile(
        const std::string& name);
    [[nodiscard]] static auto LoadDictionaryCardetailIntFromFile(const std::string& name) {
        return Load<OrderedMap<CarDetail, int>>(name);
    }

    /// When the cloud's total score was last seen to change; -1 if never, or while the save file cannot be written for
    /// want of room or of permission, which is logged. This one is in the save file.
    static void SaveTimestampIntoFile(std::int64_t timestamp);
    [[nodiscard]] static std::int64_t LoadTimestampFromFile();

private:
    [[nodiscard]] static std::filesystem::path DataFilePath(const std::string& name) {
        return DataFolder().string() + "/" + name;
    }
    /// The plain text; nothing when the file cannot be read.
    [[nodiscard]] static std::optional<std::string> ReadScrambled(const std::string& name);

    template <class T>
    [[nodiscard]] static std::optional<T> Parse(const std::optional<std::string>& text) {
        return text ? FromJson<std::optional<T>>(ParseJson(*text)) : std::nullopt;
    }

    template <class T>
    [[nodiscard]] static std::optional<T> Load(const std::string& name) {
        return Parse<T>(ReadScrambled(name));
    }

    void Awake() override { instance = this; }
};

}  // namespace oncoming
