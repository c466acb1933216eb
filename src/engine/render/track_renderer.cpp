/*
 * Keeps the pieces in a queue, oldest first, and turns them into one mesh on the first submit
 * after a change, however many were added in between.
 */
#include "engine/render/track_renderer.h"

namespace oncoming {
namespace {

/// The share of the capacity over which the oldest pieces fade.
constexpr float kFadingShare = 0.25f;

}  // namespace

void TrackRenderer::AddPiece(const TrackEdge& from, const TrackEdge& to) {
    pieces_.emplace_back(from, to);
    while (pieces_.size() > capacity) pieces_.pop_front();
    changed_ = true;
}

void TrackRenderer::Clear() {
    pieces_.clear();
    changed_ = true;
}

void TrackRenderer::Submit(const View& view, DrawList& list) {
    if (std::exchange(changed_, false)) Rebuild();
    // The edges are already in world space, so the matrix is the identity.
    SubmitMesh(mesh_, Mat4(1), view, list);
}

void TrackRenderer::Rebuild() {
    MeshData data;
    // With a capacity of 512, the fade spans 128 pieces: in a full queue the oldest gets 1/128 and
    // the 128th is the first at full strength. Up to 385 pieces, none fades.
    float piecesToLive = static_cast<float>(capacity) - static_cast<float>(pieces_.size());
    for (const auto& [from, to] : pieces_) {
        const float fade = Clamp01(++piecesToLive / (static_cast<float>(capacity) * kFadingShare));
        const Color start = kWhite.WithAlpha(from.opacity * fade);
        const Color end = kWhite.WithAlpha(to.opacity * fade);
        const auto v = static_cast<std::uint32_t>(data.positions.size());
        data.positions.insert(data.positions.end(), {from.left, to.left, to.right, from.right});
        data.uv.insert(data.uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        data.colors.insert(data.colors.end(), {start, end, end, start});
        data.indices.insert(data.indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
    mesh_.Set(std::move(data));
}

}  // namespace oncoming
