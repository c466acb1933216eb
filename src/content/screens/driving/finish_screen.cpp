/*
 * Builds the result window and the rematch request under one root object and returns the
 * controller that drives them. The helpers take that controller because they store the widgets
 * they make in its fields, so it has to be added to the root before a piece is described. Figures
 * are placed here without values; the controller gets references through which they can be filled
 * in later.
 */
#include "content/screens/driving/finish_screen.h"

#include "content/screens/kit/kit.h"
#include "game/race/scoring/gamescore.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kWidth = 760;
// Used for both the reward card and the continue button under it, so that they form one column. Of
// the 760 of the window, the score card gets what these 280, the padding and the gap leave over.
constexpr float kRewardsWidth = 280;

Piece Trophy(FinishUIController& screen) { return Icon("trophy", kLargeTarget).Into(screen.rewardImages); }

// The kind picks both the caption and the entry of scoreTexts, so a figure can't end up beside the
// wrong caption. A second row of the same kind would compete for the same entry.
Piece ScoreRow(FinishUIController& screen, TypeOfScore kind, std::string icon) {
    return Row(Icon(std::move(icon)).Tint(kMutedText), Body(Gamescore::TypeOfScoreToString(kind)).Grow(),
               Figure().Into(screen.scoreTexts[kind]));
}

Piece ScoreCard(FinishUIController& screen) {
    using enum TypeOfScore;
    return Card(ScoreRow(screen, ridingOnOncomingLane, "road-variant"),
                ScoreRow(screen, ridingNextToAnotherCar, "flash"), ScoreRow(screen, collisions, "alert"),
                ScoreRow(screen, time, "timer"), ScoreRow(screen, cameraFirstPerson, "eye"), Divider(),
                ScoreRow(screen, result, "flag-checkered"))
        .Gap(kGap)
        .Pad(kPadding);
}

Piece RewardCard(FinishUIController& screen) {
    return Card(Caption("race.score").Centered(), Figure(kTarget).Centered().Into(screen.mainScoretext), Spacer(),
                Divider(), Labeled("finish.dollars", DollarsFigure().Into(screen.dollartext)),
                Labeled("finish.gold", GoldFigure().Into(screen.goldText)),
                Labeled("finish.experience", IconFigure("star", kInfo).Into(screen.ratingText)))
        .Pad(kPadding)
        .Width(kRewardsWidth);
}

}  // namespace

FinishUIController& AddFinishScreen(Object& safeArea) {
    // The root itself stays shown and the two windows below are hidden one by one, so hiding them
    // doesn't switch off the view and the controller that sit here.
    Object& root = Overlap().Named("Finish").AddTo(safeArea);
    root.Add<NetworkView>("Finish");
    auto& screen = root.Add<FinishUIController>();
    screen.winColor = kAccent;
    screen.goldColor = kGold;
    screen.silverColor = kSilver;
    screen.bronzeColor = kBronze;

    Modal("Result", Panel(Row(Trophy(screen), Title("finish.title").FontSize(kHeroSize).Into(screen.finishTitelText),
                              Trophy(screen))
                              .Gap(kWideGap)
                              .AlignChildren(Align::Center, Align::Center),
                          Row(ScoreCard(screen).Grow(), RewardCard(screen)).AlignChildren(Align::Start, Align::Stretch),
                          Row(QuietButton("finish.rematch", "refresh").Into(screen.rematchBtn).Grow(),
                              QuietButton("finish.withdraw").Into(screen.withdrawBtn).Hidden(),
                              MainButton("finish.continue").Into(screen.contenueBtn).Width(kRewardsWidth)))
                        .Gap(kPadding)
                        .Pad(kWideGap)
                        .Width(kWidth))
        .Into(screen.mainCanvasGroup)
        .Hidden()
        .AddTo(root);

    // These two buttons call the controller directly, while those of the result window are handed
    // to it as references.
    Dialog("Rematch request", Title("finish.rematch"), Body("finish.rematch_asked"),
           Row(QuietButton("finish.decline").Grow().OnClick(screen, &FinishUIController::RevengeCancel),
               MainButton("finish.accept").Grow().OnClick(screen, &FinishUIController::RevengeStart)))
        .Into(screen.rematchPanel)
        .Hidden()
        .AddTo(root);
    return screen;
}

}  // namespace oncoming
