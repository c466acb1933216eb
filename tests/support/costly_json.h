// JSON values that cost a reader far more than their size, each of a shape of its own, and the bodies that carry them:
// what a hostile client sends.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "services/backend/protocol/secrets.h"

namespace oncoming {

inline constexpr std::array kCostlyShapes{"numbers", "texts", "text", "nested", "objects", "wide"};

/// Just under `bytes` of one of `kCostlyShapes`: a flat list of numbers or of empty texts, one long text, lists nested
/// sixty deep side by side, a wide object of empty objects, or a list of objects of 10,000 members.
[[nodiscard]] inline std::string CostlyJson(std::string_view shape, std::size_t bytes = (2 << 20) - 4096) {
    std::string value;
    const auto repeat = [&](std::string_view first, std::string_view next, std::string_view end) {
        value = first;
        while (value.size() + next.size() + end.size() < bytes) value += next;
        value += end;
    };
    if (shape == "numbers") repeat("[0", ",0", "]");
    if (shape == "texts") repeat(R"(["")", R"(,"")", "]");
    if (shape == "text") repeat(R"(")", "a", R"(")");
    if (shape == "nested") repeat("[", std::string(60, '[') + "0" + std::string(60, ']') + ",", "0]");
    if (shape == "objects") repeat(R"({"0":{})", R"(,"0":{})", "}");
    if (shape == "wide") {
        constexpr int kMembers = 10'000;
        value = "[";
        while (value.size() + 2 * kMembers * 9 < bytes) {
            value += value.size() == 1 ? "{" : ",{";
            for (int member = 0; member < kMembers; ++member)
                value += fmt::format("{}\"{:04}\":0", member ? "," : "", member);
            value += "}";
        }
        value += "]";
    }
    return value;
}

/// A body that a client without an account may send with `value` where its costly part goes: a call with a made-up
/// token, or a new installation's write to its own node.
[[nodiscard]] inline std::string AnonymousBody(std::string_view path, const std::string& value) {
    if (path == "/v1/functions/call") return R"({"token":"made up","name":"savePlayerMainData","data":)" + value + "}";
    const std::string secret = RandomHex(32);
    return fmt::format(R"({{"deviceSecret":"{}","values":{{"users/{}/x":{}}}}})", secret, DeviceIdOf(secret), value);
}

}  // namespace oncoming
