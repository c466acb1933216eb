/*
 * Builds the pieces that show something: text through `Text`, plain shapes through `Block`, and
 * progress through `Filling`, which turns a shape into a partly filled one. The richer pieces
 * start from a simpler one and override its style, as `Caption` does with the size and colour of
 * `Body`. Settings reach the `Label` or `Image` when the piece is built.
 */
#include "content/screens/kit/displays.h"

#include "content/screens/kit/containers.h"
#include "engine/base/time.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kBarHeight = 8;

class Spinning final : public Component {
    static constexpr float kDegreesPerSecond = 360;

    // Scaled by the frame time, so a turn takes one second at any frame rate: a frame of 0.02 s
    // turns it by 7.2 degrees.
    void Update() override { GetObject().Rotate({0, 0, -kDegreesPerSecond * Time::DeltaTime()}); }
};

Piece Text(std::string key, const Font& font, float size, bool wraps) {
    // The font is held by reference and the rest by value, so the font must still exist when the
    // piece is built.
    return Piece("Label").With<Label>([=, &font](Label& label) {
        label.SetFont(font);
        label.fontSize = size;
        label.wraps = wraps;
        label.color = kText;
        // Without a key the label is left for others to fill, as `Figure` does with its literal
        // "0".
        if (!key.empty()) label.SetKey(key);
    });
}

// A clear block with an outline, so the ring is the outline alone.
Piece Ring(float thickness, Color color) { return Block(kClear, kRound).Outline(color, thickness); }

Piece Filling(Piece piece, Image::Fill fill, float amount, Color track) {
    // `Edit` needs an `Image` that is already there, so pass a piece made from `Block`.
    return piece.Edit<Image>([=](Image& image) {
        image.fill = fill;
        image.fillAmount = amount;
        image.unfilledColor = track;
    });
}

}  // namespace

Piece Title(std::string key) { return Text(std::move(key), DisplayFont(), kTitleSize, false); }

Piece Heading(std::string key) { return Text(std::move(key), DisplayFont(), kHeadingSize, false); }

Piece Figure(float size) { return Heading().FontSize(size).Literal("0"); }

Piece Body(std::string key) { return Text(std::move(key), Font::Plain(), kBodySize, true); }

// Keeps the wrapping of `Body`, unlike titles and headings, which stay on one line.
Piece Caption(std::string key) { return Body(std::move(key)).FontSize(kCaptionSize).Tint(kMutedText); }

Piece Icon(std::string name, float size) {
    return Piece("Icon").Size(size).With<Image>([=](Image& image) { image.icon = name; });
}

Piece Illustration(Sprite sprite) {
    return Piece("Illustration").With<Image>([=](Image& image) {
        image.sprite = sprite;
        image.fit = Image::Fit::Contain;
    });
}

Piece Portrait(float diameter) {
    return Block(kWhite, kRound).Named("Portrait").Size(diameter).Outline(kMutedText, 2).Edit<Image>([](Image& image) {
        image.fit = Image::Fit::Contain;
    });
}

Piece Block(Color color, float radius) {
    return Piece("Block").With<Image>([=](Image& image) {
        image.color = color;
        image.cornerRadius = radius;
    });
}

Piece IconFigure(std::string icon, Color color, float size) {
    // The icon is slightly larger than the figure, by `kTightGap`, and both take the same colour.
    return Row(Icon(std::move(icon), size + kTightGap).Tint(color), Figure(size).Tint(color)).Gap(kTightGap);
}

Piece DollarsFigure(float size) { return IconFigure(kDollarsIcon, kDollars, size); }

Piece GoldFigure(float size) { return IconFigure(kGoldIcon, kGold, size); }

Piece Labeled(std::string key, Piece value) { return Row(Body(std::move(key)).Tint(kMutedText).Grow(), value); }

Piece Badge(std::string key, Color color) {
    return Block(color, kRound)
        .Named("Badge")
        .Holding({Heading(std::move(key)).FontSize(kCaptionSize).Tint(kTextOnAccent).Centered()})
        .Pad({kSmallGap, kTightGap / 2});
}

Piece ProgressBar(Color color) {
    // Starts at 0, so just the hairline track shows until an amount is set.
    return Filling(Block(color, kRound), Image::Fill::Horizontal, 0, kHairline).Named("ProgressBar").Height(kBarHeight);
}

Piece ProgressRing(float diameter, float thickness, Color color) {
    return Filling(Ring(thickness, color), Image::Fill::Radial, 0, kHairline).Named("ProgressRing").Size(diameter);
}

Piece Spinner(float diameter) {
    // The fill stays at 0.3, an arc of 108 degrees. A full ring would look still while it turned.
    return Filling(Ring(kTightGap, kAccent), Image::Fill::Radial, 0.3f, kHairline)
        .Named("Spinner")
        .Size(diameter)
        .With<Spinning>();
}

}  // namespace oncoming
