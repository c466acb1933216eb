/*
 * Looks up texts by key in the table of the selected language and fills in their arguments. The
 * tables of all the codes are read together at the first lookup and then kept. One shared index
 * decides which table is used: Select moves it and then tells the listeners of `changed`.
 */
#include "engine/widgets/localization.h"

#include <map>
#include <set>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/run.h"

namespace oncoming {
namespace {

using Strings = std::map<std::string, std::string, std::less<>>;

// The position in this list is also the index into the tables and into Locales, so the first code
// is the language at the start.
constexpr std::array kCodes{"en", "ru"};
constexpr std::string_view kNameKey = "language.name";

PerRun<std::size_t, RunLevel::Engine> selectedIndex{0};

const Strings& StringsOf(std::size_t index) {
    static const auto tables = [] {
        std::vector<Strings> loaded;
        for (const char* code : kCodes) loaded.push_back(LoadTable<Strings>(fmt::format("strings/{}.json", code)));
        return loaded;
    }();
    return tables[index];
}

/// One pass, so that braces in a value stay as they are.
std::string Fill(std::string_view text, const TextArguments& arguments) {
    std::string filled;
    while (true) {
        const std::size_t open = text.find('{');
        const std::size_t close = text.find('}', open);
        // Without an opening brace `open` is npos, the search from there finds nothing either, and
        // the rest is copied as it is.
        if (close == std::string_view::npos) return filled.append(text);
        const auto argument =
            std::ranges::find(arguments, text.substr(open + 1, close - open - 1), &TextArgument::name);
        // An unknown name keeps its braces: with place = 2, "{place} of {total}" becomes "2 of
        // {total}".
        filled.append(text.substr(0, argument == arguments.end() ? close + 1 : open));
        if (argument != arguments.end()) filled.append(argument->value);
        text.remove_prefix(close + 1);
    }
}

}  // namespace

std::string Localization::Get(std::string_view key, const TextArguments& arguments) {
    const Strings& strings = StringsOf(selectedIndex);
    if (const auto found = strings.find(key); found != strings.end()) return Fill(found->second, arguments);
    static PerRun<std::set<std::string, std::less<>>, RunLevel::Engine> reported;
    if (reported.emplace(key).second) Log::Error("assets/strings/{}.json has no \"{}\"", kCodes[selectedIndex], key);
    return std::string(key);
}

bool Localization::Has(std::string_view key) { return StringsOf(selectedIndex).contains(key); }

const std::vector<Locale>& Localization::Locales() {
    static const auto locales = [] {
        std::vector<Locale> list;
        for (std::size_t i = 0; i < kCodes.size(); ++i) {
            const auto name = StringsOf(i).find(kNameKey);
            list.push_back({kCodes[i], name == StringsOf(i).end() ? kCodes[i] : name->second});
        }
        return list;
    }();
    return locales;
}

const Locale& Localization::Selected() { return Locales()[selectedIndex]; }

bool Localization::Select(std::string_view code) {
    const auto found = std::ranges::find(kCodes, code);
    if (found == kCodes.end()) return false;
    const auto index = static_cast<std::size_t>(found - kCodes.begin());
    // The index is stored before the event goes out, so a listener that calls Get reads the new
    // language. Selecting the current one again returns true without an event.
    if (std::exchange<std::size_t>(selectedIndex, index) != index) changed.Invoke();
    return true;
}

}  // namespace oncoming
