/*
 * Places the head and tail lamps on the body's skin and paints them as stacks of thin decals.
 * HeadLampArea and TailLampArea derive each lamp's outline from the body's measurements; the
 * drawing functions then divide that outline by fractions into lenses, indicators and reversing
 * lamps, and LampPainter lays them down layer by layer on both sides. The grille, bumpers and
 * number plates are positioned from the same two areas, so a change to an outline moves those as
 * well.
 */
#include "content/cars/model/body_shell.h"

namespace oncoming {
namespace {

using namespace Finishes;

/// Each layer of a lamp lies this far above the one before.
constexpr float kLayer = 0.005f;

constexpr Finish kReflector{Coat::Trim, Color::Hex(0xAEB8C4), 0.9f, 0.35f};

/// Paints the layers of one lamp, and of its twin.
struct LampPainter {
    const BodyShape& body;
    const Skin& skin;
    Sketch& sketch;

    // Dividing by the fineness spreads the layers further apart on a coarser body. Layer 2 lies
    // 0.015 above the skin at a fineness of 1, and 0.03 at 0.5.
    void Layer(int layer, const Finish& finish, const Area& area) const {
        sketch.AddPair(finish, Decal(skin, area, kLayer * (layer + 1) / body.fineness, body.cell));
    }
    void Housing(const Finish& finish, const Area& area) const {
        if (body.IsDetailed()) Layer(0, finish, area.Grown(0.011f));
    }
    /// A round lens in a bright ring.
    void Eye(Vec2 center, float radius, const Finish& ring, const Finish& lens, int layer = 1) const {
        // The ring takes the given layer and the lens the next, so anything drawn over the lens
        // needs layer + 2. A coarse body gets the lens alone, still at 0.78 of the radius.
        if (body.IsDetailed()) Layer(layer, ring, Area::Circle(center, radius));
        Layer(layer + 1, lens, Area::Circle(center, radius * 0.78f));
    }
};

void DrawHeadLamps(const BodyShape& body, Sketch& sketch) {
    const LampPainter paint{body, body.front, sketch};
    const Area area = HeadLampArea(body);
    const float height = area.Size().y;
    const Finish& bezel = body.design.era == Era::Chrome ? kChrome : kGlossBlack;
    // The last 16% of the area is kept for the indicator. Lenses in the styles that call this must
    // end before 0.84; the second box lens, for instance, ends at 0.41 + 0.39 = 0.8.
    const auto amberCorner = [&] { paint.Layer(1, kIndicator, area.Part({0.84f, 1}, {0.1f, 0.9f}, 0.012f)); };
    switch (body.design.headLamps) {
        case HeadLamps::Round:
            paint.Housing(kPlastic, area);
            paint.Eye(area.At({0.42f, 0.5f}), height / 2, kChrome, kHeadLamp);
            return amberCorner();
        case HeadLamps::TwinRound:
            paint.Housing(kGlossBlack, area);
            for (const float at : {0.2f, 0.58f}) paint.Eye(area.At({at, 0.5f}), height / 2, kChrome, kHeadLamp);
            return amberCorner();
        case HeadLamps::Box:
            paint.Housing(bezel, area);
            for (const float at : {0.0f, 0.41f}) {
                const Area lens = area.Part({at, at + 0.39f}, {0, 1}, 0.015f);
                // A coarse body has the whole lens in the lamp's own finish. A detailed one has a
                // reflector there and the lamp only in its middle 64%.
                paint.Layer(1, body.IsDetailed() ? kReflector : kHeadLamp, lens);
                if (body.IsDetailed()) paint.Layer(2, kHeadLamp, lens.Part({0.18f, 0.82f}, {0.18f, 0.82f}, 0.03f));
            }
            return amberCorner();
        case HeadLamps::Slim:
        case HeadLamps::Tall:
            // The black base is drawn on coarse bodies too, unlike a housing, because the lenses
            // leave much of it showing.
            paint.Layer(0, kGlossBlack, area.Grown(0.008f));
            paint.Layer(1, kHeadLamp, area.Part({0.05f, 0.95f}, {0.78f, 0.95f}));
            // A radius of 0.36 of the height about 0.38 reaches from 0.02 to 0.74, which stays
            // clear of the strip that starts at 0.78.
            for (const float at : {0.26f, 0.54f}) paint.Eye(area.At({at, 0.38f}), height * 0.36f, kChrome, kHeadLamp);
            return paint.Layer(1, kIndicator, area.Part({0.74f, 0.92f}, {0.25f, 0.55f}));
        case HeadLamps::Pod: {
            // It lies back on the wing.
            const Vec3 edge = body.front({0.72f * body.halfWidth, body.design.size.y});
            const float outer = edge.x + 0.03f;
            // On the deck the first range runs along the car and the second across it, so the
            // larger fractions of the pod are nearer the nose: the lens lies in front and the
            // indicator behind. The area from HeadLampArea is not used for drawing here.
            const Area pod{{edge.z - 0.4f, edge.z - 0.05f}, {outer - 0.03f, outer + 0.07f}, 0.06f, {-0.17f, -0.09f}};
            const LampPainter onWing{body, body.deck, sketch};
            onWing.Layer(0, bezel, pod.Grown(0.012f));
            onWing.Layer(1, kHeadLamp, pod.Part({0.35f, 0.97f}, {0.14f, 0.86f}, 0.05f));
            onWing.Layer(1, kIndicator, pod.Part({0.06f, 0.28f}, {0.3f, 0.7f}, 0.015f));
        }
    }
}

void DrawTailLamps(const BodyShape& body, Sketch& sketch) {
    const LampPainter paint{body, body.rear, sketch};
    const Area area = TailLampArea(body);
    const float height = area.Size().y;
    const Finish& bezel = body.design.era == Era::Chrome ? kChrome : kGlossBlack;
    // Both small lamps share one band of height and lie on layer 2, over the tail lamp or its
    // base. The indicator is kept on a coarse body, the reversing lamp is not.
    const auto smallLamps = [&](Vec2 reverse, Vec2 indicator, Vec2 up) {
        if (body.IsDetailed()) paint.Layer(2, kReverseLamp, area.Part(reverse, up));
        paint.Layer(2, kIndicator, area.Part(indicator, up));
    };
    switch (body.design.tailLamps) {
        case TailLamps::Box:
            paint.Housing(bezel, area);
            paint.Layer(1, kTailLamp, area.Part({0, 1}, {0.4f, 1}, 0.01f));
            return smallLamps({0, 0.35f}, {0.38f, 1}, {0, 0.34f});
        case TailLamps::Bar:
            paint.Layer(0, kGlossBlack, area.Grown(0.012f));
            paint.Layer(1, kTailLamp, area.Part({0, 0.99f}, {0.5f, 0.95f}));
            // With the strip above, this makes an angled lamp; the small lamps fit in the corner
            // left free, ending at 0.69 across and 0.36 up.
            paint.Layer(1, kTailLamp, area.Part({0.72f, 0.99f}, {0.08f, 0.5f}));
            return smallLamps({0.36f, 0.5f}, {0.53f, 0.69f}, {0.1f, 0.36f});
        case TailLamps::TwinRound:
            // Starting at layer 0 puts the rings there and the lenses on 1, which leaves layer 2
            // for the small discs in their centres.
            for (const float at : {0.25f, 0.7f}) paint.Eye(area.At({at, 0.5f}), height * 0.58f, bezel, kTailLamp, 0);
            paint.Layer(2, kReverseLamp, Area::Circle(area.At({0.25f, 0.5f}), height * 0.17f));
            return paint.Layer(2, kIndicator, Area::Circle(area.At({0.7f, 0.5f}), height * 0.17f));
        case TailLamps::Upright:
            paint.Housing(bezel, area);
            paint.Layer(1, kTailLamp, area);
            if (body.IsDetailed()) paint.Layer(2, kReverseLamp, area.Part({0.08f, 0.92f}, {0.26f, 0.4f}));
            return paint.Layer(2, kIndicator, area.Part({0.08f, 0.92f}, {0.42f, 0.58f}));
        case TailLamps::Slim:
            paint.Layer(0, kDarkLens, area.Grown(0.008f));
            paint.Layer(1, kTailLamp, area.Part({0.04f, 0.96f}, {0.62f, 0.92f}));
            paint.Layer(1, kTailLamp, area.Part({0.55f, 0.94f}, {0.1f, 0.62f}));
            return smallLamps({0.08f, 0.27f}, {0.3f, 0.5f}, {0.2f, 0.45f});
    }
}

}  // namespace

// Ranges across are shares of the half width, and those above 1 run past the corner of the body.
// The top edge is fixed first and the heights are taken off it, so a taller lamp grows downwards.
Area HeadLampArea(const BodyShape& body) {
    const float w = body.halfWidth;
    const float top = std::min(body.WallTop(0), body.WallTop(0.8f * w)) - 0.55f * body.Shoulder() - 0.02f;
    // A body with more than 0.22 of clearance has lamps a quarter taller: a round one goes from
    // 0.17 to 0.2125.
    const float scale = body.design.clearance > 0.22f ? 1.25f : 1;
    // How far the wall's top rises from 0.55 to 1.08 of the half width, used to slant the slim and
    // tall lamps. A falling edge counts as zero, and a steep one stops at 0.09.
    const float sweep = std::clamp(body.WallTop(1.08f * w) - body.WallTop(0.55f * w), 0.0f, 0.09f);
    switch (body.design.headLamps) {
        case HeadLamps::Round:
            return {{0.6f * w, 1.0f * w}, {top - 0.17f * scale, top}, 0.02f};
        case HeadLamps::TwinRound:
            return {{0.52f * w, 1.0f * w}, {top - 0.135f * scale, top}, 0.03f};
        case HeadLamps::Box:
            return {{0.5f * w, 1.06f * w}, {top - 0.11f * scale, top}, 0.015f};
        case HeadLamps::Tall:
            return {{0.56f * w, 1.06f * w}, {top - 0.13f * scale, top}, 0.05f, {sweep + 0.02f, sweep}, {-0.02f, 0.06f}};
        default:
            return {{0.54f * w, 1.06f * w},
                    {top - 0.095f * scale, top - 0.01f},
                    0.02f,
                    {sweep + 0.025f, sweep + 0.01f},
                    {-0.04f, 0.07f}};
    }
}

Area TailLampArea(const BodyShape& body) {
    const float w = body.halfWidth;
    // Positions along the wall count from the middle of the nose, so Girth() is the middle of the
    // tail. The lower of the two heights keeps the lamp under the wall's top at both places.
    const float top = std::min(body.WallTop(body.Girth()), body.WallTop(body.Girth() - w)) - body.Shoulder() - 0.03f;
    switch (body.design.tailLamps) {
        case TailLamps::Box:
            return {{0.4f * w, 1.0f * w}, {top - 0.15f, top}, 0.015f};
        case TailLamps::Bar:
            return {{0, 1.02f * w}, {top - 0.1f, top}};
        case TailLamps::TwinRound:
            return {{0.42f * w, 0.92f * w}, {top - 0.15f, top - 0.01f}};
        case TailLamps::Upright:
            // The height is 45% of the space above the clearance, but at most 0.32. With the top
            // at 0.75 and a clearance of 0.15 it is 0.27.
            return {
                {0.83f * w, 1.04f * w}, {top - std::min(0.32f, 0.45f * (top - body.design.clearance)), top}, 0.025f};
        default:
            return {{0.42f * w, 1.1f * w}, {top - 0.085f, top}, 0.025f, {-0.03f, 0.01f}, {-0.04f, 0.08f}};
    }
}

void DrawLamps(const BodyShape& body, Sketch& sketch) {
    DrawHeadLamps(body, sketch);
    DrawTailLamps(body, sketch);
}

}  // namespace oncoming
