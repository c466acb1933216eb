// The enemies of the current location, as cards that fly to the slots of their tiers.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/core/campaign/company_save_data_base.h"
#include "game/core/cars/sprite_data_base.h"
#include "game/core/ui_art_base.h"

namespace oncoming {

class EnemyInfoPanel;

/// The info panel's large card has only the name and the three pictures.
class EnemyCardController : public Component {
public:
    Ref<Label> nameText;
    Ref<Image> enemyPhotoImage;
    Ref<Image> rangImage;
    Ref<Image> vehicleImage;

    Ref<Label> enemyIndexText;
    Ref<Image> indexFrameImage;
    Ref<Label> horsePowerText;
    Ref<Label> torqueText;
    Ref<Object> lockImage;
    Ref<Object> victoryImage;
    Ref<Button> startRaceBtn;
};

class EnemyCardsManager : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> title;
    Ref<EnemyInfoPanel> infoPanel;
    /// Carries an `EnemyCardController`.
    Template cardObject;
    /// The cards fly out from its middle.
    Ref<Object> cardsParent;
    /// Enough for any location; those that are left over are hidden.
    std::map<EnemyRating, std::vector<Ref<Object>>> cardsTargetRating;
    Color bossFrameColor;
    Injected<UIARTBase> uIArtBase{this};
    Injected<SpriteDataBase> spriteDataBase{this};
    Injected<CompanySaveDataBase> companySaves{this};

    /// Opening it again replaces the cards.
    void Activate(bool condition);
    void ChooseCard(const std::string& key);
    void SetDataToCard(EnemyCardController& card, const EnemyData& enemy) const;

private:
    void Awake() override { companySaves->Load(); }
    void CreateEnemyCards();
    void ShowProgress(EnemyCardController& card, EnemyData& enemy);
    void MoveCardsToTarget();

    std::vector<Ref<EnemyCardController>> createdEnemyCards_;
    bool open_ = false;
};

}  // namespace oncoming
