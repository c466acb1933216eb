// Grilles and bumpers.
#include "content/cars/model/body_kit.h"
#include "content/cars/model/body_shell.h"
#include "engine/render/mesh_builder.h"

namespace oncoming {
namespace {

using namespace Finishes;

constexpr Finish kPlate{Coat::Trim, Color::Hex(0xE6E6DE), 0.5f};
constexpr Finish kPlateBand{Coat::Trim, Color::Hex(0x1C3C8C), 0.5f};
constexpr Finish kRacingRed{Coat::Trim, Color::Hex(0xC81818), 0.7f};
constexpr Finish kFogLamp{Coat::Trim, Color::Hex(0xF4F0D8), 0.95f};
/// A plate has its band and figures on every body at least this fine: the coarse one that the chase camera sees at the
/// lowest quality, and the traffic's near one. Only a body that is never seen nearer than their size passes without.
constexpr float kPlateFiguresFrom = 0.3f;

// The flare moves the two sides by equal and opposite amounts, so the area stays symmetrical about
// the car's middle.
Area Centred(float halfWidth, Vec2 up, float corner = 0, float flare = 0) {
    return {{-halfWidth, halfWidth}, up, corner, {}, {-flare, flare}};
}

/// One end of the car, and the band of it that the bumper covers.
struct End {
    const BodyShape& body;
    const Skin& skin;
    Sketch& sketch;
    float reach;
    float floor;
    float ceiling;

    // Turns shares of the bumper's height into heights. With a floor of 0.15 and a ceiling of
    // 0.55, shares 0.58 and 0.86 give 0.382 and 0.494. Shares outside 0 to 1 are allowed: the rear
    // diffuser starts at -0.02, just below the floor.
    [[nodiscard]] Vec2 Band(float from, float to) const {
        return {Lerp(floor, ceiling, from), Lerp(floor, ceiling, to)};
    }

    /// A bar that wraps round to the wheel arches.
    void Bar(const Finish& finish, Vec2 up, float lift, float bevel, float share = 1) const {
        // The bevel and one more centimetre come off the half width, so a reach of 1.3 with a
        // bevel of 0.025 gives 1.265.
        sketch.Add(finish, Slab(skin, Centred(reach * share - bevel - 0.01f, up), lift, bevel, body.cell * 1.2f));
    }

    /// A dark opening with slats across it.
    void Vent(const Area& area, float lift, int slats, bool paired) const {
        // A vent in the middle of the car must go in unpaired, or it would be added twice; one at
        // a corner is paired so that the other side has it too.
        const auto add = [&](const Finish& finish, MeshData mesh) {
            paired ? sketch.AddPair(finish, std::move(mesh)) : sketch.Add(finish, std::move(mesh));
        };
        add(kShadow, Decal(skin, area, lift + 0.006f / body.fineness, body.cell));
        for (int i = 1; i <= slats && body.IsDetailed(); ++i) {
            // Slats divide the height evenly: two of them lie at 1/3 and 2/3, each 8% of the
            // height thick. With none, or on a coarse body, only the dark opening remains.
            const float at = static_cast<float>(i) / (slats + 1);
            add(kPlastic, Decal(skin, area.Part({0.04f, 0.96f}, {at - 0.04f, at + 0.04f}), lift + 0.011f, body.cell));
        }
    }

    void NumberPlate(float height, float lift) const {
        // Shrinking the upward part of the normal stands the plate nearer to upright than the skin
        // behind it. A normal of (0, 0.6, 0.8) leans by about 37 degrees, and the plate by about
        // 13.
        const Vec3 normal = Normalized(skin.Normal({0, height}) * Vec3(1, 0.3f, 1));
        // The plate's own z axis points into the car, so its front is at z = 0 and the band and
        // figures, at -0.002, lie just in front of that.
        const Mat4 place = Compose(skin.Above({0, height}, lift + 0.016f), LookRotation(-normal));
        sketch.Add(kPlate, MeshBuilder().Place(place).Box({0, 0, 0.01f}, {0.44f, 0.1f, 0.02f}).Take());
        if (body.fineness < kPlateFiguresFrom) return;
        sketch.Add(kPlateBand, MeshBuilder().Place(place).Panel({-0.2f, 0, -0.002f}, {0.04f, 0.1f}).Take());
        // Seven-segment figures, different for each model: bits 0 to 2 are level strokes and 3 to 6 upright ones.
        constexpr std::array kFigures{0x7D, 0x37, 0x57, 0x5A, 0x4F, 0x6F, 0x51, 0x7F, 0x5F, 0x7B};
        MeshBuilder strokes;
        strokes.Place(place);
        // The number depends only on length and wheelbase, so a model keeps it from one drawing to
        // the next. Digits are taken from the lowest upwards: 4.2 by 2.6 gives 864755, placed as
        // 5, 5, 7, 4, 6, 8 along the x axis. A shorter number is filled up with zeros.
        for (int i = 0, number = RoundToInt(body.design.size.z * body.design.wheelbase * 79190); i < 6;
             ++i, number /= 10) {
            // The extra 0.025 from the fourth figure on splits them into two groups of three.
            const Vec3 centre{-0.135f + 0.055f * i + (i > 2 ? 0.025f : 0), 0, -0.002f};
            for (int bit = 0; bit < 7; ++bit) {
                if (!(kFigures[number % 10] >> bit & 1)) continue;
                // Bits 0, 1 and 2 go from top to bottom. Among the upright strokes odd bits lie
                // towards -x and even ones towards +x, with 3 and 4 in the upper half and 5 and 6
                // in the lower.
                const Vec3 offset = bit < 3 ? Vec3(0, 0.028f * (1 - bit), 0)
                                            : Vec3(bit % 2 ? -0.014f : 0.014f, bit < 5 ? 0.014f : -0.014f, 0);
                strokes.Panel(centre + offset, bit < 3 ? Vec2(0.037f, 0.009f) : Vec2(0.009f, 0.036f));
            }
        }
        sketch.Add(kShadow, strokes.Take());
    }

    /// The bar of an older car; a modern one has none. Gives how far it stands out.
    [[nodiscard]] float StockBumper() const {
        if (body.design.era == Era::Modern) return 0;
        const bool bright = body.design.era == Era::Chrome;
        Bar(bright ? kChrome : kPlastic, Band(bright ? 0.58f : 0.52f, 0.86f), 0.05f, 0.025f, bright ? 0.92f : 1);
        // This has to equal the lift given to Bar above, because callers use it to set the number
        // plate in front of the bar.
        return 0.05f;
    }
};

// Also the ceiling of the front bumper, so moving it shifts every part placed by End::Band there.
// Pod lamps sit on the wings and leave the nose free, so the line may lie above the lower edge of
// their nominal area; otherwise it stays at least 0.03 below the lamps.
float GrilleBottom(const BodyShape& body) {
    const float lamps = HeadLampArea(body).up.x;
    if (body.design.headLamps == HeadLamps::Pod) return lamps + 0.06f;
    return std::min(lamps - 0.03f, body.design.clearance + 0.48f);
}

Area GrilleArea(const BodyShape& body) {
    const Area lamps = HeadLampArea(body);
    // Leaves 0.07 between the lamp's inner edge and the widest line that the styles start from.
    const float between = lamps.across.x - 0.07f;
    // Halfway between the clearance and the lamps' lower edge: 0.15 and 0.62 give 0.385. Grilles
    // that start here reach down into the bumper's band, which is why DrawFrontBumper treats them
    // apart.
    const float low = Lerp(body.design.clearance, lamps.up.x, 0.5f);
    switch (body.design.grille) {
        case Grille::Shield:
            return Centred(0.72f * between, {GrilleBottom(body) - 0.04f, lamps.up.y + 0.005f}, 0.04f, 0.05f);
        case Grille::Maw:
            return Centred(0.8f * between, {low, lamps.up.y - 0.01f}, 0.06f, 0.07f);
        case Grille::Mouth:
            return Centred(0.92f * between, {low - 0.02f, low + 0.12f}, 0.07f);
        default:
            return Centred(between + 0.02f, {GrilleBottom(body) + 0.03f, lamps.up.y}, 0.015f);
    }
}

// Shared by DrawExhaust and ExhaustTips, so that the drawn pipes and the reported tips stay
// together.
Vec2 ExhaustPlace(const BodyShape& body) { return {0.58f * body.halfWidth, body.design.clearance + 0.07f}; }

void DrawExhaust(const BodyShape& body, float offset, float radius, float lift, Sketch& sketch) {
    // The tip stands 0.05 behind the bumper's surface, and the pipe runs 0.2 forward from it into
    // the body. A dark disc of 0.8 of the radius, set just behind the tip, makes the end look
    // hollow.
    const Vec3 tip = body.rear(ExhaustPlace(body) + Vec2(offset, 0)) - kForward * (lift + 0.05f);
    const int sides = body.Count(7) + 3;
    sketch.AddPair(kChrome, MeshBuilder().Cylinder(tip + kForward * 0.2f, tip, radius, radius, sides).Take());
    sketch.AddPair(kShadow,
                   MeshBuilder().Cylinder(tip, tip - kForward * 0.002f, radius * 0.8f, radius * 0.8f, sides).Take());
}

}  // namespace

void DrawGrille(const BodyShape& body, int pack, Sketch& sketch) {
    const Area area = GrilleArea(body);
    const Grille style = body.design.grille;
    const bool bright = body.design.era == Era::Chrome || style == Grille::Shield || style == Grille::Slots;
    // The pack decides before the body's own style: 1 has a red frame, 2 a chrome one, and
    // otherwise only a bright style gets chrome.
    const Finish& frame = pack == 1 ? kRacingRed : pack == 2 || bright ? kChrome : kGlossBlack;
    // It stands proud of the tallest bumper, which may reach up behind it.
    const float lift = style == Grille::Maw || style == Grille::Mouth ? 0.024f : 0.01f;
    // Frame, dark opening, bars and badge are stacked at growing lifts. Keep that order when
    // changing one, or a part vanishes behind the one before it.
    sketch.Add(frame, Slab(body.front, area.Grown(0.012f), lift, 0.006f, body.cell));
    sketch.Add(kShadow, Decal(body.front, area, lift + 0.004f / body.fineness, body.cell));

    const auto bars = [&](const Finish& finish, int count, float width, bool upright) {
        if (!body.IsDetailed()) count = std::min(count, 3);
        // Area::Part takes fractions, so the width in metres is divided by the size it runs along.
        // A bar of 0.012 in a grille 0.2 high covers 0.06 of it, or 0.03 to each side of its
        // centre.
        const float half = width / 2 / (upright ? area.Size().x : area.Size().y);
        for (int i = 1; i <= count; ++i) {
            const Vec2 bar = Vec2(-half, half) + static_cast<float>(i) / (count + 1);
            const Area part = upright ? area.Part(bar, {0.04f, 0.96f}) : area.Part({0.02f, 0.98f}, bar);
            sketch.Add(finish, Decal(body.front, part, lift + 0.009f / body.fineness, body.cell * 1.5f));
        }
    };
    // One row for each 0.04 of height, but never fewer than two: 0.2 gives five, and 0.05 still
    // gives two.
    const int rows = std::max(RoundToInt(area.Size().y / 0.04f), 2);
    if (pack == 1) {
        // Level and upright bars cross to form a mesh. A coarse body has three of each, through
        // the limit in bars.
        bars(kSteel, rows + 1, 0.005f, false);
        bars(kSteel, 22, 0.005f, true);
    } else if (pack == 2) {
        bars(kChrome, 13, 0.022f, true);
    } else if (style == Grille::Slots) {
        bars(kChrome, 5, 0.055f, true);
    } else {
        bars(bright ? kChrome : kCarbon, rows, 0.012f, false);
    }
    if (pack == 0 && body.IsDetailed() && style != Grille::Slots) {
        const Area badge{{-0.03f, 0.03f}, Vec2(-0.03f, 0.03f) + area.At(Vec2(0.5f)).y, 0.01f, {}, {0.025f, -0.025f}};
        sketch.Add(kChrome, Slab(body.front, badge, lift + 0.016f, 0.004f, 1));
    }
}

void DrawFrontBumper(const BodyShape& body, int pack, Sketch& sketch) {
    // The band runs from the ground clearance up to the grille's lower line.
    const End end{body, body.front, sketch, body.FrontReach(), body.design.clearance, GrilleBottom(body)};
    const float w = body.halfWidth;
    const Grille grille = body.design.grille;
    const bool lowGrille = grille == Grille::Maw || grille == Grille::Mouth;
    if (pack == 0) {
        // StockBumper draws as well as measures, so this choice also leaves the bar out where a
        // low grille takes its place.
        const float lift = lowGrille ? 0 : end.StockBumper();
        end.Bar(kPlastic, end.Band(0, 0.06f), 0.012f, 0.008f);
        end.Vent(Centred(0.46f * w, end.Band(0.14f, lowGrille ? 0.28f : 0.42f), 0.025f, -0.04f), 0, 1, false);
        if (body.design.era == Era::Modern) {
            end.Vent({{0.64f * w, 0.96f * w}, end.Band(0.18f, 0.48f), 0.025f, {0, 0.06f}, {0.04f, 0}}, 0, 2, true);
        } else {
            sketch.AddPair(kFogLamp, Slab(body.front, {{0.62f * w, 0.8f * w}, end.Band(0.2f, 0.38f), 0.02f}, 0.012f,
                                          0.005f, body.cell));
        }
        // With a low grille the plate hangs in front of it, and 0.03 clears the grille's own lift
        // of 0.024. Otherwise it follows the stock bar, if there is one.
        return end.NumberPlate(end.Band(0, lowGrille ? 0.36f : 0.69f).y, lowGrille ? 0.03f : lift);
    }

    const bool race = pack == 2;
    end.Bar(kPaint, end.Band(0.02f, 0.8f), 0.018f, 0.03f);
    // The vents start at 0.018, the lift of the painted bar, so that they lie on its surface and
    // not behind it.
    end.Vent(Centred((race ? 0.54f : 0.4f) * w,
                     end.Band(0.12f, lowGrille ? 0.3f
                                     : race    ? 0.7f
                                               : 0.5f),
                     0.03f, race ? -0.08f : 0.06f),
             0.018f, race ? 0 : 2, false);
    const Area corner{
        {0.62f * w, 0.98f * w}, end.Band(0.14f, race ? 0.7f : 0.56f), 0.03f, {}, {race ? -0.05f : 0.05f, 0}};
    end.Vent(corner, 0.018f, race ? 3 : 0, true);
    if (race) {
        end.Bar(kCarbon, {end.floor, end.floor + 0.018f}, 0.11f, 0.004f);
        for (const float at : {0.35f, 0.6f}) {
            // The outer end stops 0.03 short of the bumper's reach on bodies where 1.25 half
            // widths would run past it.
            const Area canard{
                {1.02f * w, std::min(1.25f * w, end.reach - 0.03f)}, end.Band(at, at + 0.025f), 0, {0.05f, 0.05f}};
            sketch.AddPair(kCarbon, Slab(body.front, canard, 0.07f, 0.004f, body.cell));
        }
    } else {
        end.Bar(kGlossBlack, {end.floor - 0.015f, end.floor + 0.012f}, 0.05f, 0.01f);
        // The lamp sits in the middle of the corner opening, and its lift of 0.032 puts it over
        // the opening's 0.024 at a fineness of 1.
        sketch.AddPair(kFogLamp, Decal(body.front, Area::Circle(corner.At({0.5f, 0.5f}), 0.04f), 0.032f, body.cell));
        end.NumberPlate(end.Band(0, lowGrille ? 0.36f : 0.68f).y, 0.03f);
    }
}

void DrawRearBumper(const BodyShape& body, int pack, Sketch& sketch) {
    const Area lamps = TailLampArea(body);
    const float ceiling = std::min(lamps.up.x - 0.05f, body.design.clearance + 0.4f);
    const End end{body, body.rear, sketch, body.RearReach(), body.design.clearance, ceiling};
    const float w = body.halfWidth;
    // The lift of both kits. The stock branch replaces it, and the exhausts and the plate below
    // depend on the final value.
    float lift = 0.03f;
    if (pack == 0) {
        // A modern body gets 0 and no bar here; the painted bar that follows then sets the lift to
        // its own 0.018.
        lift = end.StockBumper();
        if (body.design.era == Era::Modern) {
            end.Bar(kPaint, end.Band(0.5f, 0.88f), 0.018f, 0.035f);
            sketch.Add(kPlastic,
                       Slab(body.rear, Centred(0.86f * w, end.Band(0, 0.34f), 0, -0.1f), 0.012f, 0.008f, body.cell));
            lift = 0.018f;
        }
        DrawExhaust(body, 0, body.design.cylinders > 4 ? 0.04f : 0.028f, 0, sketch);
    } else {
        const bool race = pack == 2;
        end.Bar(kPaint, end.Band(0.02f, 0.88f), lift, 0.035f);
        const Area diffuser = Centred(0.84f * w, end.Band(-0.02f, race ? 0.5f : 0.34f), 0, -0.12f);
        sketch.Add(race ? kCarbon : kGlossBlack, Slab(body.rear, diffuser, lift + 0.01f, 0.006f, body.cell));
        // Fins are placed by shares of the half width and paired, so the race kit has six and the
        // other kit two.
        for (const float at : race ? std::vector{0.07f, 0.22f, 0.37f} : std::vector{0.15f}) {
            const Area fin{{at * w, at * w + 0.01f}, {end.floor - 0.03f, end.Band(0, race ? 0.42f : 0.28f).y}};
            sketch.AddPair(kCarbon, Slab(body.rear, fin, lift + (race ? 0.1f : 0.05f), 0.003f, 1));
        }
        if (race) end.Vent({{0.9f * w, 1.04f * w}, end.Band(0.2f, 0.8f), 0.02f}, lift, 3, true);
        // DrawExhaust adds a pipe on each side, so one offset makes two pipes and two offsets make
        // four. At 0.045 either way, pipes of radius 0.038 stay 0.014 apart.
        for (const float offset : race ? std::vector{0.0f} : std::vector{-0.045f, 0.045f}) {
            DrawExhaust(body, offset, race ? 0.06f : 0.038f, lift, sketch);
        }
    }
    // The plate is 0.44 wide, so lamps starting beyond 0.3 leave at least 0.08 on each side. Bar
    // lamps start at the middle and so send the plate down to the bumper, as does a modern body.
    const bool betweenLamps = lamps.across.x > 0.3f && body.design.era != Era::Modern;
    end.NumberPlate(betweenLamps ? lamps.At({0, 0.4f}).y : end.Band(0, 0.7f).y, betweenLamps ? 0 : lift);
}

std::vector<Vec3> ExhaustTips(const BodyShape& body) {
    // One point for each side, whatever the pack. The 0.08 matches DrawExhaust at the kits' lift
    // of 0.03, and with twin pipes the point lies between the two.
    const Vec3 tip = body.rear(ExhaustPlace(body)) - kForward * 0.08f;
    return {tip, tip * Vec3(-1, 1, 1)};
}

}  // namespace oncoming
