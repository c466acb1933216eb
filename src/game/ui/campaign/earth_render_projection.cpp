/*
 * Builds a label on the globe and a list entry for each location, then turns the globe every frame
 * and moves the labels to where their world points appear on the canvas. Both buttons of a
 * location lead to the same choice, which sets the yaw to turn to and opens the location's enemy
 * cards.
 */
#include "game/ui/campaign/earth_render_projection.h"

#include "game/core/canvas_positioning.h"
#include "game/core/game_manager.h"
#include "game/core/input/input_manager.h"

namespace oncoming {

void ChooseLocationUIController::ChosseLocation(int index) {
    LocationData& location = compaingLocationsDataBase->locations.at(index);
    // Has to come before the cards are activated, as they read their title and enemies from the
    // current location.
    GameManager::currentLocationData = location;
    BG->sprite = location.backGroundSprite;
    cardsManager->Activate(true);
}

void EarthRenderProjection::Awake() {
    for (int index = 0; index < std::ssize(points); ++index) {
        // Only the globe's labels are kept, because Update has to move them; list entries stay
        // where they are.
        createdPoints_.emplace_back(AddPoint(*canvasParent, pointObject, index));
        AddPoint(*locationBtnsParent, locationBtn, index);
    }
}

EarthPointController& EarthRenderProjection::AddPoint(Object& parent, const Template& source, int index) {
    const LocationData& location = *points[index].lcoationData;
    const auto beaten = std::ranges::count_if(location.enemyData, [&](const auto& enemy) {
        return companySaveDataBase->GetEnemyState(location.locationIndex, enemy.second.enemyCardItem.name) ==
               EnemyCardState::Defeated;
    });
    auto& point = parent.Instantiate(source).Require<EarthPointController>();
    point.index = index;
    if (point.indexText) point.indexText->SetText(std::to_string(index));
    point.image->color = location.color;
    point.target = points[index].worldPoint;
    point.button->onClick.AddListener(this, [this, index] { ChoosePoint(index); });

    const auto showText = [label = point.text, key = location.locationName, beaten] {
        label->SetText(fmt::format("{} {}/6", Localization::Get(key), beaten));
    };
    showText();
    Localization::changed.AddListener(&point, [showText](auto&&...) { showText(); });
    return point;
}

void EarthRenderProjection::ChoosePoint(int index) {
    RotateToPoint(index);
    chooseLocationUIController->ChosseLocation(index);
}

void EarthRenderProjection::Update() {
    const float seconds = Time::DeltaTime();
    // With both strengths at 1 and a frame of 0.02 s, a drag of 10 takes the delta from 0 to 0.2,
    // and the decay below leaves 0.196.
    rotationDelta_ =
        Lerp(rotationDelta_, rotationStrengthX * InputManager::MovemementByX.Value(), inertiaStrengthUp * seconds);
    rotationY = std::clamp(rotationY + rotationDelta_, xAxisLimits.x, xAxisLimits.y);
    rotationDelta_ = Lerp(rotationDelta_, 0.0f, inertiaStrength * seconds);
    // rotationY is only the goal. At a smoothness of 10, a frame of 0.02 s closes a fifth of the
    // gap, so a chosen point is turned to gradually.
    earthObj->SetRotation(Slerp(earthObj->Rotation(), Euler(0, rotationY, 0), smoothness * seconds));

    const Canvas& canvas = *canvasParent->GetInParent<Canvas>();
    for (const auto& point : createdPoints_) {
        Widget::Of(point->GetObject())
            .SetOffset(CanvasPositioningExtensions::WorldToCanvasPosition(canvas, point->target->Position(), camera));
    }
}

}  // namespace oncoming
