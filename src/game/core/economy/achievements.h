// The catalogue of achievements.
#pragma once

#include "engine/render/sprite.h"
#include "game/core/player/achievements_data.h"

namespace oncoming {

struct Achievement {
    AchievementId id{};
    std::int64_t currentValue = 0;
    std::int64_t goal = 0;  ///< A negative goal is reached by falling to it.
    Sprite icon;
    // Keys of texts.
    std::string lsName;
    std::string lsDesciprion;

    [[nodiscard]] bool IsReached() const { return goal > 0 ? currentValue >= goal : goal < 0 && currentValue <= goal; }
};

struct Achievements final : Tracked {
    std::vector<Achievement> entries;  ///< In the order shown.

    /// Null for an unknown one.
    [[nodiscard]] const Achievement* Find(AchievementId id) const {
        const auto found = std::ranges::find(entries, id, &Achievement::id);
        return found == entries.end() ? nullptr : &*found;
    }
};

}  // namespace oncoming
