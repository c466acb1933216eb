// Names and members of enumerations that are declared with BOOST_DEFINE_ENUM_CLASS or BOOST_DESCRIBE_ENUM.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <fmt/format.h>

namespace oncoming {

template <class T>
concept DescribedEnum = std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value;

/// Every member, in the order declared.
template <DescribedEnum Enum>
[[nodiscard]] constexpr auto EnumValues() {
    return []<template <class...> class List, class... Member>(List<Member...>) {
        return std::array<Enum, sizeof...(Member)>{Member::value...};
    }(boost::describe::describe_enumerators<Enum>());
}

/// The member's name; for a value that is no member, its number.
template <DescribedEnum Enum>
[[nodiscard]] std::string NameOf(Enum value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<long long>(value));
}

template <DescribedEnum Enum>
[[nodiscard]] std::optional<Enum> EnumFromName(std::string_view name) {
    for (const Enum value : EnumValues<Enum>()) {
        if (name == boost::describe::enum_to_string(value, "")) return value;
    }
    return std::nullopt;
}

template <DescribedEnum Enum>
[[nodiscard]] std::optional<Enum> EnumFromNumber(long long number) {
    for (const Enum value : EnumValues<Enum>()) {
        if (static_cast<long long>(value) == number) return value;
    }
    return std::nullopt;
}

}  // namespace oncoming

template <oncoming::DescribedEnum Enum>
struct fmt::formatter<Enum> : formatter<std::string> {
    auto format(Enum value, format_context& context) const {
        return formatter<std::string>::format(oncoming::NameOf(value), context);
    }
};
