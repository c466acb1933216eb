#include "services/backend/server/node_tree.h"

#include "services/backend/protocol/secrets.h"

namespace oncoming {
namespace {

constexpr const char* kRatings = "rating";
constexpr const char* kCounts = "existingRatingValues";
constexpr std::size_t kShortestSecret = 32;
constexpr std::size_t kMostPathsInWrite = 256;
/// Everybody reads these, so they stay small.
constexpr std::size_t kLargestRatingEntry = 1024;
constexpr std::size_t kMostCounts = 5000;
constexpr std::size_t kMostRatingEntries = 100'000;

/// As it is stored: with the time filled in, and without nulls and empty maps.
Json Settled(const Json& value, std::size_t depth) {
    if (value == ServerTimestamp()) return WallClockMs();
    if (!value.is_structured()) return value;
    RefuseUnless(depth < kDeepestNode, "the value is nested too deeply");
    Json settled;
    for (const auto& [key, child] : value.items()) {
        RefuseUnless(IsNodeKey(key), "a key is not valid");
        Json kept = Settled(child, depth + 1);
        if (kept.is_null()) continue;
        value.is_array() ? settled.push_back(std::move(kept)) : void(settled[key] = std::move(kept));
    }
    return settled;
}

Json NodeAt(const Json& node, std::span<const std::string> path) {
    if (path.empty()) return node;
    return node.contains(path.front()) ? NodeAt(node[path.front()], path.subspan(1)) : Json();
}

void SetNode(Json& node, std::span<const std::string> path, Json value) {
    if (path.empty()) {
        node = std::move(value);
        return;
    }
    if (!node.is_object() && value.is_null()) return;
    if (!node.is_object()) node = Json::object();
    SetNode(node[path.front()], path.subspan(1), std::move(value));
    if (node[path.front()].is_null()) node.erase(path.front());
    if (node.empty()) node = nullptr;
}

bool IsWholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

/// Counts are changed one rating at a time, never removed, and the map as a whole is never replaced.
void CheckCountChange(const NodePath& inside, const Json& value) {
    RefuseUnless(
        inside.size() == 1 && IsWholeNumber(inside[0]) && value.is_number_integer() && value >= 0 && value <= INT32_MAX,
        "a count must be a whole number of 0 or more, under a rating");
}

}  // namespace

NodeTree::NodeTree(SqlTransaction& sql, const std::string& deviceSecret, std::size_t quota)
    : sql_(sql), deviceId_(DeviceIdOf(deviceSecret)), quota_(quota) {
    RefuseUnless(deviceSecret.size() >= kShortestSecret, "permission denied");
}

void NodeTree::CheckDocument(const DocumentId& id, const Json& document, bool isNew) const {
    if (id.collection == kRatings) {
        RefuseUnless(JsonText(document).size() <= kLargestRatingEntry, "the entry is too large");
        RefuseUnless(!isNew || Documents::UsageBeside(sql_, id, "").documents < kMostRatingEntries,
                     "there are too many entries");
    }
    if (id.collection == kCounts) RefuseUnless(document.size() <= kMostCounts, "there are too many counts");
}

Json NodeTree::Read(std::string_view path) {
    const Place place = Locate(path, Access::Read);
    return NodeAt(Documents::Read(sql_, place.document), place.inside);
}

void NodeTree::Write(const std::map<std::string, Json>& values) {
    RefuseUnless(values.size() <= kMostPathsInWrite, "there are too many paths");
    std::map<DocumentId, std::vector<std::pair<NodePath, Json>>> changes;
    for (const auto& [path, value] : values) {
        const Place place = Locate(path, Access::Write);
        Json settled = Settled(value, place.inside.size());
        if (place.document.collection == kCounts) CheckCountChange(place.inside, settled);
        changes[place.document].emplace_back(place.inside, std::move(settled));
    }
    for (auto& [id, nodes] : changes) {
        Json document = Documents::Lock(sql_, id);
        const bool isNew = document.is_null();
        for (auto& [inside, value] : nodes) SetNode(document, inside, std::move(value));
        CheckDocument(id, document, isNew);
        const bool own = id.collection != kRatings && id.collection != kCounts;
        Documents::Write(sql_, id, document, own ? quota_ : BackendRequest::kLargest);
    }
}

BackendRequest::SwapOutcome NodeTree::Swap(const std::string& path, const Json& expected, const Json& value) {
    const Place place = Locate(path, Access::Write);
    const bool unchanged = NodeAt(Documents::Lock(sql_, place.document), place.inside) == expected;
    if (unchanged) Write({{path, value}});
    return {unchanged, Read(path)};
}

NodeTree::Place NodeTree::Locate(std::string_view text, Access access) const {
    const NodePath path = ParseNodePath(text);
    if (!path.empty() && path[0] == kCounts) return {{kCounts, "all"}, {path.begin() + 1, path.end()}};
    // Entries are read one at a time: all of them would be too many to send.
    RefuseUnless(path.size() >= 2, "permission denied");
    const bool own = path[1] == deviceId_;
    const bool allowed =
        path[0] == kRatings ? own || access == Access::Read : own && (path[0] == "users" || path[0] == "Users");
    RefuseUnless(allowed, "permission denied");
    return {{path[0], path[1]}, {path.begin() + 2, path.end()}};
}

}  // namespace oncoming
