/*
 * Runs a two-answer dialog and the counters of placed stickers. Opening, answering and going back
 * all end in the same fade step, which records the open state and drops the awaited callback. The
 * callback is therefore stored after opening and taken out before closing.
 */
#include "game/livery/editor/livery_panels.h"

#include "game/core/extensions.h"
#include "game/ui/shell/main_back_btn_controller.h"

namespace oncoming {

void LiveryDialog::Listen(Button& yes, Button& no) {
    yes.onClick.AddListener(this, [this] { Answer(true); });
    no.onClick.AddListener(this, [this] { Answer(false); });
}

void LiveryDialog::Activate(bool condition) {
    if (condition == open_) return;
    if (condition) {
        MainBackBTNController::AddNewPanel(this, [this] { Fade(false); });
    } else {
        MainBackBTNController::RemovePanels(this);
    }
    Fade(condition);
}

// On a dialog that is already open, `Activate` returns early and the new callback simply replaces
// the old one.
void LiveryDialog::Ask(std::function<void()> accepted) {
    Activate(true);
    accepted_ = std::move(accepted);
}

void LiveryDialog::Fade(bool shown) {
    open_ = shown;
    accepted_ = nullptr;
    Extensions::SetActiveAlpha(canvasGroup, shown);
}

// The callback is taken out first because closing clears it, and run last so that it may ask again
// through the same dialog.
void LiveryDialog::Answer(bool yes) {
    if (!open_) return;
    const std::function<void()> accepted = std::exchange(accepted_, nullptr);
    Activate(false);
    if (yes && accepted) accepted();
}

void LiveryInputUIPanel::Awake() {
    Listen(*confirumneBtn, *exitBtn);
    inputField->onValueChanged.AddListener(this, [this](const std::string& text) { inputText = text; });
    inputField->onSubmit.AddListener(this, [this](const std::string&) { Answer(true); });
}

void TotalVinylBarController::Awake() {
    totalMoneyText->SetText("0");
    SetCurrentTotalSticker(0);
}

void TotalVinylBarController::SetCurrentTotalSticker(int count) {
    currentTotalSticker_ = count;
    totalText->SetText(fmt::format("{}/{}", count, maximumStickers));
    // The casts avoid integer division: 10 of 50 fills 0.2 of the bar, not 0.
    slider->fillAmount = static_cast<float>(count) / static_cast<float>(maximumStickers);
}

void TotalVinylBarController::SetCurrentTotalMoney(int money) {
    currentTotalMoney_ = money;
    totalMoneyText->SetText(std::to_string(money));
}

}  // namespace oncoming
