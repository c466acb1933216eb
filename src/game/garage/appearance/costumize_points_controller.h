// The markers over the shown car, each of which opens a body-kit slot.
#pragma once

#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/garage/choosing/change_vehicle_manager.h"

namespace oncoming {

class CostumizeAppearanceUIManager;

class TuningPointItem : public Component {
public:
    Ref<Label> nameText;
    /// The name with its backdrop, which moves as one.
    Ref<Object> nameTag;
    Ref<Image> image;
    Ref<Button> button;
    /// A copy of the image that swells and fades once.
    Ref<Image> pulse;
    Ref<Object> targetPos;
    ModelDetail detail{};

    void SetName(std::string key) { nameText->SetKey(std::move(key)); }
    void SetAction(std::function<void()> action) { button->onClick.AddListener(this, std::move(action)); }
    void SetTarget(const Ref<Object>& target) { targetPos = target; }
    [[nodiscard]] Vec3 GetPosition() const { return targetPos ? targetPos->Position() : Vec3(1); }

private:
    void Awake() override;
};

/// Makes its markers anew each time that it is enabled.
class CostumizePointsController : public Component {
public:
    Template pointObject;  ///< Carries a `TuningPointItem`.
    Ref<Object> pointsParent;
    Ref<ChangeVehicleManager> changeVehicleManager;
    Ref<Camera> camera;
    Ref<CostumizeAppearanceUIManager> costumizeAppearanceUIManager;
    /// A slot's markers show only while the camera is nearer than this.
    OrderedMap<ModelDetail, float> distances;

    void CreatePointsActiveVehicle();
    void SetKeys(float distance = 5);

private:
    void OnEnable() override { CreatePointsActiveVehicle(); }
    void LateUpdate() override { UpdatePoints(); }
    void ClearPoints();
    void CreatePoints(const VehicleGarageBlank& car);
    void CreatePoint(ModelDetail detail, const Ref<Object>& target);
    void UpdatePoints();
    /// Moves the marker's name tag off the tags already placed, where it can, and returns where it lies.
    static Rect PlaceName(TuningPointItem& point, std::span<const Rect> placed);

    std::vector<Ref<TuningPointItem>> createdPoints_;
};

}  // namespace oncoming
