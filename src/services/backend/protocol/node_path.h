// Paths into the cloud database's tree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oncoming {

using NodePath = std::vector<std::string>;

inline constexpr std::size_t kDeepestNode = 16;

/// Not empty, not long, and without control characters or any of / . # $ [ ].
[[nodiscard]] bool IsNodeKey(std::string_view text);
/// Slashes at either end do not count. Throws `BackendError` for anything that is not made of keys.
[[nodiscard]] NodePath ParseNodePath(std::string_view text);

}  // namespace oncoming
