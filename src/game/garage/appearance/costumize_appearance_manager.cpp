/*
 * Switches between the overview and the close-ups of the shown car's slots, and passes body-kit
 * previews on to the car. `lastActiveDetail` names the view that is on. A drag hands the view to
 * the overview and fades the menu, and its end brings both back. `Update` does this each frame
 * while the tuning menu exists.
 */
#include "game/garage/appearance/costumize_appearance_manager.h"

#include "game/core/input/input_manager.h"
#include "game/garage/main_tuning_ui_manager.h"

namespace oncoming {
namespace {

/// Of the menu's alpha, a second.
constexpr float kFadeRate = 3;
/// A close-up looks this far from its slot toward the middle of the car, so that the car stays in the picture.
constexpr float kShareTowardCar = 0.35f;

}  // namespace

void CostumizeAppearanceManager::ActivateCamera(ModelDetail detail) {
    Log::Debug("Я отключаю {}  и включаю {}", lastActiveDetail, detail);
    // Off before on, so choosing the view that is already active leaves it on.
    SetCameraActive(std::exchange(lastActiveDetail, detail), false);
    SetCameraActive(detail, true);
}

void CostumizeAppearanceManager::ActivateCostumizeAppearanceManager(bool condition) {
    if (condition) lastActiveDetail = ModelDetail::None;
    Condition = condition;
}

void CostumizeAppearanceManager::DiactivateLastDetail() {
    SetCameraActive(std::exchange(lastActiveDetail, ModelDetail::None), false);
}

void CostumizeAppearanceManager::SetCameraActive(ModelDetail detail, bool active) const {
    if (const auto* camera = cameras.Find(detail)) (*camera)->SetActive(active);
}

void CostumizeAppearanceManager::CostumizeAppearance(ModelDetail detail, int packIndex) const {
    packIndex < 0 ? TurnOffDetail(detail) : createdVehicle().CostumizeAppearance(detail, packIndex, Art());
}

void CostumizeAppearanceManager::Update() {
    if (!MainTuningUIManager::instance) return;
    const bool dragging =
        Condition && (InputManager::MovemementByX.Value() != 0 || InputManager::MovemementByY.Value() != 0);
    // `lastDiactivate_` also tells that a drag is under way. It has a value even when that value
    // is `None`, so this branch runs once a drag.
    if (dragging && !lastDiactivate_) {
        // Must come before `ActivateCamera`, which sets `lastActiveDetail` to `None` and so loses
        // the close-up to copy.
        if (const auto* camera = cameras.Find(lastActiveDetail)) orbitCamera->TurnLike(**camera);
        lastDiactivate_ = lastActiveDetail;
        ActivateCamera(ModelDetail::None);
    } else if (!dragging && lastDiactivate_) {
        // If the mode was left during the drag, the close-up is forgotten and not switched on.
        if (Condition) ActivateCamera(*lastDiactivate_);
        lastDiactivate_.reset();
    }
    CanvasGroup& menu = *MainTuningUIManager::instance->myCG;
    // At 3 a second, a full fade takes a third of a second.
    menu.alpha = MoveTowards(menu.alpha, dragging ? 0 : 1, kFadeRate * Time::DeltaTime());
}

void DetailCamera::OnEnable() {
    const Vec3 slot = appearanceManager->createdVehicle().tuningPoints.at(detail).at(0)->Position();
    // For a slot 2 units from the orbit's target, the aim moves 0.7 toward it.
    const Vec3 target = Lerp(slot, appearanceManager->orbitCamera->target->Position(), kShareTowardCar);
    const Quat rotation = Euler(Vec3(angles, 0));
    // Steps back from the aim against the view's direction, which keeps the aim in the centre of
    // the picture.
    GetObject().SetPose(target - rotation * kForward * distance, rotation);
}

}  // namespace oncoming
