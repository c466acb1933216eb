/*
 * Lays a name bar with an arrow over the foot of a large picture and makes the whole card one
 * button.
 */
#include "content/screens/online/location_card.h"

namespace oncoming {

Piece LocationCard(Piece picture, Piece name) {
    using namespace Theme;
    constexpr Vec2 kSize{520, 340};
    // The picture must carry an `Image`. `Cover` fills the card and crops the excess, and clipping
    // trims the square bar.
    return Clickable(Overlap(picture.Edit<Image>([](Image& image) { image.fit = Image::Fit::Cover; }),
                             Row(name.Grow(), Icon("chevron-right", kTarget).Tint(kAccent))
                                 .Pad({kWideGap, kPadding})
                                 .Background(kPanel, 0)
                                 .AlignY(Align::End)))
        .Size(kSize.x, kSize.y)
        .Background(kCard, kPanelRadius)
        .Outline(kHairline)
        .Clipping();
}

}  // namespace oncoming
