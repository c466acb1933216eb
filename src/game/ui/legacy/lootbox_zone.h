// The show of opening a loot box: a beam of light, a row of cards, and a turn of one card for each tap.
// It grants nothing.
#pragma once

#include "engine/base/enum.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget.h"

namespace oncoming {

BOOST_DEFINE_ENUM_CLASS(LootType, Money, Emoji, Decal, Car)

struct Loot {
    LootType lootType{};
    Color lootColor;
    Color lootBorderColor;
    Sprite lootSprite;
};

struct LootBase {
    OrderedMap<LootType, Loot> loot;
};

class LootCard : public Component {
public:
    Ref<Image> lootTypeImage;
    Ref<Image> background;
    Ref<Image> cardBorder;
    Ref<Image> cardContent;  ///< The face.
    Ref<Widget> fxObject;    ///< A shine that sweeps over the card now and then.

    void TurnOver();

private:
    void Start() override;
    void Shine();
};

class LootboxZone : public Component {
public:
    LootBase lootBase;
    std::vector<LootType> lootBoxLoot;
    Ref<CanvasGroup> lightBeam;
    Ref<Object> particlesOnOpen;
    Ref<Object> lootBackground;
    /// A row, whose gap is negative while the cards overlap.
    Ref<Widget> cardsParent;
    Template cardTemplate;

    void OpenLootbox();
    /// Turns the last closed card.
    void OpenCard();

private:
    void Awake() override;
    void Update() override;
    void ShowLootCards();
    /// Stacks the cards.
    void UpdateLayoutSpacing();

    std::vector<Ref<LootCard>> currentLootCards_;
    std::vector<Ref<LootCard>> currentOpenedCards_;
    bool readyForOpenCards_ = false;
};

}  // namespace oncoming
