// An earlier appearance tuner: it steps named parts of the player's car through their variants, paints the body from a
// picker, and keeps both choices in scrambled files.
#pragma once

#include "engine/base/ordered_map.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/controls/color_picker.h"
#include "vehicle/car/car_controller.h"

namespace oncoming {

struct DetailObjects {
    /// The part's path below the car, or "Wheels".
    std::string detailName;
    /// An empty one stands for no part at all.
    std::vector<Template> objects;
};

struct ChangableObjects {
    std::vector<DetailObjects> detailObjects;
};

class AppearanceTuning : public Component {
public:
    ChangableObjects changableObjects;
    std::string filenameForDetails = "/installedAppearance.dat";
    std::string filenameForColor = "/installedColor.dat";
    /// A material goes by the name of its shader.
    std::string materialNameOfCarBody = "car_paint";
    Ref<ColorPicker> colorControl;
    MaterialPtr materialOfCarBodyToSave;

    /// Only the first call counts.
    void Initialize(CarController& playerVehicle);
    void SetNextDetail(const std::string& detailName);
    void SetColorOfCarBody(Color color);
    void SaveMaterialOfCarBody() { materialOfCarBodyToSave->SetMainColor(colorControl->GetColor()); }
    void SaveAppearance();

private:
    void OnEnable() override { colorControl->onColorChanged.AddListener(this, &AppearanceTuning::SetColorOfCarBody); }
    void OnDisable() override { colorControl->onColorChanged.RemoveListeners(this); }
    [[nodiscard]] const DetailObjects* FindVariants(const std::string& detailName) const;
    void ReplaceDetail(const std::string& detailName);
    void FindMaterialsOfCarBody();

    Ref<CarController> vehicle_;
    OrderedMap<std::string, int> indexInDict_;
    std::vector<MaterialPtr> materialsOfCarBody_;
};

/// On a button that is named after the part which it switches.
class AppearanceButton : public Component {
    void Start() override;
};

/// On a button that saves the choices.
class AppearanceHelperForButton : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace oncoming
