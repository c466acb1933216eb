// What the driver sees of the score: the total, the running streaks, and each gain or loss as it happens.
#pragma once

#include <deque>

#include "engine/scene/behaviour.h"
#include "engine/widgets/label.h"

namespace oncoming {

/// A count that shows for as long as it keeps being added to, and then starts again.
struct Streak {
    Ref<Object> panel;
    Ref<Label> value;
    /// The least count that is worth showing.
    int shownFrom = 1;
    int count = 0;
    float secondsLeft = 0;

    void Add(int amount, float seconds);
    void Tick(float seconds);
};

/// Shows short messages one after another: gains in one colour, losses in another.
class QueueOfMessages : public Component {
public:
    Ref<Label> label;
    float timeForMessage = 1;
    Color gainColor{0, 1, 0};
    Color lossColor{1, 0, 0};

    void SendMessage(std::string text);

private:
    Routine ShowAll();

    std::deque<std::string> messages_;
    Routine showing_;
};

class ScoreDisplay : public Component {
public:
    Ref<Label> scoreTextOnUi;
    Streak combo{.shownFrom = 2};
    Streak oncomingLane;
    Ref<QueueOfMessages> messages;
    /// A label that is centred in `parentPanel`, which covers the screen.
    Template floatingLabel;
    Ref<Object> parentPanel;

    /// A large gain counts up; anything else shows at once.
    void ShowTotal(std::int64_t before, int change);
    /// As a message, and as a label that floats up from where it happened.
    void Announce(int value, Vec3 position);

private:
    void Update() override;
    void ShowAdditionalScoreOnPosition(std::string text, Color color, Vec3 position);

    Tween countUp_;
};

}  // namespace oncoming
