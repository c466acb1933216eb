// The small panels of the livery editor.
#pragma once

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/image.h"

namespace oncoming {

/// A question with two answers. While it is open it is on the back stack, where going back declines.
class LiveryDialog : public Component {
public:
    Ref<CanvasGroup> canvasGroup;

    /// Fades it in, or out; fading it out declines.
    void Activate(bool condition);
    /// Opens it. `accepted` runs once at most, after the dialog has closed.
    void Ask(std::function<void()> accepted);

protected:
    void Listen(Button& yes, Button& no);
    void Answer(bool yes);
    /// Forgets the answer that is awaited.
    void Forget() { accepted_ = nullptr; }

private:
    void Fade(bool shown);

    std::function<void()> accepted_;
    bool open_ = false;
};

/// Asked on leaving after stickers have been placed. Nothing is charged.
class PurchaseConfirmationPanelController : public LiveryDialog {
public:
    Ref<Button> acess;
    Ref<Button> cancel;

private:
    void Awake() override { Listen(*acess, *cancel); }
};

/// Takes the words of a text sticker.
class LiveryInputUIPanel : public LiveryDialog {
public:
    Ref<InputField> inputField;
    /// Shows the font's name in that font.
    Ref<Label> previewTitel;
    Ref<Button> confirumneBtn;
    Ref<Button> exitBtn;
    /// The field's latest text.
    std::string inputText;

    /// Opens the panel; the next confirm runs `action`, and a later one nothing.
    void OnConfirumOneTime(std::function<void()> action) { Ask(std::move(action)); }
    void OnTextChange(std::function<void(const std::string&)> listener) {
        inputField->onValueChanged.AddListener(this, std::move(listener));
    }
    void RemoveAllListeners() { Forget(); }
    void SetFontAsset(const Font& font) { previewTitel->SetFont(font); }
    void SetFontName(std::string fontName) { previewTitel->SetText(std::move(fontName)); }

private:
    void Awake() override;
};

/// Counts the stickers placed since the last choice from the catalogue.
class TotalVinylBarController : public Component {
public:
    Ref<Image> slider;
    Ref<Label> totalText;
    /// What the stickers cost, which is nothing: it keeps showing 0 unless `SetCurrentTotalMoney` is called.
    Ref<Label> totalMoneyText;
    /// Only shown, never enforced.
    int maximumStickers = 50;

    [[nodiscard]] int CurrentTotalSticker() const { return currentTotalSticker_; }
    void SetCurrentTotalSticker(int count);
    void AddNewStickerTotal() { SetCurrentTotalSticker(currentTotalSticker_ + 1); }
    void RemoveStickerTotal() { SetCurrentTotalSticker(currentTotalSticker_ - 1); }

    /// In dollars.
    [[nodiscard]] int CurrentTotalMoney() const { return currentTotalMoney_; }
    /// Also shows it.
    void SetCurrentTotalMoney(int money);
    /// These two leave the label as it is.
    void SetTotalMoney(int value) { currentTotalMoney_ = value; }
    void AddTotalMoney(int value) { currentTotalMoney_ += value; }

private:
    void Awake() override;

    int currentTotalSticker_ = 0;
    int currentTotalMoney_ = 0;
};

}  // namespace oncoming
