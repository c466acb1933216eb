// Records to JSON and back. A record is described once, with BOOST_DESCRIBE_STRUCT, and written in field order.
//
// Enumerations are written as names and read as names or numbers. Vectors and rotations are objects of their
// components. A type with a form of its own declares `Json WriteJson(const T&)` and `void ReadJson(const Json&, T&)`.
#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace oncoming {

using Json = nlohmann::ordered_json;

/// A value does not fit its record. The message gives the way to the field, as in "cars[2].price: expected a number".
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& problem, const std::string& path = "");
    /// The same error, seen from one level further out.
    [[nodiscard]] JsonError Inside(const std::string& step) const;

private:
    std::string problem_;
    std::string path_;
};

/// What to do with a field that the record does not have.
enum class UnknownFields { Ignore, Reject };

/// Of one object, unless a reader asks for fewer.
inline constexpr int kMostJsonMembers = 10'000;

/// What reading a value from outside may cost.
struct JsonBounds {
    int mostMembers = kMostJsonMembers;  ///< Of one object.
    /// Bytes of memory that the tree may take, reckoned as it is built: each value, member and text at about what
    /// the allocator gives it, growth of its lists included. A shape that costs more is refused partway.
    std::size_t mostMemory = SIZE_MAX;
    /// Told of each further `kJsonMemoryStep` bytes or so that the tree takes, so that a caller can charge them to a
    /// budget of its own; it may throw to stop the reading.
    std::function<void(std::size_t bytes)> onGrowth;
};
inline constexpr std::size_t kJsonMemoryStep = 64 << 10;

/// A value that would take more memory than its bounds allow.
class JsonTooLarge : public JsonError {
public:
    JsonTooLarge() : JsonError("the value is too large") {}
};

/// Throws `JsonError` for text that is malformed, too deeply nested, or has an object of more than `mostMembers`.
/// Takes time in proportion to the text.
[[nodiscard]] Json ParseJson(std::string_view text, int mostMembers = kMostJsonMembers);
/// The same, and throws `JsonTooLarge` partway through a value that costs more than `bounds` allow.
[[nodiscard]] Json ParseJson(std::string_view text, const JsonBounds& bounds);
/// Compact, or indented by two. Bytes that are not UTF-8 are replaced.
[[nodiscard]] std::string JsonText(const Json& json, bool indented = false);

Json WriteJson(float value);
Json WriteJson(Vec2 value);
Json WriteJson(Vec3 value);
Json WriteJson(Quat value);
void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, double& value);
void ReadJson(const Json& json, std::string& value);
void ReadJson(const Json& json, Vec2& value);
void ReadJson(const Json& json, Vec3& value);
void ReadJson(const Json& json, Quat& value);

template <class T>
[[nodiscard]] Json ToJson(const T& value);

/// Fields that are missing or null keep the value that they have; lists and maps are replaced.
template <class T>
void ReadInto(const Json& json, T& value, UnknownFields unknown = UnknownFields::Ignore);

template <class T>
[[nodiscard]] T FromJson(const Json& json, UnknownFields unknown = UnknownFields::Ignore) {
    T value{};
    ReadInto(json, value, unknown);
    return value;
}

/// While one is alive on its thread, reading keeps what fits: a list or map drops each entry that does not, and a
/// record keeps the default of each such field. Each loss is noted instead of failing the whole value.
class JsonSalvage {
public:
    JsonSalvage() : outer_(current) { current = this; }
    JsonSalvage(const JsonSalvage&) = delete;
    ~JsonSalvage() { current = outer_; }

    /// One line for each part that was left out, as "availableCars[2]: ... is not one of the allowed values".
    std::vector<std::string> losses;

    static inline thread_local JsonSalvage* current = nullptr;

private:
    JsonSalvage* outer_;
};

/// What of `json` fits `T`, and the parts that do not. Throws only when nothing of it fits.
template <class T>
[[nodiscard]] T SalvageFromJson(const Json& json, std::vector<std::string>& losses) {
    JsonSalvage salvage;
    T value = FromJson<T>(json);
    losses = std::move(salvage.losses);
    return value;
}

namespace detail {

template <class T>
concept JsonRecord = boost::describe::has_describe_members<T>::value;
template <class T>
concept JsonMap = requires { typename T::mapped_type; };
template <class T>
concept JsonOptional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept JsonOwnForm = !std::is_integral_v<T> && !std::is_same_v<T, double> && !std::is_same_v<T, std::string> &&
                      requires(const Json& json, T& value) { ReadJson(json, value); };

template <class T, class Visit>
void ForEachField(Visit visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>(visit);
}

[[nodiscard]] std::int64_t ReadWhole(const Json& json, std::int64_t lowest, std::int64_t highest);
void Expect(bool holds, const char* what);

template <class T>
void ReadStep(const Json& json, T& value, UnknownFields unknown, const std::string& step) {
    try {
        ReadInto(json, value, unknown);
    } catch (const JsonError& error) {
        throw error.Inside(step);
    }
}

/// False when the step does not fit and is to be left out, while salvaging; otherwise as `ReadStep`.
template <class Read>
bool Salvaged(Read read) {
    if (!JsonSalvage::current) {
        read();
        return true;
    }
    try {
        read();
        return true;
    } catch (const JsonError& error) {
        JsonSalvage::current->losses.emplace_back(error.what());
        return false;
    }
}

template <DescribedEnum Enum>
Enum ReadEnum(const Json& json) {
    const auto member = json.is_string() ? EnumFromName<Enum>(json.get_ref<const std::string&>())
                                         : EnumFromNumber<Enum>(ReadWhole(json, INT32_MIN, INT32_MAX));
    if (!member) throw JsonError(JsonText(json) + " is not one of the allowed values");
    return *member;
}

template <class Key>
Key ReadKey(const std::string& text) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return text;
    } else {
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        const bool isNumber = error == std::errc() && end == text.data() + text.size();
        return FromJson<Key>(isNumber ? Json(number) : Json(text));
    }
}

template <class T>
void ReadRecord(const Json& json, T& record, UnknownFields unknown) {
    Expect(json.is_object(), "an object");
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        bool known = false;
        ForEachField<T>([&](auto field) {
            if (entry.key() != field.name) return;
            known = true;
            if (!entry->is_null()) Salvaged([&] { ReadStep(*entry, record.*field.pointer, unknown, entry.key()); });
        });
        if (!known && unknown == UnknownFields::Reject) throw JsonError("there is no such field", entry.key());
    }
}

template <class T>
void ReadList(const Json& json, T& list, UnknownFields unknown) {
    Expect(json.is_array(), "a list");
    if constexpr (requires { list.resize(0); }) {
        list.clear();
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type entry{};
            if (Salvaged([&] { ReadStep(json[i], entry, unknown, fmt::format("[{}]", i)); })) {
                list.push_back(std::move(entry));
            }
        }
    } else {
        if (json.size() != list.size()) throw JsonError(fmt::format("expected {} entries", list.size()));
        for (std::size_t i = 0; i < json.size(); ++i) ReadStep(json[i], list[i], unknown, fmt::format("[{}]", i));
    }
}

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, Json> || std::is_convertible_v<T, std::string_view>) {
        return Json(value);
    } else if constexpr (DescribedEnum<T>) {
        return NameOf(value);
    } else if constexpr (detail::JsonOwnForm<T>) {
        return WriteJson(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (detail::JsonOptional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (detail::JsonRecord<T>) {
        Json object = Json::object();
        detail::ForEachField<T>([&](auto field) { object[field.name] = ToJson(value.*field.pointer); });
        return object;
    } else if constexpr (detail::JsonMap<T>) {
        Json object = Json::object();
        for (const auto& [key, entry] : value) object[fmt::format("{}", key)] = ToJson(entry);
        return object;
    } else {
        Json list = Json::array();
        for (const auto& entry : value) list.push_back(ToJson(entry));
        return list;
    }
}

template <class T>
void ReadInto(const Json& json, T& value, UnknownFields unknown) {
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (DescribedEnum<T>) {
        value = detail::ReadEnum<T>(json);
    } else if constexpr (requires { ReadJson(json, value); }) {
        ReadJson(json, value);
    } else if constexpr (std::is_integral_v<T>) {
        constexpr auto kHighest = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(detail::ReadWhole(json, std::numeric_limits<T>::min(), kHighest));
    } else if constexpr (detail::JsonOptional<T>) {
        value.reset();
        if (!json.is_null()) ReadInto(json, value.emplace(), unknown);
    } else if constexpr (detail::JsonRecord<T>) {
        detail::ReadRecord(json, value, unknown);
    } else if constexpr (detail::JsonMap<T>) {
        detail::Expect(json.is_object(), "an object");
        value.clear();
        for (auto entry = json.begin(); entry != json.end(); ++entry) {
            std::optional<typename T::key_type> key;
            typename T::mapped_type mapped{};
            const bool fits = detail::Salvaged([&] {
                key = detail::ReadKey<typename T::key_type>(entry.key());
                detail::ReadStep(*entry, mapped, unknown, entry.key());
            });
            if (fits) value[std::move(*key)] = std::move(mapped);
        }
    } else {
        detail::ReadList(json, value, unknown);
    }
}

}  // namespace oncoming
