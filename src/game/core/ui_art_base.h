// The portraits, emotes and badges that many screens share.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "game/core/campaign/location_data.h"

namespace oncoming {

struct UIARTBase final : Tracked {
    std::vector<Sprite> PlayerAvatars;
    std::vector<Sprite> EnemyAvatars;
    std::vector<Sprite> Emojis;
    OrderedMap<EnemyRating, Sprite> ratingSprites;

    /// An index outside the list, as a peer or a save may hold, is logged and gives the first avatar.
    [[nodiscard]] Sprite PlayerAvatar(int index) const { return OrFirst(PlayerAvatars, index, "PlayerAvatars"); }
    [[nodiscard]] Sprite EnemyAvatar(int index) const { return OrFirst(EnemyAvatars, index, "EnemyAvatars"); }

private:
    static Sprite OrFirst(const std::vector<Sprite>& list, int index, std::string_view name) {
        if (index >= 0 && index < std::ssize(list)) return list[index];
        Log::Warning("UIARTBase: {}: index={} is out of range, count={}; showing the first", name, index, list.size());
        return list.empty() ? Sprite() : list.front();
    }
};

}  // namespace oncoming
