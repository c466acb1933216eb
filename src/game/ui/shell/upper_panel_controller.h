// The bar across the top of the menus: who the player is and what they have.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/core/cars/vehicle_enums.h"
#include "game/core/ui_art_base.h"

namespace oncoming {

// Each figure has a small setter that writes one widget, used both for the first fill and for
// later changes. The widgets are used without a null check, so the references must be set before
// the data arrives.
class UpperPanelController : public Component {
public:
    // True fades the bar in, false fades it out.
    static inline PerRun<Event<bool>> activateEvent;
    /// Shows that car's power figure.
    static inline PerRun<Event<VehicleName>> vehiclePowerEvent;

    Ref<CanvasGroup> canvasGroup;
    Ref<Label> playerNickname;
    Ref<Image> playerAvatar;
    Ref<Label> textCarPowerValue;
    Ref<Label> textRatingValue;
    // Holds the dollar balance, and goldRatingValue the gold; the rating itself goes to
    // textRatingValue.
    Ref<Label> dollarsRatingValue;
    Ref<Label> goldRatingValue;
    Ref<Label> playerLevelValue;
    Ref<Image> shareOfExpCircle;
    // Gives the sprite for an avatar index, so it is needed as soon as the avatar is first set.
    Ref<UIARTBase> uIART;

    void Activate(bool show);

private:
    void Awake() override;
    void OnSceneLoaded(int buildIndex) override;
    void Initialize();
    void SetPlayerInfo();

    // Takes the car, not the figure: the power is looked up in GameManager on each call.
    void SetVehiclePowerAtUi(VehicleName car);
    void SetRatingAtUi(int rating) { textRatingValue->SetText(std::to_string(rating)); }
    void SetDollarsAtUi(std::int64_t dollars) { dollarsRatingValue->SetText(std::to_string(dollars)); }
    void SetGoldAtUi(std::int64_t gold) { goldRatingValue->SetText(std::to_string(gold)); }
    void SetPlayerLevelAtUi(int level) { playerLevelValue->SetText(std::to_string(level)); }
    void SetShareOfExpAtUi(float share) { shareOfExpCircle->fillAmount = share; }
    void SetPlayerName(const std::string& name) { playerNickname->SetText(name); }
    void SetPlayerAvatar(int index) { playerAvatar->sprite = uIART->PlayerAvatar(index); }
};

}  // namespace oncoming
