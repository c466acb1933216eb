/*
 * Runs the countdown as a coroutine: each step sets the label, then Flash plays a clip and shrinks
 * the text back to size. With three beats, go is raised about 2.95 seconds after Begin.
 */
#include "game/race/setup/counter_controller_manager.h"

namespace oncoming {
namespace {

constexpr int kFirstCount = 3;
// Seconds.
constexpr float kLeadIn = 0.4f;
constexpr float kBeat = 0.85f;
constexpr float kPopTime = 0.3f;
constexpr float kPopScale = 1.7f;

}  // namespace

Routine CounterControllerManager::Begin() {
    co_await Delay(kLeadIn);
    panelGo->SetActive(true);
    for (int number = kFirstCount; number > 0; --number) {
        count->SetText(std::to_string(number));
        Flash(countClip);
        co_await Delay(kBeat);
    }
    count->SetKey("race.go");
    count->color = goColor;
    Flash(goClip);
    // Raised before the last wait, so the race starts while the go text is still showing.
    CallEvent();
    co_await Delay(kBeat);
    panelGo->SetActive(false);
}

void CounterControllerManager::Flash(const SharedClip& sound) {
    speaker->PlayOneShot(sound);
    Tween::Value(*this, kPopScale, 1, kPopTime, [this](float scale) {
        count->GetObject().SetLocalScale(Vec3(scale));
    }).SetEase(Ease::OutCubic);
}

}  // namespace oncoming
