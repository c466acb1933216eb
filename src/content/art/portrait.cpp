/*
 * Paints a driver as layers of filled vector shapes, with later ones covering earlier ones. One
 * object serves one portrait: it works out the skin, hair and accent colours, then runs the layers
 * in order on a single painter. That painter is shared state, so its transform, its clip and the
 * path being gathered carry over between steps, and a step that clips has to restore before it
 * ends. Shapes are in units of the 100 by 100 sheet, with y growing downwards.
 */
#include "content/art/portrait.h"

#include "content/art/brushwork.h"

namespace oncoming {
namespace {

constexpr Color kInk = Color::Hex(0x20181C);
// Both faces are symmetric about x = 50, the axis on which BothSides mirrors, so features placed
// for the left side fit the right one too.
constexpr const char* kBroadFace =
    "M32 40 C32 16 68 16 68 40 C68 50 68 57 64 63 C60 69 55 71 50 71 C45 71 40 69 36 63 C32 57 32 50 32 40 Z";
constexpr const char* kSlimFace =
    "M33 40 C33 16 67 16 67 40 C67 50 66 55 62 61 C58 67 54 70 50 70 C46 70 42 67 38 61 C34 55 33 50 33 40 Z";

/// Paints on a sheet of 100 by 100, from the back to the front.
class Sitting {
public:
    // Keeps a reference to the likeness, which must therefore outlive this object.
    explicit Sitting(const Likeness& likeness)
        : who_(likeness),
          skin_(Color::Hex(likeness.skin)),
          hair_(Color::Hex(likeness.hairColor)),
          accent_(Color::Hex(likeness.accent)) {}

    // Call it once per object: the transform below is not undone, so a second run would enlarge
    // the figure again.
    Picture Paint() {
        Backdrop();
        // Enlarges the figure by 1.12 about (50, 53) and moves that point to (50, 56). A chin at y
        // = 71 lands at 56 + 1.12 * 18 = 76.2. The backdrop comes before this, so it keeps the
        // sheet's own scale.
        p_.Translate({50, 56}).Scale(Vec2(1.12f)).Translate({-50, -53});
        HairBehind();
        Shoulders();
        // The shell hides the face, so the layers of the face are skipped. Hair behind and
        // shoulders are already painted, which lets long hair show around a helmet.
        if (who_.headwear == Headwear::Helmet) {
            Helmet();
        } else {
            Head();
            FacialHair();
            Eyes();
            Lips();
            HairInFront();
            Glasses();
            Hat();
        }
        return p_.ToPicture();
    }

private:
    /// Lit from the upper left.
    static Ink Lit(Color color) {
        // The gradient is fixed to the sheet, not to the shape, so parts painted with it agree on
        // where the light comes from.
        return Ink::Linear({34, 14}, {70, 64}, {{0, Lighter(color, 0.14f)}, {1, Darker(color, 0.22f)}});
    }

    void BothSides(const std::function<void()>& paintLeft) { Mirrored(p_, 50, paintLeft); }
    // Mouth::Lips selects more than a mouth: here the slim face, in Head the earrings and in Eyes
    // the longer lash line and thinner brows.
    [[nodiscard]] const char* Face() const { return who_.mouth == Mouth::Lips ? kSlimFace : kBroadFace; }

    void Backdrop() {
        const Color color = Color::Hex(who_.backdrop);
        p_.Wash(Ink::Radial({45, 36}, 78, {{0, Lighter(color, 0.22f)}, {1, Darker(color, 0.5f)}}));
        p_.Path("M-10 82 L110 22 V38 L-10 98 Z M-10 72 L110 12 V16 L-10 76 Z").Fill(kWhite.WithAlpha(0.1f));
    }

    void HairBehind() {
        if (who_.hair == Hair::Bob) p_.Path("M27 42 C25 8 75 8 73 42 C74 54 75 62 69 68 H31 C25 62 26 54 27 42 Z");
        if (who_.hair == Hair::Long) p_.Path("M28 40 C26 8 74 8 72 40 C73 56 80 68 76 86 H24 C20 68 27 56 28 40 Z");
        if (who_.hair == Hair::Ponytail) p_.Path("M56 20 C70 6 84 20 79 40 C76 54 82 62 76 74 C68 64 68 48 66 36 Z");
        if (who_.hair == Hair::Curls) {
            p_.Circle({50, 35}, 23);
            // Eleven small circles ring the large one from 2.5 to 6.9 radians. As y grows
            // downwards, that runs from the lower left over the crown to the lower right and
            // leaves the neck free.
            for (float turn = 2.5f; turn < 7; turn += 0.44f)
                p_.Circle(Vec2(50, 35) + Vec2(std::cos(turn), std::sin(turn)) * 21.0f, 7);
        }
        p_.Fill(Lit(Darker(hair_, 0.18f)));
    }

    void Shoulders() {
        const Color jacket = Color::Hex(who_.jacket);
        p_.Path("M10 102 C10 82 24 80 40 74 H60 C76 80 90 82 90 102 Z").Fill(Lit(Lighter(jacket, 0.08f)));
        // The neck starts at y = 58, above the chin, and the head or helmet painted later covers
        // the overlap, so no gap opens between them.
        p_.Path("M42 58 H58 V76 L50 86 L42 76 Z").Fill(Darker(skin_, 0.14f));
        p_.Path("M42 60 H58 V70 Q50 77 42 70 Z").Fill(Darker(skin_, 0.3f));
        p_.Path("M41 77 Q50 86 59 77 L56 102 H44 Z").Fill(Color::Hex(0x24262C));
        BothSides([&] {
            p_.Path("M27 79 Q23 88 24 102").Stroke(accent_, 3.4f, Painter::Ends::Square);
            p_.Path("M42 70 L35 76 L39 87 L45 84 L46 102 H47.5 L46 82 Z").Fill(Darker(jacket, 0.36f));
        });
    }

    void Head() {
        BothSides([&] {
            p_.Ellipse({32, 47}, {3.4f, 5.2f}).Fill(Darker(skin_, 0.1f));
            if (who_.mouth == Mouth::Lips) p_.Circle({32, 55}, 2.6f).Stroke(Color::Hex(0xF4C850), 1);
        });
        p_.Path(Face()).Fill(skin_);
        // The shadow shape reaches out to x = 76, past the cheek at 68, and the clip trims it to
        // the face. The clip also holds for the blush, until the Restore below.
        p_.Save().Path(Face()).Clip().Path("M60 18 C66 36 65 58 51 72 H76 V18 Z").Fill(Darker(skin_, 0.12f));
        BothSides([&] { p_.Circle({39, 54}, 7).Fill(Glow({39, 54}, 7, Color::Hex(0xE04838, 0.2f))); });
        p_.Restore().Path("M51 45 L53.6 54 Q50.5 56.4 47.4 54.4 Q51.6 54 51 45 Z").Fill(Darker(skin_, 0.24f));
    }

    void FacialHair() {
        constexpr const char* kJaw =
            "M32 46 C34 54 38 57 42 57 Q50 54 58 57 C62 57 66 54 68 46 C69 64 60 72 50 72 C40 72 31 64 32 46 Z";
        if (who_.whiskers == Whiskers::None) return;
        p_.Path(kJaw).Fill(hair_.WithAlpha(0.25f));
        if (who_.whiskers == Whiskers::Beard) p_.Path(kJaw).Ellipse({50, 68}, {11, 8}).Fill(Lit(hair_));
        // The beard has just covered the mouth area, so a patch of skin reopens it for Lips, which
        // runs later.
        if (who_.whiskers == Whiskers::Beard) p_.Ellipse({50, 61.6f}, {6.6f, 3}).Fill(skin_);
        if (who_.whiskers != Whiskers::Stubble)
            p_.Path("M40 61.5 C41 55 48 55 50 56.4 C52 55 59 55 60 61.5 Q50 57.5 40 61.5 Z").Fill(hair_);
    }

    void Eyes() {
        const bool slim = who_.mouth == Mouth::Lips;
        BothSides([&] {
            constexpr const char* kEye = "M37.6 45 Q42 40.8 46.4 45.4 Q42 48.4 37.6 45 Z";
            // The clip makes the lids cut the iris, which reaches up to y = 42.5 while the upper
            // lid lies at about 43 there. The wash fills just the clipped eye. The iris takes its
            // hue from the accent colour.
            p_.Save()
                .Path(kEye)
                .Clip()
                .Wash(Color::Hex(0xF8F4F0))
                .Circle({42.3f, 44.7f}, 2.2f)
                .Fill(Darker(accent_, 0.62f));
            p_.Circle({42.3f, 44.7f}, 1.1f).Fill(kInk).Restore();
            p_.Path(slim ? "M36.2 43.6 L37.8 44.8 Q42 40.8 46.4 45.2" : "M37.6 45 Q42 40.8 46.4 45.2")
                .Stroke(kInk, slim ? 1.2f : 0.8f);
            p_.Path(who_.mouth == Mouth::Stern ? "M37 39 Q42 38.6 47 41.4" : "M37 39.8 Q41 37 46.6 39.2");
            p_.Stroke(Darker(hair_, 0.3f), slim ? 1.2f : 2);
        });
        // Painted outside BothSides because light does not mirror: both glints sit 0.7 to the left
        // of their pupils, which are at 42.3 and 57.7.
        p_.Circle({41.6f, 43.9f}, 0.6f).Circle({57, 43.9f}, 0.6f).Fill(kWhite);
    }

    void Lips() {
        const Color line = Darker(skin_ * Color{1, 0.75f, 0.75f}, 0.45f);
        switch (who_.mouth) {
            case Mouth::Smile:
                p_.Path("M44 61 Q51 64.6 57 59.8").Stroke(line, 1.3f);
                break;
            case Mouth::Grin:
                p_.Path("M43 59.8 Q50 61 57 59.6 Q55 65.4 50 65.4 Q45 65.4 43 59.8 Z")
                    .FillAndStroke(kWhite, line, 0.9f);
                break;
            case Mouth::Stern:
                p_.Path("M44.6 62.2 Q50 61 55.4 62").Stroke(line, 1.3f);
                break;
            case Mouth::Lips:
                p_.Path("M44 60 Q48 58 50 59 Q52 58 56 59.6 Q54 64 50 64 Q46 64 44 60 Z").Fill(Color::Hex(0xB83448));
                p_.Path("M44 60 Q50 62.2 56 59.6").Stroke(Color::Hex(0x601424), 0.7f);
                break;
        }
    }

    void HairInFront() {
        // Indexed by the value of Hair, so the entries must keep the enum's order, and a new style
        // needs one at the same place. Bald returns before the lookup.
        constexpr const char* kCuts[] = {
            "",
            "M31 44 C27 12 73 12 69 44 L66 44 C66 37 65 33 62 30 Q50 27 38 30 C35 33 34 37 34 44 Z",
            "M31 45 C27 30 30 22 36 19 C40 8 60 8 72 13 C70 16 69 18 68 21 C72 28 71 36 69 45 L66 44 C66 37 65 33 62 "
            "29 Q48 33 38 29 C35 33 34 37 34 44 Z",
            "M31 45 L26 30 L31 30 L28 18 L37 21 L39 9 L47 17 L54 7 L58 17 L69 12 L67 23 L75 25 L70 32 L69 45 L65 34 "
            "L60 36 L56 30 L49 36 L46 30 L39 36 L36 33 Z",
            "M30 56 C22 8 78 8 70 56 C67 50 66 44 65 36 Q50 34 35 36 C34 44 33 50 30 56 Z",
            "M30 56 C22 8 78 8 70 56 C67 44 62 36 57 27 C52 35 42 36 35 39 C34 44 33 50 30 56 Z",
            "M32 45 C26 10 74 10 68 45 C66 36 60 33 44 27 C40 33 34 35 32 45 Z",
            "M31 43 C26 12 74 12 69 43 Q65 40 65 34 Q59 35 57 30 Q50 33 45 30 Q41 35 35 34 Q35 40 31 43 Z"};
        if (who_.hair == Hair::Bald) return;
        // Headwear that hides the crown also cuts off the hair above y = 30. Spikes reach up to y
        // = 7 and would otherwise stick out of a cap, whose top is at 14.5. A bandana leaves the
        // crown bare, so the hair stays whole.
        const bool covered = who_.headwear != Headwear::None && who_.headwear != Headwear::Bandana;
        p_.Save()
            .Box({0, covered ? 30 : 0}, {100, 100})
            .Clip()
            .Path(kCuts[static_cast<int>(who_.hair)])
            .Fill(Lit(hair_));
        p_.Path("M37 25 Q43 19.6 52 20.4").Stroke(Lighter(hair_, 0.4f).WithAlpha(0.5f), 1.6f).Restore();
    }

    void Glasses() {
        if (who_.eyewear == Eyewear::None) return;
        const Ink tint = Ink::Linear({0, 41}, {0, 52}, {{0, Color::Hex(0x14161E)}, {1, Darker(accent_, 0.35f)}});
        BothSides([&] {
            if (who_.eyewear == Eyewear::Glasses)
                p_.Box({35.4f, 40.4f}, {12.6f, 9.6f}, 4).FillAndStroke(kWhite.WithAlpha(0.14f), kInk, 1.2f);
            if (who_.eyewear == Eyewear::Shades)
                p_.Path("M35 41.4 H48 C48 54 34 54 35 41.4 Z").FillAndStroke(tint, kInk, 1.2f);
            // The bridge stops at the mirror axis, where its other half meets it.
            p_.Path("M31.6 42.4 H35 M48 43 H50").Stroke(kInk, 1.2f);
        });
        // Drawn once for both lenses, not mirrored, so that the two reflections slant the same
        // way.
        if (who_.eyewear == Eyewear::Shades) p_.Path("M38 47 L41 43 M55 47 L58 43").Stroke(kWhite.WithAlpha(0.45f), 1);
    }

    void Hat() {
        const Color band = Darker(accent_, 0.32f);
        switch (who_.headwear) {
            case Headwear::Cap:
                p_.Path("M30.6 34 C28 8 72 8 69.4 34 Z").Fill(Lit(accent_)).Circle({50, 22}, 3.6f).Fill(kWhite);
                p_.Path("M27 37.6 Q30 28 50 28 Q70 28 73 37.6 Q50 32 27 37.6 Z").Fill(band);
                break;
            case Headwear::Beanie:
                p_.Path("M31 30 C30 4 70 4 69 30 Z").Fill(Lit(accent_));
                p_.Path("M30 27 Q50 22 70 27 V37 Q50 32 30 37 Z").Fill(band);
                break;
            case Headwear::Bandana:
                p_.Path("M31 29 Q50 23 69 29 V36 Q50 30 31 36 Z M68 32 L79 38 L74 40 L76 48 Z").Fill(Lit(accent_));
                break;
            case Headwear::WideHat:
                p_.Path("M32 30 L35 12 Q42 8 50 12 Q58 8 65 12 L68 30 Z")
                    .Fill(Lit(accent_))
                    .Box({32.6f, 23}, {34.8f, 6})
                    .Fill(kInk);
                p_.Path("M14 22 Q24 29 50 27 Q76 29 86 22 Q84 38 50 34.4 Q16 38 14 22 Z").Fill(band);
                break;
            case Headwear::None:
            case Headwear::Helmet:
                break;
        }
    }

    void Helmet() {
        constexpr const char* kShell = "M26 44 C24 4 76 4 74 44 C74 58 72 68 64 74 Q50 80 36 74 C28 68 26 58 26 44 Z";
        // The stripes start at y = 8, above the shell's top at 14, and the clip cuts them to its
        // curve. The visor comes after the restore, so its outline is not clipped.
        p_.Save().Path(kShell).Clip().Wash(Lit(Color::Hex(who_.jacket)));
        p_.Path("M43 8 H48.6 V34 H45 Z M57 8 H51.4 V34 H55 Z M24 56 Q50 66 76 56 V60 Q50 70 24 60 Z")
            .Fill(accent_)
            .Restore();
        p_.Path("M28 36 Q50 30 72 36 Q73 48 68 54 Q50 60 32 54 Q27 48 28 36 Z");
        p_.FillAndStroke(Ink::Linear({40, 32}, {56, 60}, {{0, kInk}, {0.55f, Darker(accent_, 0.6f)}, {1, accent_}}),
                         kInk, 1.8f);
        p_.Path("M33 39 Q42 36 52 36.4 M33 24 Q36 19 40 17.4").Stroke(kWhite.WithAlpha(0.55f), 1.6f);
        p_.Path("M45 68 V72 M50 68.6 V73 M55 68 V72").Stroke(kInk, 1.6f);
    }

    const Likeness& who_;
    Color skin_;
    Color hair_;
    Color accent_;
    Painter p_{kPortraitPixels, Vec2(100)};
};

}  // namespace

Picture PaintPortrait(const Likeness& likeness) { return Sitting(likeness).Paint(); }

}  // namespace oncoming
