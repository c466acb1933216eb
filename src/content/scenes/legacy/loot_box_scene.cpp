/*
 * Builds the scene in which a loot box is opened and its cards are turned. `Looks` gives each kind
 * of loot its colours and icon, and `BuildCard` is the template from which cards are made.
 * `BuildLootBoxScene` hands both to the `LootboxZone`, then lays out the canvas, which fills the
 * zone's remaining fields.
 */
#include "content/scenes/legacy/loot_box_scene.h"

#include "content/screens/kit/kit.h"
#include "engine/render/particle_system.h"
#include "game/ui/legacy/lootbox_zone.h"

namespace oncoming {
namespace {

using namespace Theme;

/// A card is shown at half its size, in a cell from which the row's gap of -400 leaves a little air.
constexpr Vec2 kCardSize{440, 640};
// Cards follow one another at 644 - 400 = 244. Half of a card's 440 is 220, so 24 remain between
// neighbours.
constexpr float kCellWidth = 644;
// Doubled because of the half size: on the screen the corners match those of ordinary panels.
constexpr float kCardRadius = 2 * kPanelRadius;
constexpr float kEmblem = 220;
constexpr float kBeam = 24;

// Stacks the card's layers: the question mark of its back, the face, a clipped strip for the
// effect and the border. The face is itself turned by 180 degrees, so that it reads the right way
// round, not mirrored, once the card has turned.
void BuildCard(Object& object) {
    auto& card = object.Add<LootCard>();
    // The face is seen after half a turn.
    const Piece face = Overlap(Illustration().Size(kEmblem).Tint(kTextOnAccent).Into(card.lootTypeImage))
                           .Background(kText, kCardRadius)
                           .Into(card.cardContent)
                           .Do([](Object& self) { self.SetLocalEulerAngles({0, 180, 0}); });
    Overlap(Overlap(Icon("help", kEmblem).Tint(kMutedText), face,
                    Overlap(Block(kHairline).Height(kLargeTarget).Into(card.fxObject)).Clipping(),
                    Block(kClear, kCardRadius).Outline(kText, kSmallGap).Into(card.cardBorder))
                .Background(kCard, kCardRadius)
                .Size(kCardSize.x, kCardSize.y)
                .Into(card.background))
        .Named("LootCard")
        .Width(kCellWidth)
        .Fill(object);
}

LootBase Looks() {
    LootBase base;
    for (const auto& [kind, color, icon] : {std::tuple{LootType::Money, kDollars, kDollarsIcon},
                                            {LootType::Emoji, kGold, "emoticon"},
                                            {LootType::Decal, kInfo, "star"},
                                            {LootType::Car, kAccent, "car"}}) {
        // The card's background is the panel colour moved 15 % towards the kind's own colour,
        // which keeps it dark enough for the full colour to stand out beside it.
        base.loot[kind] = {kind, Lerp(kSolidPanel, color, 0.15f), color, IconSprite(icon)};
    }
    return base;
}

}  // namespace

void BuildLootBoxScene(Object& scene) {
    auto& zone = scene.AddChild("LootboxZone").Add<LootboxZone>();
    zone.lootBase = Looks();
    // Every kind listed here has its entry in `Looks`; a new kind needs one there as well.
    zone.lootBoxLoot = {LootType::Car, LootType::Decal, LootType::Emoji, LootType::Money};
    // The function itself is stored, not a finished card, so every card gets objects of its own.
    zone.cardTemplate = BuildCard;

    // The layers run from back to front: backdrop, gift, spinner, the loot's background, the cards
    // and the beam of light.
    Overlap(Block(kBackdrop).Floating(),
            Column(Icon("gift", kEmblem).Tint(kAccent), Heading("loot.open").Centered()).At(Corner::Middle),
            Spinner(2 * kEmblem).At(Corner::Middle).Into(zone.particlesOnOpen),
            Overlap(Body("loot.turn").Margin(kLargeTarget).At(Corner::Bottom))
                .Background(kBackdrop, 0)
                .Fading(kControl, kUp)
                .Floating()
                .Into(zone.lootBackground),
            Row().Named("Cards").At(Corner::Middle).Into(zone.cardsParent),
            Illustration(Sprite(SoftDotTexture())).Size(kBeam).At(Corner::Middle).Into(zone.lightBeam))
        .AddTo(AddScreenCanvas(scene, "LootCanvas"));
}

}  // namespace oncoming
