/*
 * Puts a named marker over each tuning point of the active car, and opens the slot's packs when
 * one is used. `CreatePointsActiveVehicle` replaces the markers when the car changes, and
 * `UpdatePoints` moves them to where the camera sees their targets. It also hides the distant ones
 * and shifts names that would cover each other. `SetKeys` has to fill `distances` before the first
 * update.
 */
#include "game/garage/appearance/costumize_points_controller.h"

#include "game/garage/appearance/costumize_appearance_ui_manager.h"

namespace oncoming {
namespace {

constexpr float kPulseSeconds = 1;
constexpr float kPulseScale = 1.5f;
/// Tried in turn for a name that would cover another, in its own heights: below the marker, above it, then further.
constexpr std::array kNameShifts{0.0f, -1.0f, 2.6f, -2.0f, 3.6f};

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so tags that only touch do not overlap: 0 to 10 and 10 to 20 can
    // stand side by side.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Where the marker's name tag lies among the markers, moved up by `shift` of its heights.
Rect NameRect(const TuningPointItem& point, float shift) {
    Object& tag = *point.nameTag;
    const Widget& widget = Widget::Of(tag);
    // The offset from the last placing is taken out first; otherwise each update would start from
    // the shifted place and the name would wander.
    const Vec2 center = Vec2(point.GetObject().LocalPosition()) + Vec2(tag.LocalPosition()) - widget.Offset() +
                        Vec2(0, shift * widget.Size().y);
    return {center - widget.Size() * 0.5f, center + widget.Size() * 0.5f};
}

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
        // Each real slot gets an entry, because `UpdatePoints` reads them with `at`, which throws
        // for a missing one.
        if (detail != ModelDetail::None) distances[detail] = distance;
    }
}

void CostumizePointsController::CreatePointsActiveVehicle() {
    ClearPoints();
    // With no active car, the old markers are still cleared and no new ones are made.
    if (const VehicleGarageBlank* car = changeVehicleManager->GetActiveVehicle()) CreatePoints(*car);
}

void CostumizePointsController::ClearPoints() {
    for (const Ref<TuningPointItem>& point : std::exchange(createdPoints_, {})) point->GetObject().Destroy();
}

void CostumizePointsController::CreatePoints(const VehicleGarageBlank& car) {
    for (const auto& [detail, kit] : car.handleArtData->models) {
        // The art may list a slot for which this car has no points. A slot with several points
        // gets a marker at each, and all of them open the same slot.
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
    std::vector<Rect> names;
    for (const Ref<TuningPointItem>& point : createdPoints_) {
        const Vec3 world = point->GetPosition();
        // The marker is moved before its name is placed, as `NameRect` works from the marker's
        // position. Depth is dropped.
        point->GetObject().SetPosition(Vec3(Vec2(camera->WorldToScreenPoint(world)), 0));
        point->GetObject().SetActive(glm::distance(world, camera->GetObject().Position()) <
                                     distances.at(point->detail));
        // Only visible markers take room, so a hidden name pushes none aside. Earlier markers have
        // first choice, and later ones give way.
        if (point->GetObject().ActiveSelf()) names.push_back(PlaceName(*point, names));
    }
}

Rect CostumizePointsController::PlaceName(TuningPointItem& point, std::span<const Rect> placed) {
    Widget& tag = Widget::Of(*point.nameTag);
    // For a tag 20 high, the tries are 0, -20, 52, -40 and 72, and the first free place wins.
    for (const float shift : kNameShifts) {
        const Rect rect = NameRect(point, shift);
        if (std::ranges::none_of(placed, [&](const Rect& other) { return Overlap(rect, other); })) {
            tag.SetOffset({0, shift * tag.Size().y});
            return rect;
        }
    }
    // With all five places taken, the name goes back to its usual place and the overlap is
    // accepted.
    tag.SetOffset({});
    return NameRect(point, 0);
}

}  // namespace oncoming
