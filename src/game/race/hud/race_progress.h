// How far the race has come: the players' names, the road's length, and a bar for each car.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace oncoming {

/// To one decimal, halves to even.
[[nodiscard]] inline float ConvertMetersToKm(float meters) { return std::nearbyint(meters / 1000 * 10) / 10; }

class DistanceToFinish : public Component {
public:
    /// A car has been measured on the road.
    static inline PerRun<Event<>> eventUpdateDistances;

    Ref<Object> iconFinish;
    Ref<Label> lengthLabel;
    Ref<Label> firstPlayerName;
    Ref<Label> secondPlayerName;

private:
    void Start() override;
    void SetStartInfo();
    void UpdateDistances();
};

class DistanceViewController : public Component {
public:
    Ref<Image> playerSlider1;
    Ref<Image> playerSlider2;
    /// Only the leader's is shown.
    Ref<Label> playerDistanceText1;
    Ref<Label> playerDistanceText2;

private:
    void Update() override { UpdateDisplay(); }
    void UpdateDisplay();
};

}  // namespace oncoming
