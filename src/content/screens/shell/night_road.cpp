/*
 * Paints a picture of 1280 by 720 from back to front: sky, ridges, ground, road, lane marks, light
 * trails and a darkening wash. Whatever lies on the road goes through OnRoad, which turns lanes
 * and nearness into pixels, so marks and trails follow the same bend. The order matters, since
 * each layer covers parts of those before it. No input varies, and the stars use a fixed seed, so
 * each call paints the same scene.
 */
#include "content/screens/shell/night_road.h"

#include "content/screens/kit/theme.h"
#include "engine/base/random.h"
#include "engine/render/painter.h"

namespace oncoming {
namespace {

constexpr Vec2 kSize{1280, 720};
constexpr float kHorizon = 400;
constexpr Vec2 kVanishingPoint{790, kHorizon};
constexpr int kSteps = 48;

/// A point of the road: `across` is in lanes from its middle, and `nearness` runs from 0 at the horizon to 1.
Vec2 OnRoad(float across, float nearness) {
    // The square root dominates near the horizon and swings the road left; the linear term then
    // brings it partly back. At nearness 1 the bend is -420 + 270 = -150, which puts the road's
    // middle at 790 - 150 = 640, the centre of the picture. A lane is 390 pixels wide there and
    // shrinks to nothing at the horizon.
    const float bend = -420 * std::sqrt(nearness) + 270 * nearness;
    return kVanishingPoint + Vec2(bend + 390 * across * nearness, (kSize.y - kHorizon) * nearness);
}

// Outlines a band of the road, `width` lanes wide. The default end of 1.05 lies at y = 736, past
// the bottom edge, so no gap shows there.
Painter& Strip(Painter& painter, float across, float width, float from = 0, float to = 1.05f) {
    std::vector<Vec2> outline;
    // Negative steps run down the left edge from far to near, positive ones back up the right
    // edge.
    for (int step = -kSteps; step <= kSteps; ++step) {
        const float share = 1 - std::abs(static_cast<float>(step)) / kSteps;
        // Squaring the share crowds the points towards the far end, where the bend is sharpest:
        // the first step from there covers just 1/2304 of the length.
        outline.push_back(OnRoad(across + (step < 0 ? -width : width) / 2, Lerp(from, to, share * share)));
        // Step 0 has added the near right corner. The left one has to go in before it, or the near
        // end would be cut off at a slant.
        if (step == 0) outline.insert(outline.end() - 1, OnRoad(across - width / 2, to));
    }
    return painter.Polygon(outline);
}

void PaintRidge(Painter& painter, float height, float phase, Color color) {
    // Starts and ends one pixel below the horizon, so the ground painted later overlaps the ridge
    // and leaves no seam.
    painter.MoveTo({0, kHorizon + 1});
    for (float x = 0; x <= kSize.x; x += 8) {
        // Zero at the vanishing point and 1 from 420 pixels away, so the ridge drops to a tenth of
        // its crest where the road disappears.
        const float valley = SmoothStep(0, 420, std::abs(x - kVanishingPoint.x));
        const float crest =
            0.62f + 0.25f * std::sin(x / 150 + phase) + 0.1f * std::sin(x / 47 + 2 * phase) + 0.03f * std::sin(x / 13);
        painter.LineTo({x, kHorizon - height * crest * (0.1f + valley)});
    }
    painter.LineTo({kSize.x, kHorizon + 1}).Close().Fill(color);
}

void PaintSky(Painter& painter) {
    painter.Wash(Ink::Linear({}, {0, kHorizon},
                             {{0, Color::Hex(0x070B1A)}, {0.6f, Color::Hex(0x1E1B40)}, {1, Color::Hex(0x6E2F4B)}}));
    RandomSource random(7);
    for (int star = 0; star < 120; ++star) {
        // Stars fade towards the horizon: halfway down, at y = 200, the opacity is 0.35.
        const Vec2 place{random.Range(0.0f, kSize.x), random.Range(0.0f, kHorizon)};
        painter.Circle(place, random.Range(0.5f, 1.1f)).Fill(kWhite.WithAlpha(0.7f * (1 - place.y / kHorizon)));
    }
    // Stretches the round glow to 544 pixels on either side but 170 in height. Without the Restore
    // below, the ridges would be stretched as well.
    painter.Save().Translate(kVanishingPoint).Scale({3.2f, 1});
    painter.Wash(Ink::Radial({}, 170,
                             {{0, Color::Hex(0xFFC070)},
                              {0.25f, Theme::kDeepAccent.WithAlpha(0.6f)},
                              {1, Theme::kDeepAccent.WithAlpha(0)}}));
    painter.Restore();
    PaintRidge(painter, 120, 1, Color::Hex(0x2A1C3C));
    PaintRidge(painter, 62, 4, Color::Hex(0x15122A));
}

void PaintTrail(Painter& painter, float across, Color color) {
    // The faint bands lie on top of one another, so the glow builds up to about 27 percent in the
    // middle, under the solid core.
    for (const float width : {0.34f, 0.2f, 0.1f}) Strip(painter, across, width).Fill(color.WithAlpha(0.1f));
    Strip(painter, across, 0.035f).Fill(color);
    Strip(painter, across, 0.012f).Fill(kWhite.WithAlpha(0.7f));
}

}  // namespace

Picture PaintNightRoad() {
    Painter painter{Size2(kSize)};
    PaintSky(painter);
    painter.Box({0, kHorizon}, kSize).Fill(Color::Hex(0x0C0C1A));
    // Reaches 2.2 lanes to either side, enough to hold the outermost trails at 1.75.
    Strip(painter, 0, 4.4f).Fill(Color::Hex(0x191A28));
    // Nearness is the reciprocal of distance, so equal dashes shrink as they recede: the first
    // runs from 0.69 to 1, the second from 0.41 to 0.5.
    for (float distance = 1; distance < 24; ++distance)
        Strip(painter, 0, 0.04f, 1 / (distance + 0.45f), 1 / distance).Fill(kWhite.WithAlpha(0.45f));
    for (const float across : {-1.75f, -1.35f, -0.8f, -0.42f}) PaintTrail(painter, across, Color::Hex(0xFFE2B0));
    for (const float across : {0.42f, 0.8f, 1.35f, 1.75f}) PaintTrail(painter, across, Color::Hex(0xFF3B30));
    // The hint is read against this.
    painter.Wash(Ink::Linear({0, kHorizon + 40}, {0, kSize.y - 90},
                             {{0, Theme::kBackdrop.WithAlpha(0)}, {1, Theme::kBackdrop.WithAlpha(0.93f)}}));
    return painter.ToPicture();
}

}  // namespace oncoming
