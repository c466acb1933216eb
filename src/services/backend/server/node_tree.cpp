/*
 * Maps the paths of a tree onto stored documents and checks who may touch them. Locate splits a
 * path into a document and the keys inside it, and refuses what the installation may not use.
 * Admit makes the checks that need only paths; Write then groups its values by document, and
 * locks, changes, checks and stores each. Swap changes one value if it still equals what the
 * caller expected, and is the only way to change the counts. Locks last as long as the caller's
 * transaction.
 */
#include "services/backend/server/node_tree.h"

#include <set>

#include "services/backend/protocol/secrets.h"
#include "services/backend/server/address_allowance.h"

namespace oncoming {
namespace {

constexpr const char* kRatings = "rating";
constexpr const char* kCounts = "existingRatingValues";
/// Of the allowances that an address spends.
constexpr const char* kDevices = "devices";
constexpr std::size_t kShortestSecret = 32;
constexpr std::size_t kMostPathsInWrite = 256;
/// Everybody reads these, so they stay small.
constexpr std::size_t kLargestRatingEntry = 1024;
constexpr std::size_t kMostCounts = 5000;
constexpr std::size_t kMostRatingEntries = 100'000;

/// As it is stored: with the time filled in, and without nulls and empty maps.
Json Settled(Json value, std::size_t depth) {
    // Compared whole before the walk below, so the placeholder is not taken apart as an ordinary
    // value.
    if (value == ServerTimestamp()) return WallClockMs();
    if (!value.is_structured()) return value;
    // The depth starts at the number of keys above the value in its document, so a long path
    // leaves less room for nesting.
    RefuseUnless(depth < kDeepestNode, "the value is nested too deeply");
    Json settled = value.is_array() ? Json::array() : Json::object();
    for (auto child : value.items()) {
        const std::string& key = child.key();
        RefuseUnless(IsNodeKey(key), "a key is not valid");
        Json kept = Settled(std::move(child.value()), depth + 1);
        // A null dropped from a list closes the gap: [1, null, 2] settles as [1, 2].
        if (kept.is_null()) continue;
        // The keys are those of a parsed object, so they differ, and appending is enough.
        value.is_array() ? settled.push_back(std::move(kept))
                         : void(settled.get_ref<Json::object_t&>().emplace_back(key, std::move(kept)));
    }
    // Emptiness climbs: in {"a": {"b": null}} the inner map settles to null, so "a" is dropped and
    // the whole becomes null.
    return settled.empty() ? Json() : settled;
}

Json NodeAt(const Json& node, std::span<const std::string> path) {
    if (path.empty()) return node;
    // Anything but an object contains no key, so a path that leads through a number or a text
    // reads as null.
    return node.contains(path.front()) ? NodeAt(node[path.front()], path.subspan(1)) : Json();
}

void SetNode(Json& node, std::span<const std::string> path, Json value) {
    if (path.empty()) {
        node = std::move(value);
        return;
    }
    // Removing something below a plain value or nothing leaves that as it is. Setting something
    // there replaces it with an object.
    if (!node.is_object() && value.is_null()) return;
    if (!node.is_object()) node = Json::object();
    SetNode(node[path.front()], path.subspan(1), std::move(value));
    // Indexing above creates a missing member as null, and this takes it out again. Removing a/b
    // from {"a": {"b": 1}} turns "a" null, erases it and leaves the whole document null, which
    // Documents::Write deletes.
    if (node[path.front()].is_null()) node.erase(path.front());
    if (node.empty()) node = nullptr;
}

// The parse must use up the whole text, so "12a" and "+5" fail, as does a number too big for int,
// while "-3" passes.
bool IsWholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

/// A finished race moves its player from one count to another, so a transaction may change at most two counts, each
/// by one. A count is never removed.
void CheckCountsMove(const Json& before, const Json& after) {
    RefuseUnless(after.is_null() || (after.is_object() && after.size() <= kMostCounts),
                 "the counts must be a small map");
    // Done before the comparison below, which reads these counts as integers.
    for (const auto& [rating, count] : after.items()) {
        RefuseUnless(IsWholeNumber(rating) && count.is_number_integer() && count >= 0 && count <= INT32_MAX,
                     "a count must be a whole number of 0 or more, under a rating");
    }
    int changed = 0;
    for (const auto& [rating, count] : before.items()) {
        RefuseUnless(after.contains(rating), "a count is never removed");
        const std::int64_t step = after[rating].get<std::int64_t>() - count.get<std::int64_t>();
        RefuseUnless(step >= -1 && step <= 1, "a count changes by one at a time");
        // A player moving from 1500 to 1510 turns {"1500": 4} into {"1500": 3, "1510": 1}: one
        // step of -1 here and one new count below, two changes in all.
        changed += step != 0;
    }
    for (const auto& [rating, count] : after.items()) {
        if (before.contains(rating)) continue;
        // A new count is treated as having been 0, so it may begin at 0 or 1. Either way it uses
        // up one of the two changes.
        RefuseUnless(count <= 1, "a count changes by one at a time");
        ++changed;
    }
    RefuseUnless(changed <= 2, "a race changes no more than two counts");
}

}  // namespace

NodeTree::NodeTree(SqlTransaction& sql, const std::string& deviceSecret, const BackendLimits& limits,
                   std::string client)
    : sql_(sql), deviceId_(DeviceIdOf(deviceSecret)), limits_(limits), client_(std::move(client)) {
    // The constructor refuses, so no operation can run with a short secret. One of 32 bytes is
    // enough.
    RefuseUnless(deviceSecret.size() >= kShortestSecret, "permission denied");
}

void NodeTree::Admit(const std::vector<std::string>& paths) const {
    RefuseUnless(paths.size() <= kMostPathsInWrite, "there are too many paths");
    // A set, so that several paths into one document are checked once.
    std::set<DocumentId> documents;
    for (const std::string& path : paths) documents.insert(Locate(path, Access::Write).document);
    for (const DocumentId& id : documents) {
        if (const char* allowance = AllowanceFor(id))
            AddressAllowance::Check(sql_, allowance, client_, PerHour(allowance));
    }
}

const char* NodeTree::AllowanceFor(const DocumentId& id) const {
    if (id.collection == kRatings) return Documents::Exists(sql_, id) ? nullptr : kRatings;
    if (id.collection == kCounts) return nullptr;
    // An installation is new until it has a node of its own.
    const bool known = Documents::Exists(sql_, {"users", deviceId_}) || Documents::Exists(sql_, {"Users", deviceId_});
    return known ? nullptr : kDevices;
}

int NodeTree::PerHour(const char* allowance) const {
    return allowance == kRatings ? limits_.newRatingEntriesPerHour : limits_.newDevicesPerHour;
}

void NodeTree::CheckDocument(const DocumentId& id, const Json& document, bool isNew) const {
    if (id.collection == kRatings) {
        RefuseUnless(JsonText(document).size() <= kLargestRatingEntry, "the entry is too large");
        // The entry itself is left out of the count, so the last place can still be filled.
        // Changes to existing entries skip the count and go on working when the collection is
        // full.
        RefuseUnless(!isNew || Documents::UsageBeside(sql_, id, "").documents < kMostRatingEntries,
                     "there are too many entries");
    }
}

Json NodeTree::Read(std::string_view path) {
    const Place place = Locate(path, Access::Read);
    return NodeAt(Documents::Read(sql_, place.document), place.inside);
}

void NodeTree::Write(std::map<std::string, Json> values) {
    RefuseUnless(values.size() <= kMostPathsInWrite, "there are too many paths");
    // The map is sorted by document, which is the order in which Lock wants several taken, so two
    // writes to the same documents do not end up waiting for each other. All paths are located and
    // all values settled before the first lock.
    std::map<DocumentId, std::vector<std::pair<NodePath, Json>>> changes;
    for (auto& [path, value] : values) {
        const Place place = Locate(path, Access::Write);
        RefuseUnless(place.document.collection != kCounts, "the counts change only in a transaction");
        changes[place.document].emplace_back(place.inside, Settled(std::move(value), place.inside.size()));
    }
    for (auto& [id, nodes] : changes) {
        // Asked before this document is stored, since afterwards it would count as known. A first
        // write to both Users/ID and users/ID spends once: "Users" sorts first, and once it is
        // stored the second is free.
        const char* allowance = AllowanceFor(id);
        Json document = Documents::Lock(sql_, id);
        const bool isNew = document.is_null();
        for (auto& [inside, value] : nodes) SetNode(document, inside, std::move(value));
        CheckDocument(id, document, isNew);
        // A write that leaves no document, such as removing what was not there, costs nothing.
        if (allowance && !document.is_null()) AddressAllowance::Spend(sql_, allowance, client_, PerHour(allowance));
        const bool own = id.collection != kRatings && id.collection != kCounts;
        Documents::Write(sql_, id, document, own ? limits_.deviceQuota : BackendRequest::kLargest);
    }
}

BackendRequest::SwapOutcome NodeTree::Swap(const std::string& path, const Json& expected, const Json& value) {
    const Place place = Locate(path, Access::Write);
    // Locked before the comparison, so the value cannot change between being compared and being
    // replaced. An expected null matches a node that is not there.
    const Json document = Documents::Lock(sql_, place.document);
    const bool unchanged = NodeAt(document, place.inside) == expected;
    if (unchanged && place.document.collection == kCounts) {
        Json counts = document;
        SetNode(counts, place.inside, Settled(value, place.inside.size()));
        CheckCountsMove(document.is_object() ? document : Json::object(), counts);
        // Stored here because Write refuses the counts. The check above compares the whole map
        // before and after, so replacing all counts at once obeys the same rules as changing one.
        Documents::Write(sql_, place.document, counts);
    } else if (unchanged) {
        Write({{path, value}});
    }
    // Read again after the change, so the reply holds the settled value, or after a mismatch the
    // one that is there now.
    return {unchanged, Read(path)};
}

NodeTree::Place NodeTree::Locate(std::string_view text, Access access) const {
    const NodePath path = ParseNodePath(text);
    // Taken before the length check, because the counts may be addressed as a whole by a single
    // key. They share one document: existingRatingValues/1500 is the member "1500" of "all".
    if (!path.empty() && path[0] == kCounts) return {{kCounts, "all"}, {path.begin() + 1, path.end()}};
    // Entries are read one at a time: all of them would be too many to send.
    RefuseUnless(path.size() >= 2, "permission denied");
    const bool own = path[1] == deviceId_;
    const bool allowed =
        path[0] == kRatings ? own || access == Access::Read : own && (path[0] == "users" || path[0] == "Users");
    RefuseUnless(allowed, "permission denied");
    // users/ID/a/b gives the document ID in "users" and the keys a, b inside it. The length check
    // above makes both indexes and the offset of 2 valid.
    return {{path[0], path[1]}, {path.begin() + 2, path.end()}};
}

}  // namespace oncoming
