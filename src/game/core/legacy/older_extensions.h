// Shared operations that only older code had a use for.
#pragma once

#include <span>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/widgets/localization.h"

namespace oncoming {
namespace Extensions {

/// For every pair of a layer from each list.
inline void IgnoreLayer(std::span<const int> neededLayers, bool on, std::span<const int> ignoreLayers) {
    for (const int needed : neededLayers) {
        for (const int ignored : ignoreLayers) Physics::IgnoreLayerCollision(needed, ignored, on);
    }
}

/// The type's default for an empty list.
template <class T>
[[nodiscard]] T GetRandomElement(const std::vector<T>& list) {
    return list.empty() ? T{} : Random().Pick(list);
}

[[nodiscard]] inline std::vector<std::uint8_t> StringToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}
[[nodiscard]] inline std::string BytesToString(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace Extensions

namespace LocalizationExtens {

/// A table is the part of a text's key before its first dot.
[[nodiscard]] inline std::string GetString(const std::string& table, const std::string& key) {
    if (!table.empty() && !key.empty()) return Localization::Get(table + "." + key);
    Log::Error("LocalizationExtens: GetString: localizedString IsEmpty");
    return key;
}

}  // namespace LocalizationExtens
}  // namespace oncoming
