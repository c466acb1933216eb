/*
 * Splits a slash-separated path into keys and refuses keys that the database's tree does not
 * allow.
 */
#include "services/backend/protocol/node_path.h"

#include "services/backend/protocol/backend_error.h"

namespace oncoming {

bool IsNodeKey(std::string_view text) {
    constexpr std::size_t kLongestKey = 128;
    return !text.empty() && text.size() <= kLongestKey && text.find_first_of("/.#$[]") == std::string_view::npos &&
           std::ranges::none_of(text, [](unsigned char letter) { return std::iscntrl(letter); });
}

NodePath ParseNodePath(std::string_view text) {
    NodePath path;
    while (!text.empty()) {
        const std::string_view key = text.substr(0, text.find('/'));
        text.remove_prefix(std::min(key.size() + 1, text.size()));
        if (key.empty()) continue;
        // The depth is checked before the key is added, so a sixteenth key still fits and a
        // seventeenth throws. Empty keys were skipped above: "/a//b/" gives "a" and "b", and "/"
        // gives an empty path.
        RefuseUnless(IsNodeKey(key) && path.size() < kDeepestNode, "the path is not valid");
        path.emplace_back(key);
    }
    return path;
}

}  // namespace oncoming
