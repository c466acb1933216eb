/*
 * An accepted request makes one emote from the template and leaves it to three tweens, for drift,
 * growth and fading, the last of which destroys it.
 */
#include "game/online/emotes/car_emoji_spawner.h"

#include "engine/base/random.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget.h"

namespace oncoming {
namespace {

constexpr float kLifeSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kSmallestSize = 0.7f;
constexpr int kDriftSteps = 5;

}  // namespace

void CarEmojiSpawner::SpawnEmoji(int emojiIndex) {
    if (Time::Now() < readyAt_ || emojiIndex < 0 || emojiIndex >= std::ssize(uiARTBase->Emojis)) return;
    // Refused requests return before this, so they do not prolong the wait.
    readyAt_ = Time::Now() + cooldownValue;

    Object& emote = spawnPosition->Instantiate(emojiTemplate);
    emote.GetInChildren<Image>()->sprite = uiARTBase->Emojis[emojiIndex];
    emote.SetLocalScale(Vec3(0));
    const float size = Random().Range(kSmallestSize, 1.0f);
    const Vec2 drift{Random().Range(-kDriftSteps, kDriftSteps), Random().Range(0, kDriftSteps)};

    Tween::Value(emote, Vec2(), drift * driftStep, kLifeSeconds, [&emote](Vec2 at) {
        emote.Require<Widget>().SetOffset(at);
    }).SetEase(Ease::InOutSine);
    Tween::Value(emote, Vec3(0), Vec3(size), kLifeSeconds, [&emote](Vec3 scale) {
        emote.SetLocalScale(scale);
    }).SetEase(Ease::OutBack);
    // The fade waits 1 - 0.5 = 0.5 s and ends at 1 s with the other two, so the object lives as
    // long as they need it.
    Tween::Value(emote, 1.0f, 0, kFadeSeconds, [&emote](float alpha) { emote.Require<CanvasGroup>().alpha = alpha; })
        .SetDelay(kLifeSeconds - kFadeSeconds)
        .OnComplete([&emote] { emote.Destroy(); });
}

}  // namespace oncoming
