/*
 * Paints two landscapes on a 160 by 90 sheet, from the sky to the foreground, so that near layers
 * hide the lower parts of far ones. Helpers work on a shared painter, and one that merely gathers
 * shapes leaves the fill to its caller. The work sits in a closure given to a lazy texture, and
 * the random sources have fixed seeds, so a card looks the same whenever it is painted.
 */
#include "content/art/postcards.h"

#include "content/art/brushwork.h"
#include "content/worlds/scenery/noise.h"
#include "engine/base/random.h"
#include "engine/render/lazy_texture.h"

namespace oncoming {
namespace {

constexpr Vec2 kSheet{160, 90};
constexpr float kHorizon = 52;

void Sky(Painter& p, Color top, Color middle, Color low, Vec2 sun) {
    p.Wash(Ink::Linear({0, 0}, {0, kHorizon}, {{0, top}, {0.6f, middle}, {1, low}}));
    p.Circle(sun, 44).Fill(Glow(sun, 44, Color::Hex(0xFFE8B0, 0.85f))).Circle(sun, 5.5f).Fill(Color::Hex(0xFFF8E0));
    RandomSource random(4);
    for (int i = 0; i < 9; ++i) {
        const Vec2 corner{random.Range(-10.0f, 150.0f), random.Range(6.0f, 36.0f)};
        const float length = random.Range(16.0f, 36.0f);
        p.Box(corner, {length, 1.8f}, 1)
            .Box(corner + Vec2(length / 4, -1.5f), {length / 2, 2}, 1)
            .Fill(Lighter(low, 0.4f).WithAlpha(0.35f));
    }
}

/// Fills everything under a skyline.
void Ridge(Painter& p, const std::function<float(float x)>& skyline, const Ink& ink) {
    // A smaller y is higher up. The step of 0.5 is exact in binary, so x lands on the right edge
    // and the last line drops straight down to the corner.
    p.MoveTo({0, kSheet.y});
    for (float x = 0; x <= kSheet.x; x += 0.5f) p.LineTo({x, skyline(x)});
    p.LineTo(kSheet).Fill(ink);
}

/// Sweeps in from the bottom edge to `end`.
void Highway(Painter& p, Vec2 end, Color asphalt, Color line) {
    const auto edge = [&](float foot, float bulge) {
        p.MoveTo({foot, 91}).CurveTo({bulge, 68}, {end.x - 22, end.y + 5}, end);
    };
    edge(38, 62);
    p.CurveTo({end.x - 17, end.y + 5}, {84, 68}, {112, 91}).Fill(asphalt);
    // The middle line reuses the curve of the left edge: its foot at 75 is halfway between 38 and
    // 112, and its bulge at 73 halfway between 62 and 84.
    edge(75, 73);
    p.Stroke(line, 0.5f);
}

// Gathers four overlapping triangles and leaves the fill to the caller, so a whole wood can be one
// path. For a height of 10 the bases are 0, 2, 4 and 6 above the foot, and the last tip is at 6 +
// 4 = 10.
void Pine(Painter& p, Vec2 foot, float height) {
    for (float tier = 0; tier < 4; ++tier) {
        const Vec2 base = foot - Vec2(0, height * 0.2f * tier);
        const float half = height * (0.24f - 0.045f * tier);
        p.Polygon({base - Vec2(half, 0), base - Vec2(0, height * 0.4f), base + Vec2(half, 0)});
    }
}

void Bridge(Painter& p, Color paint) {
    constexpr float kDeck = 56;
    p.Path("M82 56 Q96 53 104 36 Q122 68 140 36 Q150 54 164 56")
        .Stroke(paint, 0.5f)
        .Box({76, kDeck}, {90, 1.2f})
        .Fill(paint);
    for (const float x : {104.0f, 140.0f}) p.Box({x - 0.8f, 35}, {1.6f, 28}).Fill(paint);
    // The hangers start on the main cable: its quadratic curve with y values 36, 68 and 36 equals
    // 36 + 64t(1 - t), or 52 at mid-span. The limit of 0.95 keeps rounding from adding a tenth
    // hanger.
    for (float t = 0.1f; t < 0.95f; t += 0.1f)
        p.MoveTo({104 + 36 * t, 36 + 64 * t * (1 - t)}).LineTo({104 + 36 * t, kDeck});
    p.Stroke(paint, 0.2f);
}

void PaintCoast(Painter& p) {
    constexpr Vec2 kSun{122, 38};
    Sky(p, Color::Hex(0x245898), Color::Hex(0x78B0CC), Color::Hex(0xFFD8A0), kSun);
    Ridge(
        p, [](float x) { return kHorizon - 24 * SmoothStep(110, 10, x) + 5 * Noise(Vec2(x / 22, 1), 4); },
        Color::Hex(0x7C9CB4));
    p.Box({0, kHorizon}, kSheet).Fill(Downward(kHorizon, 90, Color::Hex(0x58A8BC), Color::Hex(0x0C4468)));
    RandomSource random(2);
    // Towards the viewer the glints widen and fade: opacity falls from 0.84 at y = 52.6 to about
    // 0.1 near 84.
    for (float y = kHorizon + 0.6f; y < 84; y += 1.1f) {
        const float half = random.Range(1.5f, 4.0f) + (y - kHorizon) * 0.2f;
        p.Box({kSun.x - half + random.Range(-3.0f, 3.0f), y}, {2 * half, 0.4f}, 0.2f)
            .Fill(Color::Hex(0xFFE8B8, InverseLerp(88, 46, y)));
    }
    Bridge(p, Color::Hex(0xC8402C));
    const auto wood = [&](const std::function<float(float)>& skyline, float reach, float height, Color color) {
        Ridge(p, skyline, Downward(36, 90, color, Darker(color, 0.4f)));
        for (float x = 0; x < reach; x += random.Range(0.15f, 0.5f) * height)
            Pine(p, {x, skyline(x) + 1}, height * random.Range(0.7f, 1.2f));
        p.Fill(Darker(color, 0.12f));
    };
    wood(
        [](float x) {
            // The last term sinks the wood below the sheet's bottom at 90: by x = 130 the sum is
            // about 101. That keeps the sea and the bridge in view.
            return 37 + 24 * SmoothStep(0, 96, x) + 2 * Noise(Vec2(x / 15, 4), 2) + 40 * SmoothStep(84, 130, x);
        },
        68, 4.5f, Color::Hex(0x3C7868));
    wood([](float x) { return 54 + 6 * SmoothStep(0, 60, x) + 40 * SmoothStep(76, 150, x); }, 44, 10,
         Color::Hex(0x2C6044));
    Highway(p, {84, 56.6f}, Color::Hex(0x303844), Color::Hex(0xE8E0C8));
    for (const Vec3 tree : {Vec3(6, 92, 46), {20, 94, 32}, {152, 98, 26}}) Pine(p, tree, tree.z);
    p.Fill(Color::Hex(0x102824));
}

void PaintDesert(Painter& p) {
    Sky(p, Color::Hex(0x40387C), Color::Hex(0xE07868), Color::Hex(0xFFC878), {80, 41});
    const auto mesas = [](float seed, float height) {
        return [=](float x) {
            // The middle term keeps the land lower around x = 92, where the road vanishes. Two
            // steps then shape a mesa: with height 25, a field of 0.1 gives a slope up to about y
            // = 44, and 0.17 the flat top at 29.
            const float field = Noise(Vec2(x / 26, seed), 2) + 0.5f * SmoothStep(20, 70, std::abs(x - 92)) - 0.25f;
            return kHorizon + 2 -
                   height * (0.4f * SmoothStep(-0.35f, 0.12f, field) + 0.6f * SmoothStep(0.1f, 0.17f, field)) +
                   0.5f * Noise(Vec2(x / 2, seed));
        };
    };
    Ridge(p, mesas(2.3f, 12), Downward(38, 54, Color::Hex(0xC87870), Color::Hex(0xF0A878)));
    Ridge(p, mesas(7.6f, 25), Downward(28, 56, Color::Hex(0x8C3C40), Color::Hex(0xD07C54)));
    for (float layer = 0; layer < 3; ++layer) {
        const Color sand = Lerp(Color::Hex(0xE89C58), Color::Hex(0x98482C), layer / 2);
        const auto crest = [layer](float x) {
            return 54 + layer * 10 + (1 + 3 * layer) * Noise(Vec2(x / 45, layer * 3.1f));
        };
        Ridge(p, crest, Downward(52 + layer * 9, 76 + layer * 9, sand, Darker(sand, 0.3f)));
    }
    Highway(p, {92, 54}, Color::Hex(0x40303C), Color::Hex(0xF8C040));
    for (const Vec3 cactus : {Vec3(18, 90, 1.5f), {140, 84, 1}, {118, 66, 0.4f}, {44, 64, 0.35f}}) {
        p.Save().Translate(cactus).Scale(Vec2(cactus.z)).Path("M0 0 V-26").Stroke(Color::Hex(0x301C28), 3.4f);
        p.Path("M0 -9 Q-6 -9 -6 -13 V-19 M0 -13 Q6 -13 6 -17 V-22").Stroke(Color::Hex(0x301C28), 2.4f).Restore();
    }
}

}  // namespace

Sprite PaintPostcard(int locationIndex) {
    constexpr Size2 kPixels{1280, 720};
    // The closure may run after this function has returned, so it captures by value.
    return Sprite(std::make_shared<LazyTexture>(kPixels, [=] {
        Painter painter(kPixels, kSheet);
        locationIndex == 0 ? PaintCoast(painter) : PaintDesert(painter);
        return painter.ToPicture();
    }));
}

}  // namespace oncoming
