/*
 * Paints eight kinds of plant side by side on one sheet and builds upright cards that each show
 * one cell of it. `PaintPlants` drives a `Gardener`, which moves the origin to a plant's foot and
 * composes trunks, crowns and blades from random strokes. `AddPlant` later looks up the same cell
 * through `CellOf`, so the painting and the cards share one layout. Cards are appended to a mesh
 * of the caller's, and many plants can thus share one mesh and material.
 */
#include "content/worlds/scenery/plants.h"

#include "content/worlds/scenery/scenery.h"
#include "engine/base/random.h"
#include "engine/render/painter.h"

namespace oncoming {
namespace {

constexpr Vec2 kSheet{1024, 512};
constexpr Color kBark = Color::Hex(0x5A4634);

/// On the sheet, with y down.
Rect CellOf(Plant plant) {
    // In the order of `Plant`, which is the index; a new plant needs a cell at the same place in
    // the list.
    constexpr Rect kCells[] = {{{0, 0}, {352, 384}},     {{352, 0}, {608, 384}},  {{608, 0}, {864, 384}},
                               {{880, 0}, {1008, 384}},  {{16, 392}, {224, 508}}, {{272, 392}, {480, 508}},
                               {{528, 392}, {736, 508}}, {{784, 392}, {992, 508}}};
    return kCells[static_cast<int>(plant)];
}

struct Leaves {
    Color shade;
    Color light;
    float size;  ///< In pixels.
};

/// Paints with the origin at a plant's foot, so that up is negative.
class Gardener {
public:
    Painter painter{Size2(kSheet)};

    // Puts the origin at the middle of the cell's lower edge. Nothing is clipped here, so what
    // `paint` draws has to fit the cell or it lands on a neighbour.
    void In(Plant plant, const std::function<void()>& paint) {
        const Rect cell = CellOf(plant);
        painter.Save().Translate({cell.Center().x, cell.max.y});
        paint();
        painter.Restore();
    }

    void Trunk(float height, float width) {
        painter.Polygon({{-width, 0}, {-width * 0.6f, -20}, {0, -height}, {width * 0.6f, -20}, {width, 0}});
        // The bark darkens up to half the height and stays dark above, where the crown shades it.
        painter.Fill(Ink::Linear({0, 0}, {0, -height * 0.5f}, {{0, kBark}, {1, Shaded(kBark, 0.45f)}}));
    }

    /// Clumps of leaves within an oval, the upper ones lighter; boughs lead to them from `fork`.
    void Crown(Vec2 center, Vec2 radii, int clumps, float clumpRadius, const Leaves& leaves, Vec2 fork) {
        // Kept in a list because the boughs and the clumps both need the same spots.
        std::vector<Vec2> spots;
        for (int i = 0; i < clumps; ++i) {
            // From the rim inward, so that the nearest are painted last.
            const float turn = static_cast<float>(i) * 2.4f + random_.Value();
            // With 46 clumps this falls from 1 to about 0.15. The square root spreads them evenly
            // over the area instead of crowding the middle.
            const float reach = std::sqrt(1 - static_cast<float>(i) / static_cast<float>(clumps));
            spots.push_back(Vec2(std::cos(turn), std::sin(turn)) * reach * random_.Range(0.8f, 1.0f));
        }
        for (const Vec2 spot : spots) {
            painter.MoveTo(fork).CurveTo({spot.x * radii.x * 0.2f, center.y}, center + spot * radii);
            painter.Stroke(Shaded(kBark, 0.55f), clumpRadius / 12);
        }
        // A dark oval over the boughs, so that gaps between the clumps look like deep shade and
        // not like sky.
        painter.Ellipse(center, radii * 0.72f).Fill(Shaded(leaves.shade, 0.8f));
        for (const Vec2 spot : spots) {
            // Since y points down, a clump at the top (-1) gets a brightness near 0.76 and one at
            // the bottom near 0.24.
            Clump(center + spot * radii, Vec2(1, 0.72f) * clumpRadius * random_.Range(0.7f, 1.1f), leaves,
                  0.5f - spot.y * 0.26f + random_.Range(-0.1f, 0.1f));
        }
    }

    void Conifer(float height, float halfWidth, const Leaves& needles) {
        // Sixteen tiers from the lowest up, so that each overlaps the one below it.
        for (float up = 0.16f; up < 0.97f; up += 0.052f) {
            // The full half width at the lowest tier, about a tenth of it at the highest.
            const float reach = halfWidth * (1.02f - up) / 0.86f;
            // The outer boughs come first and the middle one last, as it points at the viewer and
            // must cover the others.
            for (const float side : {-1.0f, 1.0f, -0.5f, 0.5f, 0.0f}) {
                const Vec2 root(0, -height * up - 14);
                // Tips hang below their roots by about a quarter of the reach. In this method
                // `size` is the length of a needle.
                const Vec2 tip = root + Vec2(side * random_.Range(0.78f, 1.0f), 0.26f) * reach + Vec2(0, 6);
                for (int i = 0; i < 46; ++i) {
                    const float out = random_.Value();
                    const Vec2 from = Lerp(root, tip, out) + Vec2(0, random_.Range(-3.0f, 3.0f));
                    painter.MoveTo(from).LineTo(from +
                                                Vec2(side * 0.6f + random_.Range(-0.6f, 0.6f), 1) * needles.size);
                    painter.Stroke(Lerp(needles.shade, needles.light, out * random_.Range(0.3f, 0.8f) + up * 0.3f),
                                   2.6f);
                }
            }
        }
    }

    void Spire(float height, float halfWidth, const Leaves& leaves) {
        for (float up = 0.08f; up < 0.97f; up += 0.016f) {
            // Widest about a third of the way up, where the power of `up` is 0.5, and narrowing to
            // both ends.
            const float reach = halfWidth * std::sin(kPi * std::pow(up, 0.62f));
            Clump({random_.Range(-0.45f, 0.45f) * reach, -height * up}, {reach * 0.62f + 2, 17}, leaves,
                  0.3f + up * 0.3f);
        }
    }

    void Blades(int count, Vec2 reach, const Leaves& blades) {
        for (int i = 0; i < count; ++i) {
            const float across = random_.Range(-1.0f, 1.0f);
            const Vec2 foot(across * reach.x * 0.65f, 0);
            // Blades at the sides are up to 40% shorter, which rounds the tuft.
            const float height = reach.y * random_.Range(0.4f, 1.0f) * (1 - 0.4f * across * across);
            // Feet keep within 0.65 of the reach and tips lean at most 0.34 further, so the tuft
            // stays inside `reach.x`.
            const Vec2 tip(foot.x + (across + random_.Range(-1.0f, 1.0f)) * reach.x * 0.17f, -height);
            painter.MoveTo(foot).CurveTo({foot.x, -height * 0.7f}, tip);
            // The way back ends `size` pixels beside the foot, which gives the blade its width.
            painter.CurveTo({foot.x + blades.size, -height * 0.6f}, foot + Vec2(blades.size, 0));
            painter.Fill(
                Ink::Linear(foot, tip, {{0, blades.shade}, {1, Shaded(blades.light, random_.Range(0.8f, 1.1f))}}));
        }
    }

    void Clump(Vec2 center, Vec2 radii, const Leaves& leaves, float brightness, float density = 0.9f) {
        // The count follows area over leaf size squared, so finer leaves cover as densely. An oak
        // clump with radii 37 and 26.6 and leaves of 4 gets 144.
        const int count = RoundToInt(density * radii.x * radii.y * 2.6f / (leaves.size * leaves.size));
        for (int i = 0; i < count; ++i) {
            // The square root again keeps the spread even over the oval.
            const Vec2 spot = Heading() * std::sqrt(random_.Value());
            const Vec2 at = center + spot * radii;
            const Vec2 length = Heading() * leaves.size * 1.3f;
            // At right angles to the length, which makes each leaf a slim diamond.
            const Vec2 width = Vec2(length.y, -length.x) * 0.62f;
            painter.Polygon({at - length, at + width, at + length, at - width});
            painter.Fill(Lerp(leaves.shade, leaves.light, brightness - spot.y * 0.36f + random_.Range(-0.13f, 0.13f)));
        }
    }

private:
    Vec2 Heading() {
        const float turn = random_.Range(0.0f, 2 * kPi);
        return {std::cos(turn), std::sin(turn)};
    }

    // A fixed seed, and one stream for the whole sheet: an extra draw in one plant changes all
    // that are painted after it.
    RandomSource random_{11};
};

Picture PaintPlants() {
    constexpr Leaves kOak{Color::Hex(0x1E3418), Color::Hex(0x94AE48), 4};
    constexpr Leaves kPoplar{Color::Hex(0x2A421C), Color::Hex(0xB4BE52), 3.6f};
    constexpr Leaves kDark{Color::Hex(0x162C1C), Color::Hex(0x62884A), 3.2f};
    Gardener gardener;
    gardener.In(Plant::Oak, [&] {
        gardener.Trunk(230, 15);
        gardener.Crown({0, -222}, {132, 124}, 46, 37, kOak, {0, -80});
    });
    gardener.In(Plant::Poplar, [&] {
        gardener.Trunk(260, 10);
        gardener.Crown({0, -212}, {90, 142}, 46, 29, kPoplar, {0, -60});
    });
    gardener.In(Plant::Pine, [&] {
        gardener.Trunk(376, 8);
        gardener.Conifer(366, 116, {kDark.shade, kDark.light, 9});
    });
    gardener.In(Plant::Cypress, [&] {
        gardener.Trunk(100, 6);
        gardener.Spire(370, 46, kDark);
    });
    gardener.In(Plant::Bush, [&] { gardener.Crown({0, -42}, {76, 48}, 24, 23, kOak, {}); });
    gardener.In(Plant::Blossom, [&] {
        // A dark bush first, then a thin scatter of petals at a third of the usual density, so
        // that green shows through.
        gardener.Crown({0, -42}, {76, 48}, 24, 23, kDark, {});
        gardener.Clump({0, -56}, {84, 48}, {Color::Hex(0xB02C78), Color::Hex(0xFF9CCC), 3.4f}, 0.6f, 0.3f);
    });
    gardener.In(Plant::Grass,
                [&] { gardener.Blades(150, {98, 112}, {Color::Hex(0x56642A), Color::Hex(0xC8C474), 4}); });
    gardener.In(Plant::Sagebrush, [&] {
        // Dry stalks first, so that the crown covers their upper parts.
        gardener.Blades(50, {98, 108}, {Color::Hex(0x4A3826), Color::Hex(0xB09868), 3});
        gardener.Crown({0, -46}, {68, 38}, 15, 20, {Color::Hex(0x4C4C2C), Color::Hex(0xB4B078), 2.6f}, {});
    });
    return gardener.painter.ToPicture();
}

}  // namespace

MaterialPtr MakePlantMaterial() {
    auto material = std::make_shared<Material>("foliage");
    material->SetMainTexture(MakeTexture(PaintPlants(), kSceneryTexture));
    material->twoSided = true;
    material->shapesShadow = true;
    return material;
}

// `height` is that of the whole cell, and the width follows from its shape: an oak of 8 m gets a
// card 7.33 m wide.
void AddPlant(MeshData& cards, Plant plant, Vec3 foot, float height, Color tint) {
    const Rect cell = CellOf(plant);
    // The sheet has y down and uv has y up, so the cell's lower edge becomes `min.y`: 0.25 for the
    // oak. The mirroring below counts on two triangles per card, so it alternates only in a mesh
    // that holds nothing but cards.
    Rect uv{Vec2(cell.min.x, kSheet.y - cell.max.y) / kSheet, Vec2(cell.max.x, kSheet.y - cell.min.y) / kSheet};
    // Every other one is mirrored.
    if (cards.TriangleCount() % 4 == 0) std::swap(uv.min.x, uv.max.x);
    AddCard(cards, foot, cell.Size() * (height / cell.Size().y), tint, uv);
}

void AddCard(MeshData& cards, Vec3 foot, Vec2 size, Color color, Rect uv) {
    // Must be read before the corners are added, as the indices count from here.
    const auto v = static_cast<std::uint32_t>(cards.positions.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        // The foot is the middle of the lower edge.
        const Vec2 offset = (corner - Vec2(0.5f, 0)) * size;
        cards.positions.push_back(foot + Vec3(offset, 0));
        cards.uv.push_back(uv.min + uv.Size() * corner);
        // The sideways distance from the foot. Subtracting it from the position gives the upright
        // axis about which a shader can turn the card.
        cards.uv2.emplace_back(offset.x, 0);
        cards.colors.push_back(color);
    }
    cards.indices.insert(cards.indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
}

}  // namespace oncoming
