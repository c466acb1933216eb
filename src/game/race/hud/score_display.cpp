/*
 * Shows score changes in three independent ways. Streak panels are topped up by Add and run down
 * by Tick each frame, the total jumps or counts up in a tween, and Announce sends one text both to
 * the message queue and to a floating label. A single routine drains the queue, while each
 * floating label lives until its own tween destroys it.
 */
#include "game/race/hud/score_display.h"

#include "game/core/canvas_positioning.h"

namespace oncoming {
namespace {

constexpr int kLargestInstantGain = 9;
// Seconds.
constexpr float kCountUpTime = 0.5f;
constexpr float kFloatTime = 1;
// Canvas units.
constexpr float kMessageSlide = 20;
constexpr float kFloatRise = 30;

}  // namespace

void Streak::Add(int amount, float seconds) {
    count += amount;
    // The time is replaced, not added up, so the streak ends this long after the latest addition.
    secondsLeft = seconds;
    value->SetText(std::to_string(count));
    if (count >= shownFrom && !panel->ActiveSelf()) panel->SetActive(true);
}

void Streak::Tick(float seconds) {
    // An ended streak stops here, so its panel is hidden once and not on each frame.
    if (secondsLeft <= 0) return;
    secondsLeft -= seconds;
    if (secondsLeft > 0) return;
    count = 0;
    panel->SetActive(false);
}

void QueueOfMessages::SendMessage(std::string text) {
    messages_.push_back(std::move(text));
    // A running routine picks up new texts by itself; a second one would compete for the same
    // label.
    if (!showing_.IsRunning()) showing_ = ShowAll();
}

Routine QueueOfMessages::ShowAll() {
    const Ref<Widget> widget = Widget::Of(label->GetObject());
    for (; !messages_.empty(); messages_.pop_front()) {
        const std::string& text = messages_.front();
        if (text.starts_with('+')) label->color = gainColor;
        if (text.starts_with('-')) label->color = lossColor;
        label->SetText(text);
        Tween::Value(*widget, 0.0f, kMessageSlide, timeForMessage / 2, [widget](float x) {
            widget->SetOffset({x, 0});
        }).SetEase(Ease::InOutSine);
        co_await Delay(timeForMessage);
    }
    label->SetText("");
}

void ScoreDisplay::Update() {
    combo.Tick(Time::DeltaTime());
    oncomingLane.Tick(Time::DeltaTime());
}

void ScoreDisplay::ShowTotal(std::int64_t before, int change) {
    const auto show = [this, before, change](float share) {
        scoreTextOnUi->SetText(std::to_string(before + Truncate(share * static_cast<float>(change))));
    };
    // An older count would go on overwriting the newer total.
    countUp_.Cancel();
    // Losses fall under the limit too. Above it, 100 with a change of 50 shows 125 at half time.
    if (change <= kLargestInstantGain) return show(1);
    countUp_ = Tween::Run(*this, kCountUpTime, show);
}

void ScoreDisplay::Announce(int value, Vec3 position) {
    // Gains get their sign as well, since the queue picks its colour by it.
    const std::string text = fmt::format("{:+}", value);
    messages->SendMessage(text);
    ShowAdditionalScoreOnPosition(text, value < 0 ? messages->lossColor : kWhite, position);
}

void ScoreDisplay::ShowAdditionalScoreOnPosition(std::string text, Color color, Vec3 position) {
    const Ref<Label> label = parentPanel->Instantiate(floatingLabel).Require<Label>();
    label->SetText(std::move(text));
    label->color = color;

    const Ref<Widget> widget = Widget::Of(label->GetObject());
    const Vec2 start =
        CanvasPositioningExtensions::WorldToCanvasPosition(*parentPanel->GetInParent<Canvas>(), position);
    widget->SetOffset(start);
    Tween::Value(*widget, start, start + Vec2(0, kFloatRise), kFloatTime,
                 [widget](Vec2 offset) { widget->SetOffset(offset); })
        .SetEase(Ease::InOutSine)
        .OnComplete([widget] { widget->GetObject().Destroy(); });
}

}  // namespace oncoming
