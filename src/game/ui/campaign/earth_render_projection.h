// The campaign's globe: it turns under the player's drag, with a label on each location and a list of them beside it.
#pragma once

#include "engine/render/camera.h"
#include "engine/widgets/controls/button.h"
#include "game/ui/campaign/enemy_cards_manager.h"

namespace oncoming {

/// A label on the globe, or an entry of the list.
class EarthPointController : public Component {
public:
    Ref<Image> image;
    Ref<Label> text;
    /// The entry's place in the list, from 0; a label on the globe has none.
    Ref<Label> indexText;
    Ref<Button> button;
    Ref<Object> target;
    int index = 0;  ///< Of its location.
};

class ChooseLocationUIController : public Component {
public:
    Ref<EnemyCardsManager> cardsManager;
    Ref<Image> BG;
    Injected<CompaingLocationsDataBase> compaingLocationsDataBase{this};

    void ChosseLocation(int index);
};

class EarthRenderProjection : public Component {
public:
    struct MapPointItem {
        float yRotation = 0;  ///< The globe's yaw that faces the location.
        Ref<Object> worldPoint;
        Ref<LocationData> lcoationData;
    };

    /// In the order of the campaign's locations.
    std::vector<MapPointItem> points;
    /// Shares a second: of the spin that follows the drag, that dies away, and of the turn that is left to make.
    float inertiaStrengthUp = 1;
    float inertiaStrength = 1;
    float smoothness = 10;
    float rotationStrengthX = 1;
    /// The lowest and highest yaw.
    Vec2 xAxisLimits{100, 260};
    float rotationY = 180;

    /// Each carries an `EarthPointController`. A label is centred in its parent.
    Template pointObject;
    Template locationBtn;
    Ref<Object> canvasParent;
    Ref<Object> locationBtnsParent;
    Ref<Camera> camera;
    Ref<Object> earthObj;
    Ref<ChooseLocationUIController> chooseLocationUIController;
    Injected<CompanySaveDataBase> companySaveDataBase{this};

    void ChoosePoint(int index);
    void RotateToPoint(int index) { rotationY = points.at(index).yRotation; }

private:
    void Awake() override;
    void Update() override;
    EarthPointController& AddPoint(Object& parent, const Template& source, int index);

    std::vector<Ref<EarthPointController>> createdPoints_;
    float rotationDelta_ = 0;
};

}  // namespace oncoming
