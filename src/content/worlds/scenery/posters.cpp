/*
 * Paints all signs and advertisements on one sheet and cuts faces out of it as flat meshes.
 * `CellOf` ties the two halves together: the painting fills the cell of each poster and `FaceOf`
 * takes its uv from that same cell. The outline of a face follows the shape of the sign, so no
 * transparency is needed. The order of `Poster` matters throughout, because cells and
 * advertisements are worked out from its numbers.
 */
#include "content/worlds/scenery/posters.h"

#include "content/worlds/scenery/scenery.h"
#include "engine/render/painter.h"

namespace oncoming {
namespace {

// Three rows of six squares, 128 to a side.
constexpr Vec2 kSheet{768, 384};
constexpr Color kRed = Color::Hex(0xD8281E);
constexpr Color kInk = Color::Hex(0x16181C);
constexpr Color kYellow = Color::Hex(0xFFC61E);

/// On the sheet, with y down: four squares, then the wide ones.
Rect CellOf(Poster poster) {
    const int number = static_cast<int>(poster);
    // A wide poster takes two slots, so 4 goes to slot 4, 5 to slot 6 and 8 to slot 12, the start
    // of the third row. The slots are even, so none is split over two rows. The first four posters
    // must stay the square ones.
    const int slot = number < 4 ? number : (number - 2) * 2;
    const Vec2 corner = Vec2(slot % 6, slot / 6) * 128.0f;
    return {corner, corner + Vec2(number < 4 ? 128 : 256, 128)};
}

/// Clockwise, in shares of the cell from its bottom left.
std::vector<Vec2> OutlineOf(Poster poster) {
    if (poster == Poster::Warning) return {{0.5f, 0.02f}, {0.02f, 0.5f}, {0.5f, 0.98f}, {0.98f, 0.5f}};
    // The small inset keeps the face off the edge of its cell, where filtering could mix in a
    // neighbour's paint.
    if (poster != Poster::SpeedLimit) return {{0.01f, 0.02f}, {0.01f, 0.98f}, {0.99f, 0.98f}, {0.99f, 0.02f}};
    std::vector<Vec2> disc;
    // Twelve corners, from the top and clockwise.
    for (float turn = 0; turn < 360; turn += 30) {
        disc.push_back(0.5f + 0.48f * Vec2(std::sin(turn * kDegToRad), std::cos(turn * kDegToRad)));
    }
    return disc;
}

MeshData FaceOf(Poster poster, Vec3 center, float width) {
    const Rect cell = CellOf(poster);
    MeshData face;
    for (const Vec2 share : OutlineOf(poster)) {
        const auto v = static_cast<std::uint32_t>(face.positions.size());
        // `width` is that of the whole cell and the height follows: a wide poster of 4 m is 2 m
        // high, while the speed limit's disc is 0.96 of its width.
        face.positions.push_back(center + Vec3((share - 0.5f) * cell.Size() * (width / cell.Size().x), 0));
        // Shares count from the bottom, so the base is the cell's lower edge with y turned upward.
        face.uv.push_back((Vec2(cell.min.x, kSheet.y - cell.max.y) + share * cell.Size()) / kSheet);
        // A fan around the first corner, which works because the outlines are convex. Indices
        // start at 0 since `face` is a mesh of its own.
        if (v >= 2) face.indices.insert(face.indices.end(), {0, v - 1, v});
    }
    return face;
}

Ink Fade(std::uint32_t top, std::uint32_t bottom) {
    return Ink::Linear({0, 0}, {60, 128}, {{0, Color::Hex(top)}, {1, Color::Hex(bottom)}});
}

// Coordinates are those of the cell, 128 high and 128 or 256 wide, with y down.
void PaintPoster(Painter& p, Poster poster) {
    switch (poster) {
        case Poster::SpeedLimit:
            p.Wash(kRed).Circle({64, 64}, 46).Fill(kWhite).Text("90", {64, 64}, 42).Fill(kInk);
            break;
        case Poster::Warning:
            p.Wash(kYellow).Path("M64 12 L116 64 L64 116 L12 64 Z").Stroke(kInk, 4);
            p.Path("M60 94 C60 74 76 76 70 62 C66 54 62 56 63 46")
                .Stroke(kInk, 9)
                .Path("M50 50 L64 28 L77 50 Z")
                .Fill(kInk);
            break;
        case Poster::BendLeft:
            p.Wash(kRed).Path("M104 14 H68 L22 64 L68 114 H104 L58 64 Z").Fill(kWhite);
            break;
        case Poster::BendRight:
            p.Wash(kRed).Path("M24 14 H60 L106 64 L60 114 H24 L70 64 Z").Fill(kWhite);
            break;
        case Poster::Directions:
            p.Wash(Color::Hex(0x0E6A48)).Box({9, 9}, {238, 110}, 8).Stroke(kWhite, 3);
            p.Box({88, 22}, {80, 40}, 7).Fill(kYellow).Text("A7", {128, 42}, 25).Fill(kInk);
            p.Path("M48 104 V52 M30 68 L48 48 L66 68 M208 104 V52 M190 68 L208 48 L226 68").Stroke(kWhite, 9);
            p.Text("24", {128, 90}, 26).Fill(kWhite);
            break;
        case Poster::Tyres:
            // A stroke of 26 on a radius of 36 gives a ring from 23 to 49, with a gap around the
            // hub of 14.
            p.Wash(Fade(0xFFD23A, 0xF08A14)).Circle({46, 64}, 36).Stroke(kInk, 26).Circle({46, 64}, 14).Fill(kInk);
            p.Text("GRIPPO", {174, 54}, 27).Fill(kInk).Path("M104 82 H246 L238 96 H96 Z").Fill(kRed);
            break;
        case Poster::Drink:
            p.Wash(Fade(0xF0384C, 0x90104C)).Path("M0 100 C70 60 150 140 256 84 V128 H0 Z").Fill(kWhite);
            p.Path("M34 14 h14 v20 q12 10 12 26 v52 h-38 v-52 q0 -16 12 -26 z").FillAndStroke(kInk, kWhite, 3);
            p.Text("ZESTA", {160, 50}, 38).Fill(kWhite);
            break;
        case Poster::Radio:
            p.Wash(Fade(0x2C1C78, 0x0CA8D8)).Text("104.7 FM", {128, 42}, 34).Fill(kWhite);
            // The sine of the square jumps about but is the same on every run; the bars come out 2
            // to 38 high.
            for (float x = 20; x < 240; x += 12) p.MoveTo({x, 116}).LineTo({x, 96 - 18 * std::sin(x * x)});
            p.Stroke(Color::Hex(0xFF5CC0), 7);
            break;
        case Poster::Fuel:
            p.Wash(Fade(0xFFFFFF, 0xE4E0D8)).Box({0, 100}, {256, 28}).Fill(kRed);
            p.Path("M42 14 C50 36 68 48 68 66 C68 96 16 96 16 66 C16 48 34 36 42 14 Z").Fill(kRed);
            p.Text("OKTAN", {162, 56}, 34).Fill(kInk);
            break;
    }
}

}  // namespace

// Counts on the four advertisements standing together from `Tyres` on: 5 gives `Drink`. The number
// must not be negative, as the remainder would be too.
Poster Advertisement(int number) { return static_cast<Poster>(static_cast<int>(Poster::Tyres) + number % 4); }

MaterialPtr MakePosterMaterial(float glow) {
    // Half as many pixels again as units, so the lettering is sharper while the cells keep their
    // coordinates.
    Painter painter(Size2(kSheet * 1.5f), kSheet);
    // `Fuel` has to remain the last poster, or later ones are not painted.
    for (int i = 0; i <= static_cast<int>(Poster::Fuel); ++i) {
        const Rect cell = CellOf(static_cast<Poster>(i));
        // Clipping keeps washes and wide strokes inside the cell, and the restore brings the
        // origin back for the next one.
        PaintPoster(painter.Save().Translate(cell.min).Box({}, cell.Size()).Clip(), static_cast<Poster>(i));
        painter.Restore();
    }
    MaterialPtr material = Material::Matte(kWhite, MakeTexture(painter.ToPicture(), kSceneryTexture));
    material->EnableKeyword("_GLOW_MAP");
    // The picture is its own glow map, so light parts shine in their own colours and dark ones
    // hardly at all.
    material->SetTexture("_GlowMap", material->MainTexture());
    material->SetFloat("_Emission", glow);
    return material;
}

void AddPoster(MeshBuilder& faces, Poster poster, Vec3 center, float width) {
    faces.Add(FaceOf(poster, center, width));
}

// Has the same outline as the face, so it covers the face exactly from behind.
MeshData PosterBack(Poster poster, Vec3 center, float width) {
    MeshData back = FaceOf(poster, center, width);
    back.Flip();
    return back;
}

}  // namespace oncoming
