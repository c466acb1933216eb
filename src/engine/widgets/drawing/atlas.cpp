/*
 * Draws each glyph or rounded box once and keeps its place in a shared texture. A lookup goes
 * through Find, which on a miss makes the picture and has Store pack it in rows from left to
 * right. When no room is left, the texture and all its cells are given up together, and later
 * lookups fill a new one.
 */
#include "engine/widgets/drawing/atlas.h"

namespace oncoming {
namespace {

constexpr int kSide = 1536;
/// Clear pixels round each cell, so that filtering reads nothing of its neighbours.
constexpr int kSpacing = 2;

// Depth is the distance from a pixel's centre to the edge, positive inside, and half a pixel
// either side of the edge gives the soft rim. An outline takes away the same shape moved inwards.
// For reach and radius 4 the side is 10: the corner pixel has depth -0.95 and stays clear, its
// diagonal neighbour has 0.46 and is covered by 0.96.
Coverage RoundedBox(int reach, float radius, float outline) {
    const int side = 2 * reach + 2;
    const float half = static_cast<float>(side) / 2;
    Coverage coverage{Size2(side)};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 beyond = glm::abs(Vec2(x, y) + 0.5f - half) - (half - radius);
            const float depth =
                radius - glm::length(glm::max(beyond, 0.0f)) - std::min(std::max(beyond.x, beyond.y), 0.0f);
            const float covered = Clamp01(depth + 0.5f) - (outline > 0 ? Clamp01(depth + 0.5f - outline) : 0);
            coverage.values.push_back(Pixel::From(kWhite.WithAlpha(covered)).a);
        }
    }
    return coverage;
}

}  // namespace

Atlas& Atlas::Shared() {
    static Atlas atlas;
    return atlas;
}

// The reference holds until a later lookup starts a new texture, which empties the map. For the
// same reason the cell is stored before it is entered.
template <class Make>
const Atlas::Cell& Atlas::Find(const Key& key, Make make) {
    if (const auto found = cells_.find(key); found != cells_.end()) return found->second;
    Cell cell = Store(make());
    return cells_[key] = std::move(cell);
}

const Atlas::Cell& Atlas::Glyph(const Font& font, Font::Glyph glyph, int pixelSize, int shift) {
    return Find({&font, glyph, pixelSize, shift},
                [&] { return font.Rasterize(glyph, pixelSize, static_cast<float>(shift) / kShifts); });
}

const Atlas::Cell& Atlas::DistanceField(const Font& font, Font::Glyph glyph) {
    // The -1 in place of a pixel size keeps these cells apart from plain glyphs.
    return Find({&font, glyph, -1, 0}, [&] { return font.DistanceField(glyph, kDistanceFieldSize); });
}

const Atlas::Cell& Atlas::Box(int reach, int radius, int outline) {
    return Find({nullptr, reach, radius, outline},
                [&] { return RoundedBox(reach, static_cast<float>(radius), static_cast<float>(outline)); });
}

Atlas::Cell Atlas::Store(const Coverage& coverage) {
    const Size2 room = coverage.size + kSpacing;
    if (coverage.values.empty() || std::max(room.x, room.y) > kSide) return {};
    // Starts a new row below the tallest cell of the last one.
    if (cursor_.x + room.x > kSide) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (!texture_ || cursor_.y + room.y > kSide) {
        *this = {};
        // Only the graphics device keeps the pixels.
        texture_ = MakeTexture(Picture(Size2(kSide)), {.readable = false});
    }
    // Half the spacing lies on each side: a picture 10 wide takes 12, from pixel 1 to 10, and the
    // next starts at 13.
    const Size2 corner = cursor_ + kSpacing / 2;
    cursor_.x += room.x;
    shelfHeight_ = std::max(shelfHeight_, room.y);

    Picture patch(coverage.size);
    // White, so that the vertex colour alone sets the hue.
    std::ranges::transform(coverage.values, patch.Pixels().begin(),
                           [](std::uint8_t alpha) { return Pixel{255, 255, 255, alpha}; });
    texture_->Update(patch, corner);
    return {texture_,
            {Vec2(corner) / Vec2(kSide), Vec2(corner + coverage.size) / Vec2(kSide)},
            {coverage.corner, coverage.corner + coverage.size}};
}

}  // namespace oncoming
