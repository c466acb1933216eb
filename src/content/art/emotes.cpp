/*
 * Paints the emotes as vector shapes in a fixed order. `PaintEmotes` gives each painting function
 * a fresh 100-unit canvas; the faces begin with `Ball` and lay their features over it, while the
 * fire and the flag draw their own outlines. Later shapes cover earlier ones, so the order of
 * calls is part of each picture.
 */
#include "content/art/emotes.h"

#include "content/art/brushwork.h"

namespace oncoming {
namespace {

constexpr Color kInk = Color::Hex(0x4A2410);
constexpr Color kYellow = Color::Hex(0xFFCC30);
constexpr Color kTear = Color::Hex(0x48B8FF);

void Ball(Painter& p, Color color = kYellow) {
    p.Circle({50, 50}, 44)
        .FillAndStroke(Ink::Radial({42, 30}, 66,
                                   {{0, Lighter(color, 0.45f)}, {0.5f, color}, {1, color * Color{0.95f, 0.66f, 0.4f}}}),
                       kInk, 3);
}

// The path is drawn for the left half and mirrored in the line x = 50, so 41 also lands on 59. A
// width of 0 means a fill, anything above it a stroke.
void BothSides(Painter& p, const char* path, Color color, float width = 0) {
    Mirrored(p, 50, [&] { width > 0 ? p.Path(path).Stroke(color, width) : p.Path(path).Fill(color); });
}

void OpenEyes(Painter& p) { p.Ellipse({35, 41}, {5, 7.5f}).Ellipse({65, 41}, {5, 7.5f}).Fill(kInk); }

void WideGrin(Painter& p) {
    // The clip cuts the teeth and the tongue to the mouth; `Restore` must lift it, or later
    // features would be cut too.
    p.Save().Path("M25 56 H75 C74 88 26 88 25 56 Z").Clip().Wash(kInk);
    p.Box({25, 58}, {50, 7}).Fill(kWhite).Ellipse({50, 81}, {14, 9}).Fill(Color::Hex(0xF05860)).Restore();
}

void Happy(Painter& p) {
    Ball(p);
    OpenEyes(p);
    WideGrin(p);
}

void Laughing(Painter& p) {
    Ball(p);
    WideGrin(p);
    BothSides(p, "M27 33 L41 41 L26 46", kInk, 4.5f);
    BothSides(p, "M22 48 C6 50 0 62 7 68 C16 74 22 62 22 48 Z", kTear);
}

void Cool(Painter& p) {
    Ball(p);
    // Each half runs 1 unit past the middle, to 51, so the two lenses join without a seam.
    BothSides(p, "M10 32 H51 V39 H47 C45 60 17 60 16 39 H10 Z", Color::Hex(0x181820));
    p.Path("M24 46 L31 38 M60 46 L67 38")
        .Stroke(kWhite.WithAlpha(0.6f), 2.5f)
        .Path("M34 70 Q54 80 69 64")
        .Stroke(kInk, 4.5f);
}

void Winking(Painter& p) {
    Ball(p);
    // The tongue comes first so that the line of the mouth covers its upper edge.
    p.Path("M44 66 V76 C44 90 64 90 64 76 V64 Z").FillAndStroke(Color::Hex(0xF05860), kInk, 2.5f);
    p.Ellipse({35, 41}, {5, 7.5f}).Fill(kInk).Path("M57 43 Q66 35 74 43 M28 60 Q50 74 72 60").Stroke(kInk, 4.5f);
}

void Smitten(Painter& p) {
    Ball(p);
    BothSides(p, "M32 55 C8 40 20 20 32 32 C44 20 56 40 32 55 Z", Color::Hex(0xE82848));
    p.Path("M33 64 H67 C64 84 36 84 33 64 Z").Fill(kInk);
}

void Shocked(Painter& p) {
    Ball(p);
    Mirrored(p, 50, [&] { p.Circle({34, 42}, 10).FillAndStroke(kWhite, kInk, 2).Circle({35, 43}, 4).Fill(kInk); });
    BothSides(p, "M24 27 Q31 20 40 23", kInk, 3.5f);
    p.Ellipse({50, 72}, {9, 12}).Fill(kInk);
}

void Crying(Painter& p) {
    Ball(p);
    // The tears come before the eyelids, whose strokes then cover their flat tops.
    BothSides(p, "M25 46 H38 V90 Q30 89 25 84 Z", kTear);
    BothSides(p, "M22 46 Q32 39 42 46 M24 33 Q33 32 40 26", kInk, 4);
    p.Path("M40 76 C40 56 60 56 60 76 Z").Fill(kInk);
}

void Angry(Painter& p) {
    Ball(p, Color::Hex(0xF85838));
    p.Ellipse({36, 48}, {4.5f, 6}).Ellipse({64, 48}, {4.5f, 6}).Fill(kInk);
    BothSides(p, "M23 33 L44 43", kInk, 5.5f);
    p.Box({32, 64}, {36, 13}, 6)
        .FillAndStroke(kWhite, kInk, 3)
        .Path("M41 64 V77 M50 64 V77 M59 64 V77")
        .Stroke(kInk, 1.8f);
}

void OnFire(Painter& p) {
    p.Path(
        "M48 4 C54 20 68 26 68 42 C73 39 75 34 75 29 C96 56 84 95 50 95 C16 95 6 62 26 36 C27 43 30 46 33 48 C30 30 46 "
        "22 48 4 Z");
    p.FillAndStroke(Downward(4, 95, Color::Hex(0xF03820), Color::Hex(0xFF9820)), kInk, 3);
    p.Path("M51 46 C56 60 68 64 67 77 C66 96 34 96 33 77 C33 64 48 60 51 46 Z")
        .Fill(Downward(46, 92, kYellow, Color::Hex(0xFFF4C0)));
}

void Flag(Painter& p) {
    constexpr const char* kCloth = "M0 0 Q18 -8 35 0 Q52 8 70 0 V48 Q52 56 35 48 Q18 40 0 48 Z";
    p.Translate({16, 20}).Rotate(-8).Save().Path(kCloth).Clip().Wash(kWhite);
    for (int column = 0; column < 5; ++column) {
        // Shifts each column with the curved edge of the cloth: by about -2.4, -3.8, 0, 3.8 and
        // 2.4. Rows start at -2 or -1 by turns, which makes the chequer and fills the top edge
        // where a column sinks.
        const float wave = -4 * std::sin((static_cast<float>(column) + 0.5f) * 0.4f * kPi);
        for (int row = column % 2 - 2; row < 5; row += 2) p.Box(Vec2(column * 14, row * 12) + Vec2(0, wave), {14, 12});
    }
    p.Fill(Color::Hex(0x181820)).Restore().Path(kCloth).Stroke(kInk, 3);
    p.Box({-5, -7}, {6, 82}, 3).FillAndStroke(Color::Hex(0xD8DCE4), kInk, 2.5f);
}

}  // namespace

std::vector<Sprite> PaintEmotes() {
    std::vector<Sprite> emotes;
    // A new painter each time keeps the transform of one emote from reaching the next, as `Flag`
    // does not undo its own.
    for (const auto paint : {Happy, Laughing, Cool, Winking, Smitten, Shocked, Crying, Angry, OnFire, Flag}) {
        Painter painter(Size2(160), Vec2(100));
        paint(painter);
        emotes.emplace_back(painter.ToPicture());
    }
    return emotes;
}

}  // namespace oncoming
