/*
 * Keeps the saved colours packed at the front of a fixed row of buttons, so that a button's index
 * is also its colour's index. Taps come in through `OnClick`, which raises an event or removes a
 * colour. Each change of the list is saved at once and the row redrawn. `Attach` has to come
 * first, as it supplies the buttons and the stored list.
 */
#include "game/garage/appearance/color_palette.h"

#include "engine/storage/storage.h"

namespace oncoming {
namespace {

constexpr char es_savedColorsOfCar[] = "savedColorsOfCar";

}  // namespace

void ButtonSavedColor::Show(Color color, std::string sign) {
    image->color = color;
    label->SetText(std::move(sign));
}

void ColorPalette::Attach(std::vector<ButtonSavedColor*> buttons) {
    buttonsSavedColor_.assign(buttons.begin(), buttons.end());
    savedColors_ = Saves().Load<std::vector<Color>>(es_savedColorsOfCar);
    // Ten stored colours on eight buttons are cut to eight; three stay three, since the minimum
    // keeps the list from growing with blank colours.
    savedColors_.resize(std::min(savedColors_.size(), buttons.size()));
    for (int index = 0; index < std::ssize(buttons); ++index) {
        buttons[index]->button->onClick.AddListener(this, [this, index] { OnClick(index); });
    }
    SetNewPressedButton(-1);
}

void ColorPalette::Add(Color color) {
    if (savedColors_.size() == buttonsSavedColor_.size()) return;
    savedColors_.push_back(color);
    Save();
}

void ColorPalette::ForgetColorByButtonId(int buttonIndex) {
    // Later colours move one button forward. The index must be that of a saved colour.
    savedColors_.erase(savedColors_.begin() + buttonIndex);
    Save();
}

void ColorPalette::SetNewPressedButton(int buttonIndex) {
    lastSetedButtonInd_ = buttonIndex;
    for (int index = 0; index < std::ssize(buttonsSavedColor_); ++index) {
        ButtonSavedColor& button = *buttonsSavedColor_[index];
        index < std::ssize(savedColors_) ? button.SaveColor(savedColors_[index], index == buttonIndex) : button.Reset();
        // With three colours, buttons 0 to 2 show them, button 3 shows "+", and the rest are
        // hidden.
        button.GetObject().SetActive(index <= std::ssize(savedColors_));
    }
}

void ColorPalette::OnClick(int buttonIndex) {
    // Tested first, because a free button has no colour to look up below.
    if (buttonIndex >= std::ssize(savedColors_)) return addRequested.Invoke();
    if (buttonIndex == lastSetedButtonInd_) return ForgetColorByButtonId(buttonIndex);
    applied.Invoke(savedColors_[buttonIndex]);
    SetNewPressedButton(buttonIndex);
}

void ColorPalette::Save() {
    Saves().Save(es_savedColorsOfCar, savedColors_);
    SetNewPressedButton(-1);
}

}  // namespace oncoming
