// The player's progress through the campaign.
#pragma once

#include "game/core/campaign/location_data.h"

namespace oncoming {

BOOST_DEFINE_ENUM_CLASS(EnemyCardState, None, Open, Locked, Defeated)

struct EnemyProgress {
    std::string name;
    EnemyCardState state = EnemyCardState::None;

    bool operator==(const EnemyProgress&) const = default;
};
BOOST_DESCRIBE_STRUCT(EnemyProgress, (), (name, state))

class CompanySaveDataBase final : public Tracked {
public:
    Ref<CompaingLocationsDataBase> locationsDataBase;
    /// By location index, in the order in which the enemies are met.
    OrderedMap<int, std::vector<EnemyProgress>> enemyStates;

    /// Without stored progress, stores and keeps the defaults. Of progress that could be read only in part, a
    /// location that is missing starts as new, and an enemy without a state is beaten if one after it was reached.
    void Load();
    void Save();
    /// Only the first enemy of the first location is open.
    void SetDefaultData();

    /// An unknown enemy is added as `Locked`.
    EnemyCardState GetEnemyState(int locationIndex, const std::string& enemyName);
    void SetEnemyState(int locationIndex, const std::string& enemyName, EnemyCardState state);
    /// Opens the enemy after the current one, which may be the first of the next location. A beaten one stays beaten.
    void SetNextisOpen(int locationIndex);

private:
    /// True when something was filled in.
    bool FillGaps();
};

}  // namespace oncoming
