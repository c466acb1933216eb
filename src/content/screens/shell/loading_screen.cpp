/*
 * Gives a LoadingScreenController the list of hint keys and a hidden screen to show them on. The
 * logo stands in the upper part, the hint with its spinner at the bottom, over a picture that is
 * painted once, when the screen is built. The controller sits on the canvas, not on the hidden
 * screen.
 */
#include "content/screens/shell/loading_screen.h"

#include "content/screens/kit/kit.h"
#include "content/screens/shell/night_road.h"
#include "game/core/startup/loading_screen_controller.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kLogoSize = 104;
constexpr float kHintWidth = 820;

// The array takes its length from the list, so a new hint needs just its key here and a text for
// it.
constexpr std::array kHints{"hint.oncoming", "hint.close_pass",  "hint.collisions", "hint.first_person",
                            "hint.upgrades", "hint.set_upgrade", "hint.levels",     "hint.exchange",
                            "hint.campaign", "hint.palette",     "hint.free_drive", "hint.controls"};

}  // namespace

// Literal text is not looked up as a key, so the name is the same in each language. Without a gap
// the two colours read as one word.
Piece Logo(float size) {
    return Row(Heading().Literal("ON").FontSize(size).Tint(kAccent), Heading().Literal("COMING").FontSize(size))
        .Named("Logo")
        .Gap(0);
}

void BuildLoadingScreen(Object& canvas) {
    auto& screen = canvas.Add<LoadingScreenController>();
    for (const char* key : kHints) screen.hints.entries.push_back({key});

    Overlap(Logo(kLogoSize).At(Corner::Middle).Floating({{0, 0.6f}, {1, 0.9f}}),
            Row(Spinner(), Column(Caption("loading.hint").Tint(kAccent).Into(screen.textCaption),
                                  Body().FontSize(kButtonSize).Into(screen.textHint))
                               .Gap(kTightGap))
                .Gap(kWideGap)
                .MaxWidth(kHintWidth)
                .At(Corner::Bottom))
        .Named("LoadingScreen")
        .Pad(2 * kMargin)
        .Background(kWhite, 0)
        .Edit<Image>([](Image& image) {
            // The white background supplies the image edited here and leaves the picture's colours
            // as painted. Cover fills screens of other shapes than 16:9 by cropping.
            image.sprite = Sprite(MakeTexture(PaintNightRoad(), {.readable = false}));
            image.fit = Image::Fit::Cover;
        })
        .Into(screen.canvasGroup)
        .Hidden()
        .AddTo(canvas);
}

}  // namespace oncoming
