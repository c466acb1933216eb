/*
 * Steps through the demo scene's backgrounds and cars, showing one object of each list at a time.
 */
#include "game/livery/legacy/demo_choices.h"

namespace oncoming {
namespace {

void ShowOnly(const std::vector<Ref<Object>>& objects, int shown) {
    for (int index = 0; const Ref<Object>& object : objects) object->SetActive(index++ == shown);
}

void ShowNext(const std::vector<Ref<Object>>& objects, int& shown) {
    if (objects.empty()) return;
    // Wraps round: of three objects, index 2 is followed by (2 + 1) % 3 = 0. An empty list has
    // returned already, as a remainder by zero is undefined.
    shown = (shown + 1) % static_cast<int>(objects.size());
    ShowOnly(objects, shown);
}

}  // namespace

void SwitchBackground::Start() { ShowOnly(background, 0); }

void SwitchBackground::SwitchBg() { ShowNext(background, iterator); }

void SwitchVehicle::Start() {
    liveryCreator_ = Scene::Find<LiveryCreator>();
    bodyPaintPicker_ = Scene::Find<BodyPaintPicker>();
    ShowOnly(vehicles, 0);
}

void SwitchVehicle::SwitchV() {
    ShowNext(vehicles, iterator);
    liveryCreator_->baseMaterial->SetMainTexture(ResetColor());
    liveryCreator_->canvasMaterial->SetFloat("_FirstTexUVSet", 0);
    // Reset together with the material's UV set, or the next `UVSet` could choose the set already
    // in use.
    bodyPaintPicker_->UVChanged = 0;
}

TexturePtr SwitchVehicle::ResetColor() {
    return MakeTexture(Picture(Size2(LiveryCreator::kTextureSide), kWhite.WithAlpha(0)));
}

}  // namespace oncoming
