/*
 * Writes the detail map, second texture and UV set of the material that `LiveryCreator` holds.
 */
#include "game/livery/tools/body_paint_picker.h"

namespace oncoming {

void BodyPaintPicker::Start() {
    CanvasMaterial().SetTexture("_DetailAlbedoMap", nullptr);
    CanvasMaterial().SetFloat("_FirstTexUVSet", 0);
}

void BodyPaintPicker::HQMetal(TexturePtr texture) {
    CanvasMaterial().SetTexture("_SecondTex", CanvasMaterial().GetTexture("_SecondTex") ? nullptr : std::move(texture));
}

void BodyPaintPicker::UVSet() {
    ++UVChanged;
    // Odd counts choose the second set: the first call writes 1, the next 0.
    CanvasMaterial().SetFloat("_FirstTexUVSet", UsesSecondUVSet());
}

}  // namespace oncoming
