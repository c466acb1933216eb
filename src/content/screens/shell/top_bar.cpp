/*
 * Lays out the top bar and the two things that open from it: a hint while the level ring is held,
 * and a dialog that trades gold for dollars. UpperPanelController receives the bar's figures
 * through Into, and each offer card carries its own AddMoneyPanel. Dialog and notice are built
 * once, stay hidden, and are shown or hidden through references that the listeners copy.
 */
#include "content/screens/shell/top_bar.h"

#include "content/data/game_data.h"
#include "content/screens/kit/kit.h"
#include "content/screens/shell/loading_screen.h"
#include "content/screens/shell/notice.h"
#include "game/core/economy/level_panels.h"
#include "game/ui/shell/add_money_panel.h"
#include "game/ui/shell/upper_panel_controller.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kPortraitSize = 44;
constexpr float kNameWidth = 220;
constexpr float kOfferButtonWidth = 120;

struct Offer {
    int dollars;
    int gold;
};
// Larger offers give more for each gold: 2,500, then 15,000 / 5 = 3,000, then 70,000 / 20 = 3,500.
// The gold amount also names the button, as in Offer5, so two offers with equal gold would share a
// name.
constexpr std::array kOffers{Offer{2'500, 1}, Offer{15'000, 5}, Offer{70'000, 20}};

// The lambda captures by value, so it holds its own copy of the offer and of the reference to the
// notice and does not depend on the caller's variables.
Piece OfferCard(Offer offer, const Ref<Object>& noRoom) {
    return Card().Flowing(Flow::Row).With<AddMoneyPanel>([=](AddMoneyPanel& panel) {
        panel.labelNoRoom = noRoom;
        panel.money = offer.dollars;
        panel.goldCost = offer.gold;
        DollarsFigure(kTitleSize).Grow().Into(panel.moneyText).AddTo(panel.GetObject());
        // One piece is bound twice, as the button to press and as the text that shows the price.
        QuietButton("")
            .Named(fmt::format("Offer{}", offer.gold))
            .Width(kOfferButtonWidth)
            .Into(panel.buyButton)
            .Into(panel.goldCostText)
            .AddTo(panel.GetObject());
    });
}

// The close button closes whatever was opened last instead of naming this dialog, so it relies on
// BackBtnActivator to enter the dialog in the back stack.
Piece ExchangeDialog(const Ref<Object>& noRoom) {
    return Sounding(Dialog("Exchange", Title("exchange.title"), Body("exchange.body").Tint(kMutedText),
                           Times(kOffers.size(), [&](int index) { return OfferCard(kOffers[index], noRoom); }),
                           QuietButton("close").OnClick(MainBackBTNController::CloseLast)))
        .With<BackBtnActivator>();
}

/// Shows how far off the next level is, for as long as the ring is held.
class HeldHint final : public Component, public PressHandler {
public:
    // Looks up the LevelInfoPanel on its own object at the time of the press, so LevelRing may add
    // the two components in either order, but must add both.
    void OnPointerDown(const PointerEvent&) override { GetObject().Require<LevelInfoPanel>().Activate(true); }
    void OnPointerUp(const PointerEvent&) override { GetObject().Require<LevelInfoPanel>().Activate(false); }
};

Piece LevelRing(UpperPanelController& bar) {
    return ProgressRing(kPortraitSize, kTightGap)
        .Named("Level")
        .Into(bar.shareOfExpCircle)
        .Holding({Figure(kBodySize).Centered().Into(bar.playerLevelValue)})
        .With<HeldHint>()
        .With<LevelInfoPanel>([](LevelInfoPanel& info) {
            info.localizedString = "level.missing";
            Panel(Body().Into(info.textLabel))
                .Floating({{0.5f, -1}, {0.5f, -1}})
                .Into(info.mySubPanel)
                .Hidden()
                .AddTo(info.GetObject());
        });
}

Piece Chip(Piece figure) { return figure.Height(kPortraitSize).Pad({kGap, 0}).Background(kCard, kRadius); }

}  // namespace

void BuildTopBar(Object& parent, MainBackBTNController& back) {
    auto& bar = parent.Add<UpperPanelController>();
    bar.uIART = GameData::Get().art;
    Ref<Object> exchange;
    Ref<Button> dollars;

    // The Overlap around the logo has the fixed width, so the slot stays open when the logo gives
    // way to the back button and the portrait does not shift.
    Row(Overlap(Logo(kHeadingSize).Into(back.disableObjectsBackBtn)).Width(kBackButtonWidth).Margin({0, 0, kGap, 0}),
        Portrait(kPortraitSize).Into(bar.playerAvatar), Heading().MaxWidth(kNameWidth).Into(bar.playerNickname),
        LevelRing(bar), Spacer(), Chip(IconFigure(kPowerIcon, kText).Named("Power").Into(bar.textCarPowerValue)),
        Chip(IconFigure(kRatingIcon, kInfo).Named("Rating").Into(bar.textRatingValue)),
        Clickable(Chip(DollarsFigure().Named("Dollars").Into(bar.dollarsRatingValue)))
            .Holding({Icon("plus-circle").Tint(kMutedText)})
            .Into(dollars),
        Chip(GoldFigure().Named("Gold").Into(bar.goldRatingValue)))
        .Named("TopBar")
        .Height(kTopBarHeight)
        .AlignY(Align::Start)
        .Pad({kMargin, 0})
        .Background(kPanel, 0)
        .Into(bar.canvasGroup)
        .Hidden()
        .AddTo(parent);

    // Made before the dialog because the offer cards copy this reference. That also places it
    // beneath the dialog, hence the move to the end of the siblings below.
    const Ref<Object> noRoom = Notice("exchange.no_room", kDollarsIcon).AddTo(parent);
    ExchangeDialog(noRoom).Into(exchange).Hidden().AddTo(parent);
    // Over the dialog that it answers.
    noRoom->SetSiblingIndex(parent.ChildCount());
    // Must come after the AddTo calls, since the lambda copies the reference as it stands and an
    // unfilled one would stay unfilled.
    dollars->onClick.AddListener(dollars.Get(), [exchange] { exchange->SetActive(true); });
    // A new scene empties the back stack, which is the dialog's way out.
    Scene::unloaded.AddListener(exchange.Get(), [exchange, noRoom] {
        exchange->SetActive(false);
        noRoom->SetActive(false);
    });
}

}  // namespace oncoming
