// Draws tracks left on the ground, such as skid marks. The oldest fade away to make room.
#pragma once

#include <deque>

#include "engine/render/renderer.h"

namespace oncoming {

/// A cut across a track, in the world.
struct TrackEdge {
    Vec3 left;
    Vec3 right;
    float opacity = 1;
};

class TrackRenderer : public Renderer {
public:
    TrackRenderer() { material = Material::Unlit(kBlack, nullptr, Blend::Decal); }

    /// How many pieces are kept.
    std::size_t capacity = 512;

    /// The texture's u runs from left to right.
    void AddPiece(const TrackEdge& from, const TrackEdge& to);
    void Clear();
    [[nodiscard]] int PieceCount() const { return static_cast<int>(pieces_.size()); }

protected:
    void Submit(const View& view, DrawList& list) override;

private:
    void Rebuild();

    std::deque<std::pair<TrackEdge, TrackEdge>> pieces_;
    Mesh mesh_;
    bool changed_ = false;
};

}  // namespace oncoming
