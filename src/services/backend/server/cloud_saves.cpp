/*
 * Serves an account's save and load functions by name. Call runs a load directly and passes its
 * errors on, while a save that gets data of the wrong shape answers with a faulted envelope. Each
 * save checks its data against a fixed shape, drops null members and stores the rest through
 * Write, which sets the size limits. Main data and money share one document, and purchases and
 * looks share one for each car, so these saves merge into what is stored, while statistics and
 * achievements replace it. All of it runs in the caller's transaction.
 */
#include "services/backend/server/cloud_saves.h"

#include "engine/base/color.h"
#include "services/backend/protocol/backend_error.h"
#include "services/backend/protocol/node_path.h"

namespace oncoming {
namespace {

// Tells cars from the account's other documents: Write picks its limits by it, and LoadAllVehicles
// finds the cars by it. No fixed document name may begin with it.
constexpr std::string_view kCarPrefix = "car/";
constexpr std::size_t kMostCars = 100;
/// Of each document that is not a car's.
constexpr std::size_t kLargestRecord = 256 << 10;
constexpr std::size_t kMostCounters = 500;

// What the saves must look like. The server does not know the game's enumerations, so their members are texts here.

struct Money {
    std::optional<std::int64_t> dollars;
    std::optional<std::int64_t> gold;
};
BOOST_DESCRIBE_STRUCT(Money, (), (dollars, gold))

struct MainData : Money {
    std::optional<std::string> playerName;
    std::optional<std::int32_t> avatarIndex;
    std::optional<std::int32_t> experience;
};
BOOST_DESCRIBE_STRUCT(MainData, (Money), (playerName, avatarIndex, experience))

using Records = std::vector<std::map<std::string, Json>>;

struct Purchases {
    std::string vehicleName;
    Records boughtUpgrades;
    std::map<std::string, Records> boughtDetails;
};
BOOST_DESCRIBE_STRUCT(Purchases, (), (vehicleName, boughtUpgrades, boughtDetails))

struct Looks {
    std::string vehicleName;
    Records stickers;
    Color bodyColor;
    Color rimsColor;
    std::int32_t bodyMaterialTypeIndex = 0;
};
BOOST_DESCRIBE_STRUCT(Looks, (), (vehicleName, stickers, bodyColor, rimsColor, bodyMaterialTypeIndex))

/// `map` without its null members, if it fits that shape.
template <class Shape>
Json Checked(const Json& map) {
    (void)FromJson<Shape>(map, UnknownFields::Reject);
    // The conversion above serves only as a check. Copying from the map instead keeps absent
    // members absent, so {"dollars": 5, "gold": null} becomes {"dollars": 5} and a merge leaves
    // the stored gold alone. Nulls deeper down stay.
    Json kept = Json::object();
    for (const auto& [key, value] : map.items()) {
        if (!value.is_null()) kept[key] = value;
    }
    return kept;
}

Json CheckedCounters(const Json& map) {
    // Counted before the conversion, so an oversized map is refused without converting it. 500
    // members pass and 501 do not.
    if (map.size() > kMostCounters) throw JsonError("there are too many members");
    return Checked<std::map<std::string, std::int64_t>>(map);
}

std::string CarDocumentName(const Json& record) {
    // Json::value throws its own error on anything but an object, so other kinds get an empty name
    // here.
    const auto name = record.is_object() ? FromJson<std::string>(record.value("vehicleName", Json())) : "";
    if (!IsNodeKey(name)) throw JsonError("it names no car", "vehicleName");
    return std::string(kCarPrefix) + name;
}

/// Looks alone do not make a car the player's.
bool IsOwned(const Json& car) { return car.contains("boughtUpgrades"); }

}  // namespace

Json CloudSaves::Call(const std::string& function, const Json& data) {
    static const std::map<std::string, void (CloudSaves::*)(const Json&)> kSaves{
        {"savePlayerMainData", &CloudSaves::SaveMainData},
        {"savePlayerMoney", &CloudSaves::SaveMoney},
        {"savePlayerStatistics", &CloudSaves::SaveStatistics},
        {"savePlayerAchievements", &CloudSaves::SaveAchievements},
        {"savePlayerVehicleByName", &CloudSaves::SavePurchases},
        {"savePlayerVehicleCustomizeByName", &CloudSaves::SaveLooks},
    };
    static const std::map<std::string, Json (CloudSaves::*)(const Json&)> kLoads{
        {"loadPlayerMainData", &CloudSaves::LoadMainData},
        {"loadPlayerStatistics", &CloudSaves::LoadStatistics},
        {"loadPlayerAchievements", &CloudSaves::LoadAchievements},
        {"loadPlayerAllVehicles", &CloudSaves::LoadAllVehicles},
        {"loadPlayerVehicleByName", &CloudSaves::LoadVehicle},
    };
    if (kLoads.contains(function)) return (this->*kLoads.at(function))(data);
    RefuseUnless(kSaves.contains(function), "there is no such function");
    // The shape checks run before a save's first statement to the database, so data that they
    // fault has changed nothing.
    try {
        (this->*kSaves.at(function))(data);
        return {{"isFaulted", false}};
    } catch (const JsonError& error) {
        return {{"isFaulted", true}, {"error", error.what()}};
    }
}

void CloudSaves::SaveMainData(const Json& data) { MergeInto({collection_, "main"}, Checked<MainData>(Parsed(data))); }

void CloudSaves::SaveMoney(const Json& data) { MergeInto({collection_, "main"}, Checked<Money>(data)); }

/// The game sends one total as "result" and reads it back as "resultInRaces".
void CloudSaves::SaveStatistics(const Json& data) {
    Json statistics = CheckedCounters(Parsed(data));
    if (statistics.contains("result")) {
        // Copied before the erase, which destroys the member. The total wins over a
        // "resultInRaces" sent beside it: {"result": 7, "resultInRaces": 3} is stored as
        // {"resultInRaces": 7}.
        const Json total = statistics["result"];
        statistics.erase("result");
        statistics["resultInRaces"] = total;
    }
    Write({collection_, "statistics"}, statistics);
}

void CloudSaves::SaveAchievements(const Json& data) {
    Write({collection_, "achievements"}, CheckedCounters(Parsed(data)));
}

void CloudSaves::SavePurchases(const Json& data) {
    // The empty defaults make every purchase save carry both members, so the merge replaces both
    // stored ones, and "boughtUpgrades", which marks the car as owned, is there even for a car
    // without upgrades.
    Json half{{"boughtUpgrades", Json::array()}, {"boughtDetails", Json::object()}};
    half.update(Checked<Purchases>(Parsed(data)));
    SaveCarHalf(half);
}

// Looks has no "boughtUpgrades" and unknown members are rejected, so this save cannot make a car
// owned. Looks saved before the purchase wait in the document until it comes.
void CloudSaves::SaveLooks(const Json& data) { SaveCarHalf(Checked<Looks>(Parsed(data))); }

Json CloudSaves::LoadAllVehicles(const Json&) {
    Json cars = Json::array();
    for (const auto& [name, car] : Documents::ReadAll(sql_, collection_, std::string(kCarPrefix))) {
        if (!IsOwned(car)) continue;
        // The prefix is cut off again, so "car/abc" is sent as "abc", and the car itself goes as
        // JSON text inside the reply.
        cars.push_back({{"vehicleName", name.substr(kCarPrefix.size())}, {"json", JsonText(car)}});
    }
    return cars;
}

Json CloudSaves::LoadVehicle(const Json& data) {
    const Json car = Documents::Read(sql_, {collection_, CarDocumentName(Parsed(data))});
    // A missing document reads as null, which contains nothing, so it is refused just like a car
    // that has only looks.
    RefuseUnless(IsOwned(car), "the player has no such car");
    return JsonText(car);
}

Json CloudSaves::LoadMap(const char* name) {
    const Json map = Documents::Read(sql_, {collection_, name});
    return map.is_null() ? Json::object() : map;
}

void CloudSaves::MergeInto(const DocumentId& id, const Json& members) {
    // Locked before it is changed, so that two saves at once cannot each start from the old
    // document and lose the other's members. A new document is null here, and update makes an
    // object of it. A member that is present is replaced whole, not merged further down.
    Json document = Documents::Lock(sql_, id);
    document.update(members);
    Write(id, document);
}

/// The cars share the account's quota, so that however many there are, the player's other data always has room.
void CloudSaves::Write(const DocumentId& id, const Json& document) {
    if (!id.name.starts_with(kCarPrefix)) return Documents::Write(sql_, id, document, kLargestRecord);
    const Documents::Usage others = Documents::UsageBeside(sql_, id, std::string(kCarPrefix));
    // The document being written is not among the others, so the hundredth car passes with 99
    // others, and any of a hundred can still be saved again.
    RefuseUnless(others.documents < kMostCars, "there are too many cars");
    // This must come before the subtraction below, which is unsigned and would wrap to a huge
    // limit. With a quota of 1000 bytes and 700 in other cars, this one may take 300.
    RefuseUnless(others.bytes < quota_, "there is no room for so much data");
    Documents::Write(sql_, id, document, quota_ - others.bytes);
}

void CloudSaves::SaveCarHalf(const Json& half) { MergeInto({collection_, CarDocumentName(half)}, half); }

}  // namespace oncoming
