/*
 * Plays the opening of a lootbox: a beam grows, the cards are dealt as a stack and spread out, and
 * each press then turns over the last unopened one. Tween completions chain the beam to the
 * dealing, and a flag holds back presses until the spread begins. Apart from this, every card
 * repeats its own shine.
 */
#include "game/ui/legacy/lootbox_zone.h"

#include "engine/base/random.h"
#include "engine/input/input.h"

namespace oncoming {
namespace {

constexpr float kStackedGapACard = -380;
constexpr float kSpreadGap = -400;
constexpr float kShineTravel = 700;
constexpr float kHalfTurnSeconds = 0.15f;

Tween ScaleTo(Object& object, Vec3 scale, float seconds) {
    return Tween::Value(object, object.LocalScale(), scale, seconds,
                        [&object](Vec3 value) { object.SetLocalScale(value); });
}

Tween FadeTo(CanvasGroup& group, float alpha, float seconds) {
    return Tween::Value(group, group.alpha, alpha, seconds, [&group](float value) { group.alpha = value; });
}

}  // namespace

void LootCard::Start() {
    cardContent->GetObject().SetActive(false);
    Shine();
}

void LootCard::Shine() {
    const auto place = [this](float y) { fxObject->SetOffset({0, y}); };
    // Set at once, because the tween waits 1.5 to 4 seconds before it moves the shine from its
    // last place. Each pass draws a new delay, so the cards do not shine in step.
    place(-kShineTravel);
    Tween::Value(*this, -kShineTravel, kShineTravel, 3, place)
        .SetEase(Ease::InOutCubic)
        .SetDelay(Random().Range(1.5f, 4.0f))
        .OnComplete([this] { Shine(); });
}

// The yaw runs from 0 to 180 degrees in 0.3 s while the scale goes to 0.7 and then to 0.5. The
// content appears after 0.15 s, at 90 degrees, when the card is edge-on.
void LootCard::TurnOver() {
    Object& card = GetObject();
    ScaleTo(card, Vec3(0.7f), kHalfTurnSeconds).SetEase(Ease::OutSine).OnComplete([this, &card] {
        cardContent->GetObject().SetActive(true);
        ScaleTo(card, Vec3(0.5f), kHalfTurnSeconds).SetEase(Ease::InSine);
    });
    Tween::Value(card, 0.0f, 180, 2 * kHalfTurnSeconds, [&card](float yaw) {
        card.SetLocalEulerAngles({0, yaw, 0});
    }).SetEase(Ease::InOutSine);
}

void LootboxZone::Awake() {
    for (Object* hidden : {&lightBeam->GetObject(), &*particlesOnOpen, &*lootBackground}) hidden->SetActive(false);
}

void LootboxZone::Update() {
    if (Input::KeyPressed(Key::Space)) OpenLootbox();
    if (readyForOpenCards_ && Input::PointerPressed()) OpenCard();
}

void LootboxZone::OpenLootbox() {
    Object& beam = lightBeam->GetObject();
    particlesOnOpen->SetActive(true);
    beam.SetActive(true);
    // FadeTo and ScaleTo read their start value when called, so alpha and scale must be reset
    // before them.
    lightBeam->alpha = 0;
    FadeTo(*lightBeam, 1, 1.5f).SetDelay(0.5f);
    beam.SetLocalScale(Vec3(1));
    ScaleTo(beam, Vec3(150), 1.5f).SetDelay(1).SetEase(Ease::InExpo).OnComplete([this] {
        // The beam reached full alpha at 2 s and full size at 2.5 s, so the background comes on
        // behind it before it fades.
        lootBackground->SetActive(true);
        FadeTo(*lightBeam, 0, 0.5f);
        ShowLootCards();
    });
}

void LootboxZone::ShowLootCards() {
    for (const LootType kind : lootBoxLoot) {
        const Loot& look = lootBase.loot.at(kind);
        auto& card = cardsParent->GetObject().Instantiate(cardTemplate).Require<LootCard>();
        card.background->color = look.lootColor;
        card.cardContent->color = card.cardBorder->outlineColor = look.lootBorderColor;
        card.lootTypeImage->sprite = look.lootSprite;
        currentLootCards_.emplace_back(card);
    }
    for (Object* card : cardsParent->GetObject().Children())
        ScaleTo(*card, {0.5f, 0.5f, 1}, 0.3f).SetDelay(0.2f).SetEase(Ease::OutSine);

    // Must precede the tween below, which takes the current gap as its start.
    UpdateLayoutSpacing();
    // Runs on each step of the tween, so presses count from the first step and not from the end.
    const auto spread = [this](float gap) {
        cardsParent->layout.gap = gap;
        particlesOnOpen->SetActive(false);
        lightBeam->GetObject().SetActive(false);
        readyForOpenCards_ = true;
    };
    Tween::Value(*this, cardsParent->layout.gap, kSpreadGap, 0.5f, spread).SetDelay(0.1f).SetEase(Ease::OutBack);
}

void LootboxZone::UpdateLayoutSpacing() {
    // Three cards start at a gap of -1140 and then spread to -400.
    cardsParent->layout.gap = kStackedGapACard * static_cast<float>(lootBoxLoot.size());
}

void LootboxZone::OpenCard() {
    if (currentLootCards_.empty()) return;
    // Cards are taken from the back, so three open in the order third, second, first.
    currentOpenedCards_.push_back(currentLootCards_.back());
    currentLootCards_.pop_back();
    currentOpenedCards_.back()->TurnOver();
}

}  // namespace oncoming
