// The game's texts in the player's language, from assets/strings/CODE.json.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/base/event.h"
#include "engine/base/run.h"

namespace oncoming {

/// Fills `{name}` in a text.
struct TextArgument {
    template <class Value>
    TextArgument(std::string argumentName, const Value& argumentValue)
        : name(std::move(argumentName)), value(fmt::format("{}", argumentValue)) {}

    std::string name;
    std::string value;
};
using TextArguments = std::vector<TextArgument>;

struct Locale {
    std::string code;  ///< "en", "ru"
    std::string nativeName;
};

class Localization {
public:
    /// As in `Get("race.place", {{"place", 2}})`. A key that the language lacks is logged once and comes back as it is.
    [[nodiscard]] static std::string Get(std::string_view key, const TextArguments& arguments = {});
    [[nodiscard]] static bool Has(std::string_view key);

    /// English first.
    [[nodiscard]] static const std::vector<Locale>& Locales();
    [[nodiscard]] static const Locale& Selected();
    /// False for an unknown code, which changes nothing.
    static bool Select(std::string_view code);

    /// After another language has been selected.
    static inline PerRun<Event<>, RunLevel::Engine> changed;
};

}  // namespace oncoming
