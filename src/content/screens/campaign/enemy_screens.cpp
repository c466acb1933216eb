/*
 * Lays out the cards of a location's enemies in tiers, and the panel with the details of one
 * enemy. The components sit on the controllers object, and the pieces on the screens write their
 * widgets into the components' fields through Into, so the components must exist first. The row
 * has empty slots enough for any location, and EnemyCardsManager gets BuildCard as the template
 * for the cards. AddEnemyScreens joins the parts and returns the chooser, through which the globe
 * reaches them.
 */
#include "content/screens/campaign/enemy_screens.h"

#include "content/data/game_data.h"
#include "content/screens/kit/kit.h"
#include "game/online/lobby/lobby_manager.h"
#include "game/ui/campaign/enemy_info_panel.h"

namespace oncoming {
namespace {

using namespace Theme;

// The size of a slot. BuildCard sets no size of its own.
constexpr Vec2 kCardSize{190, 392};
constexpr float kCardPortrait = 108;
constexpr float kCardCarHeight = 96;
constexpr float kRankSize = 36;
constexpr float kInfoWidth = 920;
constexpr float kProfileWidth = 340;
constexpr float kInfoCarHeight = 200;
constexpr float kRewardWidth = 104;

struct Tier {
    EnemyRating rating;
    Color color;
};
// The order here is the order of the tiers in the row, from its start to its end.
constexpr Tier kTiers[] = {{EnemyRating::Bronze, kBronze}, {EnemyRating::Silver, kSilver}, {EnemyRating::Gold, kGold}};

// The caption grows, which pushes the figure to the far edge, so the figures of a card line up
// below one another.
Piece SmallFigure(std::string key, Ref<Label>& value) {
    return Row(Caption(std::move(key)).Grow(), Figure(kBodySize).Into(value));
}

// Fills an object with one card and hands its widgets to the controller added to that same object.
// It sets no enemy's data, only the layout.
void BuildCard(Object& object) {
    auto& card = object.Add<EnemyCardController>();
    const Piece number = Block(kControl, kRound)
                             .Into(card.indexFrameImage)
                             .Holding({Heading().FontSize(kBodySize).Centered().Into(card.enemyIndexText)})
                             .Pad({kGap, kTightGap});
    // The portrait stands at the bottom of a box that is taller by kWideGap, so the number and the
    // rank in the upper corners rise above its edge.
    const Piece face =
        Column(Overlap(Portrait(kCardPortrait).Into(card.enemyPhotoImage).At(Corner::Bottom),
                       Piece(number).At(Corner::TopLeft),
                       Illustration().Size(kRankSize).At(Corner::TopRight).Into(card.rangImage))
                   .Height(kCardPortrait + kWideGap),
               Heading().Centered().Into(card.nameText), Illustration().Height(kCardCarHeight).Into(card.vehicleImage),
               Spacer(), SmallFigure("campaign.power", card.horsePowerText),
               SmallFigure("campaign.torque", card.torqueText))
            .Gap(kSmallGap)
            .Pad(kGap);
    // The face is the button, and the two clear blocks lie over it at the card's full size. The
    // lock's top margin of 54 units and a gap brings it down over the portrait, while the negative
    // margin lifts the badge across the card's upper edge.
    Overlap(Clickable(face).Into(card.startRaceBtn),
            Block(kClear, kPanelRadius)
                .Holding({Icon("lock", kTarget).Margin({0, kCardPortrait / 2 + kGap, 0, 0}).At(Corner::Top)})
                .Into(card.lockImage),
            Block(kClear, kPanelRadius)
                .Outline(kGood, 2)
                .Holding({Badge("campaign.beaten", kGood).Margin({0, -kGap, 0, 0}).At(Corner::Top)})
                .Into(card.victoryImage))
        .Named("Enemy card")
        .Background(kSolidPanel, kPanelRadius)
        .Outline(kHairline)
        .Fill(object);
}

// The largest count of this tier in any one location, not the sum: with 2, 4 and 3 silver enemies
// in three locations it is 4. It is 0 if no location has one.
int MostEnemiesOf(EnemyRating rating) {
    int most = 0;
    for (const LocationData& location : GameData::Get().campaign.locations) {
        const auto ofTier = [&](const auto& enemy) { return enemy.second.enemyCardItem.rating == rating; };
        most = std::max(most, static_cast<int>(std::ranges::count_if(location.enemyData, ofTier)));
    }
    return most;
}

Piece CardRow(EnemyCardsManager& cards) {
    Pieces tiers;
    for (const Tier& tier : kTiers) {
        const auto slot = [&](int) {
            // All the slots of a tier go to the same entry of cardsTargetRating, so the manager
            // can find a card's place by the enemy's rating.
            return Overlap().Named("Slot").Size(kCardSize.x, kCardSize.y).Into(cards.cardsTargetRating[tier.rating]);
        };
        tiers.push_back(Column(Heading("campaign.tier." + NameOf(tier.rating)).Tint(tier.color).Shadowed(),
                               Block(tier.color, kRound).Height(kTightGap), Spacer().Height(kTightGap),
                               Row(Times(MostEnemiesOf(tier.rating), slot)).Gap(kSmallGap))
                            .Gap(kSmallGap));
    }
    return Row(tiers).Gap(kWideGap).At(Corner::Middle).Into(cards.cardsParent);
}

// The two money figures have fixed widths, so that they form columns across the three rows
// whatever their values.
Piece RewardRow(EnemyInfoPanel::RewardUIItem& reward, Color medal) {
    return Row(Icon("trophy").Tint(medal), Heading().Grow().Into(reward.secondText),
               DollarsFigure().Width(kRewardWidth).Into(reward.dollarRewardText),
               GoldFigure().Width(kLargeTarget).Into(reward.goldRewardText));
}

Piece BigFigure(std::string key, Ref<Label>& value) {
    return Card(Figure(kTitleSize).Centered().Into(value), Caption(std::move(key)).Centered()).Gap(0).Grow();
}

// Fills the fields of two components: the portrait, name, rank and vehicle belong to the card
// controller, the rest to the info panel. This controller's button, lock, victory and index fields
// stay unset, as do its power and torque, which the panel shows through its own labels.
Piece InfoPanel(EnemyInfoPanel& info, EnemyCardController& card) {
    const Piece profile =
        Column(Row(Portrait(kCardPortrait).Into(card.enemyPhotoImage), Title().Grow().Into(card.nameText),
                   Illustration().Size(kTarget).Into(card.rangImage))
                   .Gap(kPadding),
               Body().Tint(kMutedText).Into(info.descriptionText), Spacer(),
               Illustration().Height(kInfoCarHeight).Into(card.vehicleImage));
    const Piece terms =
        Column(Row(BigFigure("campaign.power", info.hpText), BigFigure("campaign.top_speed", info.maxSpeedText),
                   BigFigure("campaign.torque", info.torqueText))
                   .AlignChildren(Align::Start, Align::Stretch),
               Card(Caption("campaign.rewards"), RewardRow(info.goldReward, kGold),
                    RewardRow(info.silverReward, kSilver), RewardRow(info.bronzeReward, kBronze))
                   .Gap(kGap)
                   .Pad(kPadding),
               Spacer(), MainButton("campaign.start", "flag-checkered").Height(kLargeTarget).Into(info.startButton));
    // The profile keeps its 340 units, and the terms grow into what is left of the panel's 920.
    return Panel(Row(Piece(profile).Width(kProfileWidth), Piece(terms).Grow())
                     .Gap(kWideGap)
                     .AlignChildren(Align::Start, Align::Stretch))
        .Named("Enemy info")
        .Pad(kWideGap)
        .Width(kInfoWidth)
        .At(Corner::Middle);
}

}  // namespace

ChooseLocationUIController& AddEnemyScreens(Object& controllers, Object& screens, LobbyManager& lobby) {
    auto& cards = controllers.Add<EnemyCardsManager>();
    auto& info = controllers.Add<EnemyInfoPanel>();
    auto& chooser = controllers.Add<ChooseLocationUIController>();
    cards.cardObject = BuildCard;
    cards.bossFrameColor = kDeepAccent;
    cards.infoPanel = info;
    // The chooser and the info panel both refer to the cards, and the cards to the info panel, so
    // either of the two screens can call up the other.
    chooser.cardsManager = info.cardsManager = cards;
    // A controller for the panel itself, apart from those that BuildCard adds to the cards. It
    // must be set before InfoPanel dereferences it below.
    info.cardController = controllers.Add<EnemyCardController>();
    info.lobbyManager = lobby;

    // From back to front: the location's picture, a scrim that darkens it, and the page. The card
    // row is known to both components, as cardsParent and as info.cards. The info panel is hidden
    // on its own as well as with the whole, so showing the screens does not yet show the panel.
    Overlap(Illustration().Edit<Image>([](Image& picture) { picture.fit = Image::Fit::Cover; }).Into(chooser.BG),
            Block(kScrim.WithAlpha(0.45f)),
            Page("Enemies", Title().Shadowed().At(Corner::TopLeft).Into(cards.title), CardRow(cards).Into(info.cards),
                 InfoPanel(info, *info.cardController).Into(info.canvasGroup).Hidden()))
        .Named("Enemy screens")
        .Background(kBackdrop, 0)
        .Into(cards.canvasGroup)
        .Hidden()
        .AddTo(screens);
    return chooser;
}

}  // namespace oncoming
