/*
 * Paints two kinds of badge as vector shapes on a 100-unit canvas, from back to front. Both pick
 * bronze, silver or gold by a step of 0 to 2, and they share the `Polished` gradient and the dark
 * enamel, which keeps them alike.
 */
#include "content/art/badges.h"

#include "content/art/brushwork.h"

namespace oncoming {
namespace {

constexpr int kIdsInAGroup = 100;
constexpr std::array kMetals{Color::Hex(0xCC8048), Color::Hex(0xBCC6D4), Color::Hex(0xF8BC30)};
constexpr Color kEnamel = Color::Hex(0x1C2230);

// The quick drop between 0.45 and 0.55 makes the edge of a reflection across the metal.
Ink Polished(Color metal) {
    return Ink::Linear(
        {25, 8}, {75, 92},
        {{0, Lighter(metal, 0.65f)}, {0.45f, metal}, {0.55f, Darker(metal, 0.18f)}, {1, Lighter(metal, 0.1f)}});
}

}  // namespace

Sprite PaintRankBadge(EnemyRating rating) {
    const int step = rating == EnemyRating::Bronze ? 0 : rating == EnemyRating::Silver ? 1 : 2;
    const Color metal = kMetals[step];
    Painter p(Size2(160), Vec2(100));
    Mirrored(p, 50, [&] {
        p.Path("M30 28 L2 20 Q4 34 16 38 L7 38 Q10 50 21 52 L14 54 Q20 66 32 64 Z");
        p.FillAndStroke(Polished(metal), Darker(metal, 0.6f), 1.5f);
    });
    p.Path("M50 7 Q62 16 77 16 C79 56 72 78 50 94 C28 78 21 56 23 16 Q38 16 50 7 Z");
    p.FillAndStroke(Polished(metal), Darker(metal, 0.6f), 2);
    p.Path("M50 15 Q59 21 70.5 22.5 C71 54 66 72 50 85 C34 72 29 54 29.5 22.5 Q41 21 50 15 Z").Fill(kEnamel);
    // Chevrons sit 14 apart and stay centred on 38: bronze has one at 38, silver at 31 and 45,
    // gold at 24, 38 and 52.
    for (int i = 0; i <= step; ++i) {
        p.MoveTo({50, 38 + 14 * i - 7 * step}).Path("l13 10 v9 l-13 -10 l-13 10 v-9 z").Fill(Polished(metal));
    }
    return Sprite(p.ToPicture());
}

Sprite PaintAchievementMedal(AchievementId id) {
    // A star for levels, a flag for races and a burst for crashes.
    constexpr std::array kEmblems{
        "M50 38 L56 52 L71 53 L59 63 L63 77 L50 69 L37 77 L41 63 L29 53 L44 52 Z",
        "M35 42 H39 V78 H35 Z M41 43 Q48 39 54 43 Q61 47 68 43 V62 Q61 66 54 62 Q48 58 41 62 Z",
        "M50 37 L54 50 L66 43 L61 55 L72 60 L60 64 L65 76 L53 69 L47 81 L44 68 L31 72 L39 61 L29 52 L43 52 Z"};
    constexpr std::array kRibbons{Color::Hex(0x3078E0), Color::Hex(0x30A860), Color::Hex(0xD83830)};
    // An id is its kind times 100 plus a metal from 1 to 3: 203 gives kind 2, the burst, and metal
    // index 2, gold. A kind or metal outside the arrays makes `at` throw.
    const int kind = static_cast<int>(id) / kIdsInAGroup;
    const Color metal = kMetals.at(static_cast<int>(id) % kIdsInAGroup - 1);
    Painter p(Size2(128), Vec2(100));
    p.Path("M78 3 H56 L40 34 H62 Z")
        .Fill(Darker(kRibbons.at(kind), 0.3f))
        .Path("M22 3 H44 L60 34 H38 Z")
        .Fill(kRibbons.at(kind));
    p.Circle({50, 60}, 36).FillAndStroke(Polished(metal), Darker(metal, 0.6f), 2).Circle({50, 60}, 28).Fill(kEnamel);
    return Sprite(p.Path(kEmblems.at(kind)).Fill(Polished(metal)).ToPicture());
}

}  // namespace oncoming
