/*
 * The open button appears when the player first has a car; TurnActiveEmojiMenu then swaps it with
 * the close button and fans the emote buttons out of it or back. An EmojiButton hands its index to
 * that car.
 */
#include "game/online/emotes/emoji_menu.h"

#include "engine/widgets/canvas.h"
#include "game/core/game_manager.h"
#include "game/race/cars/player_manager.h"

namespace oncoming {
namespace {

constexpr float kFanSeconds = 0.3f;

Ref<PlayerManager> OwnCar() {
    return GameManager::instance ? GameManager::instance->firstPlayer.playerManager : nullptr;
}

/// Moves a button out from `origin` to its own place, or back.
void Fan(Widget& button, Vec3 origin, bool out) {
    Object& object = button.GetObject();
    // This offset puts the button on the origin, even in mid-move: at offset 0 and local x 100, an
    // origin at 20 gives 0 + 20 - 100 = -80; at offset -30 and x 70, -30 + 20 - 70 = -80 too.
    const Vec2 folded = button.Offset() + Vec2(object.Parent()->InverseTransformPoint(origin) - object.LocalPosition());
    const auto move = [&button](Vec2 offset) { button.SetOffset(offset); };
    const auto scale = [&object](float size) { object.SetLocalScale(Vec3(size)); };
    Tween::CancelAll(button);
    if (out) {
        move(folded);
        scale(0);
    }
    Tween::Value(button, button.Offset(), out ? Vec2() : folded, kFanSeconds, move)
        .SetEase(out ? Ease::OutBack : Ease::InBack);
    Tween::Value(button, object.LocalScale().x, out ? 1 : 0, kFanSeconds, scale)
        .SetEase(Ease::InOutSine)
        .OnComplete([&object, out] { object.SetActive(out); });
}

}  // namespace

void EmojiMenu::Awake() {
    emojiButton->SetActive(false);
    emojiClose->SetActive(false);
    for (const Ref<Widget>& button : emojis) button->GetObject().SetActive(false);
}

void EmojiMenu::Update() {
    if (playersInitialized_ || !OwnCar()) return;
    playersInitialized_ = true;
    emojiButton->SetActive(true);
}

void EmojiMenu::TurnActiveEmojiMenu(bool open) {
    emojiButton->SetActive(!open);
    emojiClose->SetActive(open);
    // Active in both directions, since the folding must be seen too; Fan deactivates the buttons
    // once they are folded.
    for (const Ref<Widget>& button : emojis) button->GetObject().SetActive(true);
    Canvas::LayOutAll();
    for (const Ref<Widget>& button : emojis) Fan(*button, emojiButton->Position(), open);
}

void EmojiButton::SendEmoji() {
    if (const Ref<PlayerManager> car = OwnCar()) car->SendEmoji(emojiIndex);
}

}  // namespace oncoming
