// The portraits, emotes and badges that many screens share.
#pragma once

#include <vector>

#include "game/core/campaign/location_data.h"

namespace oncoming {

struct UIARTBase final : Tracked {
    std::vector<Sprite> PlayerAvatars;
    std::vector<Sprite> EnemyAvatars;
    std::vector<Sprite> Emojis;
    OrderedMap<EnemyRating, Sprite> ratingSprites;

    /// An index outside the list, as a peer or a save may hold, gives the first avatar.
    [[nodiscard]] Sprite PlayerAvatar(int index) const { return OrFirst(PlayerAvatars, index); }
    [[nodiscard]] Sprite EnemyAvatar(int index) const { return OrFirst(EnemyAvatars, index); }

private:
    static Sprite OrFirst(const std::vector<Sprite>& list, int index) {
        if (list.empty()) return {};
        return list[index >= 0 && index < std::ssize(list) ? index : 0];
    }
};

}  // namespace oncoming
