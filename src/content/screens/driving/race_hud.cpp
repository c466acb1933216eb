/*
 * Adds the parts of the interface that a race needs to a driving interface that already exists.
 * The components for progress, score and countdown sit on the driving panel, while their widgets
 * are spread over the top bar, the space under the map and the space under the corner buttons.
 * Score, countdown and the back-to-road button are returned for the caller to connect; the
 * progress bars and the opponent's marker are not.
 */
#include "content/screens/driving/race_hud.h"

#include "content/screens/driving/driving_controls.h"
#include "content/sounds/car_sounds.h"
#include "game/core/settings/game_settings.h"
#include "game/race/hud/race_progress.h"
#include "game/race/hud/score_display.h"
#include "game/race/minimap/opponent_markers.h"
#include "game/race/setup/counter_controller_manager.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kProgressWidth = 440;
// Name and percentage have fixed widths and the bar between them grows, so the bars of both
// runners start and end at the same place however long the names are.
constexpr float kNameWidth = 104;
constexpr float kPercentWidth = 44;
constexpr float kScoreWidth = 148;
constexpr float kCountSize = 2 * kHeroSize;

Piece Plate(Piece content) { return Block(kGlass, kRadius).Holding({content}).Pad({kGap, kSmallGap}); }

Piece Small() { return Heading().FontSize(kCaptionSize); }

// The references come in one by one because they belong to two components: the name to
// DistanceToFinish, the bar and the percentage to DistanceViewController.
Piece Runner(Ref<Label>& name, Ref<Image>& bar, Ref<Label>& percent, Color color) {
    return Row(Small().Width(kNameWidth).Into(name), ProgressBar(color).Grow().Into(bar),
               Small().Width(kPercentWidth).TextAlign(Align::End).Into(percent))
        .Gap(kSmallGap);
}

Piece Progress(Object& owner) {
    auto& names = owner.Add<DistanceToFinish>();
    auto& bars = owner.Add<DistanceViewController>();
    return Plate(
               Row(Column(Runner(names.firstPlayerName, bars.playerSlider1, bars.playerDistanceText1, kInfo),
                          Runner(names.secondPlayerName, bars.playerSlider2, bars.playerDistanceText2, kDanger))
                       .Gap(kTightGap)
                       .Grow(),
                   Column(Icon("flag-checkered", kHeadingSize).Into(names.iconFinish), Small().Into(names.lengthLabel))
                       .Gap(0)
                       .AlignChildren(Align::Center, Align::Center)))
        .Named("Progress")
        .Size(kProgressWidth, kLargeTarget);
}

// The streak's panel is the whole plate, so showing or hiding it takes the caption along with the
// figure. It starts hidden.
Piece StreakPlate(std::string key, Streak& streak, Color color) {
    return Plate(Row(Heading(std::move(key)).FontSize(kBodySize), Figure().Tint(color).Into(streak.value)))
        .Into(streak.panel)
        .Hidden();
}

ScoreDisplay& AddScore(const DrivingHud& driving) {
    auto& display = driving.panel->Add<ScoreDisplay>();
    display.messages = driving.panel->Add<QueueOfMessages>();
    display.messages->gainColor = kGood;
    display.messages->lossColor = kDanger;
    // Kept in the display without being added to a parent, unlike the pieces that follow.
    display.floatingLabel = Title().Shadowed().At(Corner::Middle);
    Overlap().Named("Floating points").Floating().Into(display.parentPanel).AddTo(*driving.panel);

    // The plate is added before the message label, and both go to the same parent, so the score
    // comes first and the messages after it.
    Plate(Column(Caption("race.score").Tint(kText).TextAlign(Align::End),
                 Figure(kTitleSize).TextAlign(Align::End).Into(display.scoreTextOnUi))
              .Gap(0))
        .Width(kScoreWidth)
        .AddTo(*driving.underCornerButtons);
    Title()
        .Shadowed()
        .Margin({0, 0, kWideGap + kSmallGap, 0})
        .Into(display.messages->label)
        .AddTo(*driving.underCornerButtons);
    StreakPlate("race.oncoming_lane", display.oncomingLane, kAccent).AddTo(*driving.underMap);
    StreakPlate("race.combo", display.combo, kGood).AddTo(*driving.underMap);
    return display;
}

/// It keeps clear of the map and the controls.
Piece EdgeMarker() {
    // The area runs from 0.02 to 0.85 of the panel's width and from 0.36 to 0.58 of its height,
    // which leaves the marker a band of 83 by 22 percent.
    return Overlap().Named("Opponent marker").Floating({{0.02f, 0.36f}, {0.85f, 0.58f}}).Do([](Object& area) {
        auto& target = area.Add<TargetOnUi>();
        Column()
            .With<TargetOnUiCanvasPart>([](TargetOnUiCanvasPart& marker) {
                // The portrait and the distance are built inside the callback because the
                // references they fill belong to the component that has just been added to this
                // column.
                Portrait(kTarget).Outline(kDanger, 2).Into(marker.imageAvatar).AddTo(marker.GetObject());
                Small().Shadowed().Centered().Into(marker.textDistance).AddTo(marker.GetObject());
            })
            .Gap(0)
            .Width(kLargeTarget)
            .At(Corner::Middle)
            .Into(target.canvasPart)
            .Hidden()
            .AddTo(area);
    });
}

CounterControllerManager& AddCountdown(Object& panel) {
    auto& countdown = panel.Add<CounterControllerManager>();
    countdown.goColor = kGood;
    countdown.countClip = CarSounds::CountdownPip();
    countdown.goClip = CarSounds::StartTone();
    countdown.speaker = panel.Add<AudioSource>();
    // A pointer to the shared mixer, not a copy, so a change made to that mixer in the settings
    // also holds for the countdown.
    countdown.speaker->mixer = &GameSettings::audioMixerSounds;
    // The band lies between 0.5 and 0.9 of the height, so the count in its middle stands at 0.7.
    // Label and band are shown and hidden together through panelGo.
    Overlap(Title().FontSize(kCountSize).Shadowed().At(Corner::Middle).Into(countdown.count))
        .Named("Countdown")
        .Floating({{0, 0.5f}, {1, 0.9f}})
        .Into(countdown.panelGo)
        .Hidden()
        .AddTo(panel);
    return countdown;
}

}  // namespace

RaceHud AddRaceHud(const DrivingHud& driving) {
    // The button's reference is still empty at this point and is filled when the button is added
    // below.
    RaceHud hud{.score = AddScore(driving), .countdown = AddCountdown(*driving.panel)};
    // The top bar may already have children, so the index puts the progress plate before them.
    Progress(*driving.panel).AddTo(*driving.top).SetSiblingIndex(0);
    EdgeMarker().AddTo(*driving.panel);
    HudButton("road-variant").Named("Back to road").Into(hud.backToRoad).AddTo(*driving.buttons);
    return hud;
}

}  // namespace oncoming
