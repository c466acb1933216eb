// Badges in bronze, silver and gold.
#pragma once

#include "engine/render/sprite.h"
#include "game/core/campaign/location_data.h"
#include "game/core/economy/achievements.h"

namespace oncoming {

/// A winged shield with one, two or three chevrons.
[[nodiscard]] Sprite PaintRankBadge(EnemyRating rating);

/// A medal: its emblem tells the kind of achievement, and its metal the step.
[[nodiscard]] Sprite PaintAchievementMedal(AchievementId id);

}  // namespace oncoming
