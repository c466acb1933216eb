// The cloud functions, which keep one account's copy of the player's data.
#pragma once

#include "services/backend/server/documents.h"

namespace oncoming {

class CloudSaves {
public:
    /// The account keeps no more than `quota` bytes in all. The texts of the saves are read within `bounds`.
    CloudSaves(SqlTransaction& sql, const std::string& userId, std::size_t quota, const JsonBounds& bounds)
        : sql_(sql), collection_("saves/" + userId), quota_(quota), bounds_(bounds) {}

    /// A save replies with an envelope, which is faulted for data that does not fit. A load replies with the bare data.
    /// An unknown name and a failed load throw `BackendError`.
    [[nodiscard]] Json Call(const std::string& function, const Json& data);
    void RemoveAll() { Documents::RemoveAll(sql_, collection_); }

private:
    void SaveMainData(const Json& data);
    void SaveMoney(const Json& data);
    void SaveStatistics(const Json& data);
    void SaveAchievements(const Json& data);
    void SavePurchases(const Json& data);
    void SaveLooks(const Json& data);
    Json LoadMainData(const Json&) { return LoadMap("main"); }
    Json LoadStatistics(const Json&) { return LoadMap("statistics"); }
    Json LoadAchievements(const Json&) { return LoadMap("achievements"); }
    Json LoadAllVehicles(const Json&);
    Json LoadVehicle(const Json& data);

    [[nodiscard]] Json LoadMap(const char* name);
    [[nodiscard]] Json Parsed(const Json& text) const { return ParseJson(FromJson<std::string>(text), bounds_); }
    void MergeInto(const DocumentId& id, const Json& members);
    void Write(const DocumentId& id, const Json& document);
    void SaveCarHalf(const Json& half);

    SqlTransaction& sql_;
    std::string collection_;
    std::size_t quota_;
    const JsonBounds& bounds_;
};

}  // namespace oncoming
