// The buttons of the appearance screen.
#pragma once

#include "game/ui/settings/controller_type_btn.h"

namespace oncoming {

/// A body-kit pack or a sticker.
class KitPackBtnItem : public Component {
public:
    Ref<Label> myText;
    Ref<ControllerTypeBtn> myButton;
    Ref<Image> image;
    /// Previews a font, in place of the image.
    Ref<Label> imageText;
    Ref<Label> priceText;
    /// A tick on the pack that the car wears, which tells it from the others that the player owns.
    Ref<Object> fittedMark;
    /// Into the slot's packs, where -1 empties the slot, or into the catalogue's images or fonts.
    int myIndex = 0;
    bool isSticker = true;

    void SetState(bool showsImage) {
        isSticker = showsImage;
        image->GetObject().SetActive(showsImage);
        imageText->GetObject().SetActive(!showsImage);
    }
};

/// A page of the screen.
class DetailPackBtnItem : public Component {
public:
    Ref<Label> detailNameText;
    Ref<ControllerTypeBtn> myButton;
    Ref<Image> myImage;

    void SetSelected(bool selected) {
        myButton->Activate(selected);
        myImage->color = detailNameText->color;
    }
};

}  // namespace oncoming
