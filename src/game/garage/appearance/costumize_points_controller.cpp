#include "game/garage/appearance/costumize_points_controller.h"

#include "game/garage/appearance/costumize_appearance_ui_manager.h"

namespace oncoming {
namespace {

constexpr float kPulseSeconds = 1;
constexpr float kPulseScale = 1.5f;

}  // namespace

void TuningPointItem::Awake() {
    Image& copy = *pulse;
    Tween::Run(copy, kPulseSeconds,
               [&copy, alpha = copy.color.a](float share) {
                   copy.GetObject().SetLocalScale(Vec3(Lerp(1.0f, kPulseScale, share)));
                   copy.color.a = Lerp(alpha, 0.0f, share);
               })
        .SetEase(Ease::OutQuad)
        .OnComplete([&copy] { copy.GetObject().Destroy(); });
}

void CostumizePointsController::SetKeys(float distance) {
    for (const ModelDetail detail : EnumValues<ModelDetail>()) {
        if (detail != ModelDetail::None) distances[detail] = distance;
    }
}

void CostumizePointsController::CreatePointsActiveVehicle() {
    ClearPoints();
    if (const VehicleGarageBlank* car = changeVehicleManager->GetActiveVehicle()) CreatePoints(*car);
}

void CostumizePointsController::ClearPoints() {
    for (const Ref<TuningPointItem>& point : std::exchange(createdPoints_, {})) point->GetObject().Destroy();
}

void CostumizePointsController::CreatePoints(const VehicleGarageBlank& car) {
    for (const auto& [detail, kit] : car.handleArtData->models) {
        if (!car.tuningPoints.contains(detail)) continue;
        for (const Ref<Object>& target : car.tuningPoints.at(detail)) CreatePoint(detail, target);
    }
}

void CostumizePointsController::CreatePoint(ModelDetail detail, const Ref<Object>& target) {
    auto& point = pointsParent->Instantiate(pointObject).Require<TuningPointItem>();
    point.GetObject().name = NameOf(detail);
    point.SetName("detail." + NameOf(detail));
    point.SetTarget(target);
    point.detail = detail;
    point.SetAction([this, detail] { costumizeAppearanceUIManager->ChooseDetail(detail); });
    createdPoints_.emplace_back(point);
}

void CostumizePointsController::UpdatePoints() {
    for (const Ref<TuningPointItem>& point : createdPoints_) {
        const Vec3 world = point->GetPosition();
        point->GetObject().SetPosition(Vec3(Vec2(camera->WorldToScreenPoint(world)), 0));
        point->GetObject().SetActive(glm::distance(world, camera->GetObject().Position()) <
                                     distances.at(point->detail));
    }
}

}  // namespace oncoming
