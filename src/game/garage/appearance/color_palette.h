// The player's favourite colours, one palette for all cars.
#pragma once

#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace oncoming {

/// One place of the palette.
class ButtonSavedColor : public Component {
public:
    Ref<Image> image;
    Ref<Label> label;
    Ref<Button> button;
    Color defaultColor;

    /// Shows "+".
    void Reset() { Show(defaultColor, "+"); }
    /// A pressed one shows "-".
    void SaveColor(Color color, bool pressed) { Show(color, pressed ? "-" : ""); }

private:
    void Show(Color color, std::string sign);
};

/// The first free button adds a colour. A tap on a colour applies it, and a second tap removes it.
class ColorPalette : public Tracked {
public:
    Event<> addRequested;
    Event<Color> applied;

    /// Loads as many colours as there are buttons.
    void Attach(std::vector<ButtonSavedColor*> buttons);
    void Add(Color color);
    void ForgetColorByButtonId(int buttonIndex);
    /// -1 for none.
    void SetNewPressedButton(int buttonIndex);

private:
    void OnClick(int buttonIndex);
    void Save();

    std::vector<Ref<ButtonSavedColor>> buttonsSavedColor_;
    std::vector<Color> savedColors_;
    int lastSetedButtonInd_ = -1;
};

}  // namespace oncoming
