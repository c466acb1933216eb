/*
 * Paints a flag chosen by number: the pole, then a cloth clipped to its wavy outline, then the
 * mark that belongs to the number, if it has one. Marks may be plain shapes larger than the cloth,
 * because the clip trims them.
 */
#include "content/art/racing_flags.h"

#include "content/art/brushwork.h"

namespace oncoming {
namespace {

constexpr Size2 kPixels{160, 112};
constexpr Vec2 kCloth{150, 100};
/// The cloth waves: its edges are these curves, shifted down along the pole.
constexpr std::string_view kOutline = "M10 14 C45 2 75 26 140 12 L140 84 C75 98 45 74 10 86 Z";
constexpr int kSquares = 6;
constexpr Color kFlagBlack = Color::Hex(0x15171C);
constexpr Color kFlagWhite = Color::Hex(0xF2F3F5);

void Chequers(Painter& p) {
    const Vec2 square = Vec2(130, 72) / Vec2(kSquares, 4);
    for (int row = 0; row < 4; ++row) {
        // Starting at row % 2 shifts odd rows by one square, which makes the pattern alternate.
        for (int column = row % 2; column < kSquares; column += 2)
            p.Box(Vec2(10, 14) + square * Vec2(column, row), square);
    }
    p.Fill(kFlagBlack);
}

}  // namespace

Sprite PaintRacingFlag(int flag) {
    constexpr std::array<Color, kRacingFlags> kGrounds{
        kFlagWhite,           Color::Hex(0x1DA84B), Color::Hex(0xF6CE1C), Color::Hex(0xD8262C),
        Color::Hex(0x1E5FD0), kFlagWhite,           kFlagBlack,           kFlagWhite};
    Painter p(kPixels, kCloth);
    p.Box({5, 6}, {4, 92}, 2).Fill(Color::Hex(0x9AA2AE));
    p.Save().Path(kOutline).Clip();
    // The lookup with at() throws for a number outside 0 to 7.
    p.Wash(Ink::Linear({10, 0}, {140, 0},
                       {{0, kGrounds.at(flag)}, {0.5f, Darker(kGrounds.at(flag), 0.12f)}, {1, kGrounds.at(flag)}}));
    if (flag == 0) Chequers(p);
    if (flag == 4) p.Polygon({{10, 70}, {10, 86}, {140, 28}, {140, 12}}).Fill(Color::Hex(0xF6CE1C));
    if (flag == 6) p.Circle({75, 49}, 20).Fill(Color::Hex(0xF07A1A));
    if (flag == 7) p.Polygon({{10, 0}, {140, 0}, {10, 100}}).Fill(kFlagBlack);
    p.Restore();
    // Stroked after the restore, as the clip would cut away the outer half of the line.
    p.Path(kOutline).Stroke(Color::Hex(0x000000, 0.35f), 1.5f);
    return Sprite(p.ToPicture());
}

}  // namespace oncoming
