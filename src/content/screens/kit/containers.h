// Pieces that hold and arrange other pieces.
#pragma once

#include "content/screens/kit/piece.h"
#include "content/screens/kit/theme.h"
#include "engine/audio/audio_clip.h"

namespace oncoming {

/// Adds a screen canvas and gives its safe area, to which pages and dialogs are added.
Object& AddScreenCanvas(Object& parent, std::string name, int order = 0);

/// From left to right, centred on one line.
[[nodiscard]] Piece Row(const PieceOrList auto&... children) {
    return Piece("Row")
        .Holding(Join(children...))
        .Flowing(Flow::Row)
        .Gap(Theme::kGap)
        .AlignChildren(Align::Start, Align::Center);
}

/// From top to bottom, each as wide as the column.
[[nodiscard]] Piece Column(const PieceOrList auto&... children) {
    return Piece("Column").Holding(Join(children...)).Flowing(Flow::Column).Gap(Theme::kGap);
}

[[nodiscard]] Piece Grid(int columns, const PieceOrList auto&... children) {
    return Column(children...).Named("Grid").Flowing(Flow::Grid).template Edit<Widget>([=](Widget& grid) {
        grid.layout.columns = columns;
    });
}

/// On top of each other, each filling it unless it has a size or an `At`.
[[nodiscard]] Piece Overlap(const PieceOrList auto&... children) { return Piece("Overlap").Holding(Join(children...)); }

/// Takes up the spare length of a row or column.
[[nodiscard]] Piece Spacer();
/// A level line across a column.
[[nodiscard]] Piece Divider();

/// A column on a dark translucent ground.
[[nodiscard]] Piece Panel(const PieceOrList auto&... children) {
    return Column(children...)
        .Named("Panel")
        .Pad(Theme::kPadding)
        .Background(Theme::kPanel, Theme::kPanelRadius)
        .Outline(Theme::kHairline);
}

/// A column on a lighter ground: one entry of a list, or a group within a panel.
[[nodiscard]] Piece Card(const PieceOrList auto&... children) {
    return Column(children...)
        .Named("Card")
        .Gap(Theme::kSmallGap)
        .Pad(Theme::kGap)
        .Background(Theme::kCard, Theme::kRadius);
}

/// An overlap that fills the screen below the top bar, within the margins.
[[nodiscard]] Piece Page(std::string name, const PieceOrList auto&... children) {
    using namespace Theme;
    return Overlap(children...).Named(std::move(name)).Pad({kMargin, kTopBarHeight + kPadding, kMargin, kMargin});
}

/// Gives a page the blurred, darkened scene as its ground, which hides the screens behind it.
[[nodiscard]] Piece Frosted(Piece page);

/// Dims and blocks the whole screen, with `content` in the middle.
[[nodiscard]] Piece Modal(std::string name, Piece content);

/// A modal panel of the usual width.
[[nodiscard]] Piece Dialog(std::string name, const PieceOrList auto&... children) {
    using namespace Theme;
    return Modal(std::move(name), Panel(children...).Tint(kSolidPanel).Gap(kPadding).Pad(kWideGap).Width(kDialogWidth));
}

/// Plays a clip each time that the panel is shown: a soft swish by default.
[[nodiscard]] Piece Sounding(Piece panel, SharedClip clip = nullptr);

/// A `ScrollView` on a column or grid, or on a row. It is as long as its content, where there is room for that.
[[nodiscard]] Piece VerticalScroll(Piece content);
[[nodiscard]] Piece HorizontalScroll(Piece content);

/// A list with a line of text that shows while `list` has no active child.
[[nodiscard]] Piece OrEmpty(Piece list, std::string key);
/// The same line for a list that is built before it elsewhere, such as one that must show without a frame.
[[nodiscard]] Piece EmptyNote(const Ref<Object>& list, std::string key);

}  // namespace oncoming
