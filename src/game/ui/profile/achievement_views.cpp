/*
 * Fills the achievement rows and slides the banner in and out. `ShowAllAchievemnts` creates one
 * row for each entry, and a row keeps its achievement so that it can rewrite its texts on a change
 * of language and its progress when enabled. On the banner, `Activate` must come before
 * `DestroyThisGo`, which slides back to the height recorded there.
 */
#include "game/ui/profile/achievement_views.h"

#include <cstdlib>

#include "engine/base/text.h"
#include "engine/widgets/canvas.h"

namespace oncoming {
namespace {

constexpr float kSlideSeconds = 1;
constexpr int kMiddlingName = 20;
constexpr int kLongName = 30;
constexpr float kMiddlingNameScale = 35.0f / 40;
constexpr float kLongNameScale = 30.0f / 40;

}  // namespace

void AchievementUiRow::SetInfo(const Achievement& achievement) {
    relatedAch_ = achievement;
    imageIcon->sprite = achievement.icon;
    ChangeLocale();
    UpdateInfo();
}

void AchievementUiRow::ChangeLocale() {
    // The listener is added in `Awake`, so a change of language can arrive before `SetInfo` has
    // supplied an achievement.
    if (!relatedAch_) return;
    textName->SetText(Localization::Get(relatedAch_->lsName));
    // Measured on the translated name, so the size can differ between languages. With the default
    // size, 29 UTF-16 units keep 40 and 30 units get 40 * 0.75 = 30.
    textName->fontSize = nameFontSize * (Utf16Length(textName->Text()) < kLongName ? 1 : kLongNameScale);
    textDescription->SetText(Localization::Get(relatedAch_->lsDesciprion));
}

void AchievementUiRow::UpdateInfo() {
    if (!relatedAch_) return Log::Debug("AchievementUiRow: UpdateInfo: i haven't related achievement");
    const auto [received, current] = AchievmntsManager::instance->GetInfoAboutAchievement(relatedAch_->id);
    imageBackground->color = received ? greenColor : defaultColor;
    const std::int64_t goal = relatedAch_->goal;
    if (goal == 0) return Log::Warning("AchievementUiRow: UpdateInfo: division by zero!");
    Log::Debug("AchievementUiRow: UpdateInfo: currentValue / relatedAch.goal = {}",
               static_cast<double>(current) / static_cast<double>(goal));
    // A goal of points lost is negative, as is the progress towards it; the player reads both as amounts.
    goalCurText->SetText(fmt::format("{}/{}", std::abs(current), std::abs(goal)));
    // The signs cancel out for a negative goal: -50 of -200 fills 0.25. The clamp keeps the bar
    // full once the goal is passed.
    slider->fillAmount = Clamp01(static_cast<float>(current) / static_cast<float>(goal));
}

void ShowAllAchievemnts::Awake() {
    for (const Achievement& entry : achievementsBase->entries) {
        contentHolder->Instantiate(rowTemplate).Require<AchievementUiRow>().SetInfo(entry);
    }
}

void PanelAchievement::SetValues(const std::string& name, const std::string& description, int gold) {
    const int length = Utf16Length(name);
    textName->SetText(name);
    // With the default size, a name of 19 units gets 40, one of 20 to 29 gets 35, and a longer one
    // 30.
    textName->fontSize = nameFontSize * (length < kMiddlingName ? 1
                                         : length < kLongName   ? kMiddlingNameScale
                                                                : kLongNameScale);
    textDescription->SetText(description);
    textGold->SetText(std::to_string(gold));
}

void PanelAchievement::Activate() {
    // The layout is brought up to date first, because the two heights read next depend on it.
    Canvas::LayOutAll();
    hiddenY_ = mainPanel->LocalPosition().y;
    SlideTo(placeForMainPanel->LocalPosition().y);
}

void PanelAchievement::DestroyThisGo() {
    // The object must outlive the slide, so it is destroyed only on completion.
    SlideTo(hiddenY_).OnComplete([this] { GetObject().Destroy(); });
}

Tween PanelAchievement::SlideTo(float y) {
    const Vec3 from = mainPanel->LocalPosition();
    return Tween::Value(*this, from, {from.x, y, from.z}, kSlideSeconds,
                        [this](Vec3 at) { mainPanel->SetLocalPosition(at); })
        .SetEase(Ease::InOutQuart);
}

}  // namespace oncoming
