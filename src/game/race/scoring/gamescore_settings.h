// The numbers by which a race is scored (assets/tables/scoring.json), and the rules that need nothing else.
#pragma once

#include <boost/describe/class.hpp>

#include "engine/base/math.h"

namespace oncoming {

struct GamescoreSettings {
    float minSpeedForScore = 100;        ///< km/h
    float distanceForSphereCast = 2.5f;  ///< Metres that the side probes reach.
    float distanceForOncomingLane = 1;
    float defaultSpeedOfPlayer = 100;  ///< km/h at which a road takes its default time.
    // Seconds.
    float maxTimeForCombo = 2;
    float maxTimeForOncomingLane = 1;
    float oneCollisionPerSeconds = 5;

    int scoreForCrash = -300;
    int scoreForCollide = -100;
    int scoreForScratch = -50;
    int scoreForOncomingLane = 1;     ///< Each physics step.
    int scoreForOvertaking = 50;      ///< Each half metre of closeness.
    int scoreForTime = 5;             ///< Each second under the default time.
    int scoreForCamera1stPerson = 1;  ///< Each physics step.

    /// For a car that a side probe met after that many metres.
    [[nodiscard]] int PassingPoints(float distance) const {
        const float closeness = distanceForSphereCast + 0.5f - std::clamp(distance, 0.0f, distanceForSphereCast);
        return Truncate(closeness * 2) * scoreForOvertaking;
    }

    /// Seconds.
    [[nodiscard]] float DefaultTime(float roadLength) const {
        return roadLength / (defaultSpeedOfPlayer * 1000 / 3600);
    }

    [[nodiscard]] int TimeBonus(float defaultTime, float playerTime) const {
        return Truncate(std::max(defaultTime - playerTime, 0.0f) * static_cast<float>(scoreForTime));
    }
};
BOOST_DESCRIBE_STRUCT(GamescoreSettings, (),
                      (minSpeedForScore, distanceForSphereCast, distanceForOncomingLane, defaultSpeedOfPlayer,
                       maxTimeForCombo, maxTimeForOncomingLane, oneCollisionPerSeconds, scoreForCrash, scoreForCollide,
                       scoreForScratch, scoreForOncomingLane, scoreForOvertaking, scoreForTime,
                       scoreForCamera1stPerson))

}  // namespace oncoming
