#include "game/livery/editor/livery_panels.h"

#include "game/core/extensions.h"
#include "game/ui/shell/main_back_btn_controller.h"

namespace oncoming {

void LiveryDialog::Awake() {
    acess->onClick.AddListener(this, [this] { Answer(true); });
    cancel->onClick.AddListener(this, [this] { Answer(false); });
}

void LiveryDialog::Ask(std::function<void()> accepted) {
    accepted_ = std::move(accepted);
    Extensions::SetActiveAlpha(canvasGroup, true);
    MainBackBTNController::AddNewPanel(this, [this] {
        accepted_ = nullptr;
        Extensions::SetActiveAlpha(canvasGroup, false);
    });
}

void LiveryDialog::Answer(bool yes) {
    const std::function<void()> accepted = accepted_;
    if (!accepted) return;
    MainBackBTNController::CloseLast();
    if (yes) accepted();
}

void LiveryInputUIPanel::Awake() {
    LiveryDialog::Awake();
    inputField->onSubmit.AddListener(this, [this](const std::string&) { Answer(true); });
}

void TotalVinylBarController::Awake() {
    totalMoneyText->SetText("0");
    SetCurrentTotalSticker(0);
}

void TotalVinylBarController::SetCurrentTotalSticker(int count) {
    currentTotalSticker_ = count;
    totalText->SetText(fmt::format("{}/{}", count, maximumStickers));
    slider->fillAmount = static_cast<float>(count) / static_cast<float>(maximumStickers);
}

void TotalVinylBarController::SetCurrentTotalMoney(int money) {
    currentTotalMoney_ = money;
    totalMoneyText->SetText(std::to_string(money));
}

}  // namespace oncoming
