// The meshes of a car or of a kit piece while it is being made, sorted by the material that will draw them.
#pragma once

#include <array>

#include "engine/render/mesh_data.h"

namespace oncoming {

enum class Coat { Paint, Trim, Glass, HeadLamp, TailLamp, ReverseLamp, LeftIndicator, RightIndicator };
inline constexpr std::size_t kCoatCount = 8;

/// What a part is made of. Colour, smoothness and metal are kept in the vertices, so that all trim is one mesh.
struct Finish {
    Coat coat = Coat::Trim;
    Color color = kWhite;
    float smoothness = 0.5f;
    float metallic = 0;
};

namespace Finishes {

inline constexpr Finish kPaint{Coat::Paint};
inline constexpr Finish kGlass{Coat::Glass};
inline constexpr Finish kChrome{Coat::Trim, Color::Hex(0xE4E7EB), 0.92f, 1};
inline constexpr Finish kSteel{Coat::Trim, Color::Hex(0x8C9096), 0.55f, 0.8f};
inline constexpr Finish kPlastic{Coat::Trim, Color::Hex(0x26272A), 0.35f};
inline constexpr Finish kGlossBlack{Coat::Trim, Color::Hex(0x0E0F11), 0.9f};
inline constexpr Finish kCarbon{Coat::Trim, Color::Hex(0x232529), 0.6f, 0.1f};
inline constexpr Finish kShadow{Coat::Trim, Color::Hex(0x070708), 0};
inline constexpr Finish kRubber{Coat::Trim, Color::Hex(0x2A2A2C), 0.35f};
inline constexpr Finish kCloth{Coat::Trim, Color::Hex(0x34353A), 0.1f};
inline constexpr Finish kHeadLamp{Coat::HeadLamp, Color::Hex(0xE8F0FA), 0.95f};
inline constexpr Finish kTailLamp{Coat::TailLamp, Color::Hex(0xB00C10), 0.95f};
inline constexpr Finish kDarkLens{Coat::Trim, Color::Hex(0x4A0609), 0.95f};
inline constexpr Finish kReverseLamp{Coat::ReverseLamp, Color::Hex(0xD8DADD), 0.9f};
inline constexpr Finish kIndicator{Coat::LeftIndicator, Color::Hex(0xE88A14), 0.9f};

}  // namespace Finishes

class Sketch {
public:
    void Add(const Finish& finish, MeshData mesh);
    /// Adds the mesh and its twin on the other side of the car. Each indicator goes to its own side's coat.
    void AddPair(const Finish& finish, MeshData mesh);
    void Add(const Sketch& other, const Mat4& matrix = Mat4(1));

    [[nodiscard]] const MeshData& operator[](Coat coat) const { return coats_[static_cast<std::size_t>(coat)]; }
    [[nodiscard]] MeshData& operator[](Coat coat) { return coats_[static_cast<std::size_t>(coat)]; }
    [[nodiscard]] const std::array<MeshData, kCoatCount>& Coats() const { return coats_; }
    /// Every coat but the glass, in one mesh.
    [[nodiscard]] MeshData Merged() const;

private:
    std::array<MeshData, kCoatCount> coats_;
};

/// A box whose edges are rounded with that radius.
[[nodiscard]] MeshData SoftBox(Vec3 center, Vec3 size, float radius, Quat rotation = {});

}  // namespace oncoming
