/*
 * Measures, checks, moves, joins and shades triangle lists in main memory. The optional lists of
 * vertex values are handled together through ForEachChannel, so that checking, joining and copying
 * vertices treat them alike and keep each one empty or as long as the positions. Face normals are
 * summed at their full length, which gives large faces more weight, and the sum is brought to
 * length 1 only at the end.
 */
#include "engine/render/mesh_data.h"

namespace oncoming {
namespace {

/// Positions closer than this, in metres, count as one point.
constexpr float kWeldDistance = 1e-4f;

/// Visits each list of vertex values, as a member pointer, with the value that stands in for a missing one.
template <class Visit>
void ForEachChannel(Visit visit) {
    // A new list of vertex values must be added here, or Check, Append and CopyVertex will pass it
    // over.
    visit(&MeshData::normals, kUp);
    visit(&MeshData::uv, Vec2());
    visit(&MeshData::uv2, Vec2());
    visit(&MeshData::colors, kWhite);
    visit(&MeshData::blendOffsets, Vec3());
}

/// As long as twice the face's area.
Vec3 FaceNormal(const MeshData& mesh, std::size_t face) {
    const auto corner = [&](std::size_t i) { return mesh.positions.at(mesh.indices[face * 3 + i]); };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

/// Unlike `Normalized`, it keeps the direction of the tiniest faces.
Vec3 Direction(Vec3 v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : kUp;
}

void ReverseWinding(std::vector<std::uint32_t>& indices) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

std::uint32_t CopyVertex(MeshData& mesh, std::uint32_t vertex) {
    ForEachChannel([&](auto channel, auto) {
        if (auto& values = mesh.*channel; !values.empty()) values.push_back(values[vertex]);
    });
    mesh.positions.push_back(mesh.positions[vertex]);
    return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

/// The corners of all faces, as places in `indices`, grouped by the point at which they lie.
std::vector<std::vector<std::size_t>> CornersByPoint(const MeshData& mesh) {
    std::map<std::array<int, 3>, std::size_t> pointAt;
    std::vector<std::size_t> pointOf;
    for (const Vec3 position : mesh.positions) {
        const Vec3 cell = position / kWeldDistance;
        // Points share a group when they round to the same cell of 0.1 mm: 1.00004 becomes 10000.4
        // and joins 1 in cell 10000.
        const std::array key{RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)};
        pointOf.push_back(pointAt.try_emplace(key, pointAt.size()).first->second);
    }
    std::vector<std::vector<std::size_t>> corners(pointAt.size());
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) corners[pointOf.at(mesh.indices[i])].push_back(i);
    return corners;
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Adds up how far each turned axis can reach, whatever its sign. Half sizes (1, 2, 0) turned a
    // quarter about z become (2, 1, 0).
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

Bounds MeshData::GetBounds() const {
    if (positions.empty()) return {};
    Bounds bounds{positions[0], positions[0]};
    for (const Vec3 position : positions) bounds = bounds.Including(position);
    return bounds;
}

void MeshData::Check() const {
    ForEachChannel([this](auto channel, auto) {
        if (!(this->*channel).empty() && (this->*channel).size() != positions.size()) {
            throw std::invalid_argument("a mesh's vertex lists differ in length");
        }
    });
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [this](auto i) { return i >= positions.size(); })) {
        throw std::invalid_argument("a mesh has a triangle without three vertices");
    }
}

void MeshData::Transform(const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    // Normals need the inverse transpose to stay square to a stretched face: doubling x takes (1,
    // 1, 0) to the direction of (0.5, 1, 0).
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vec3& position : positions) position = matrix * Vec4(position, 1);
    for (Vec3& normal : normals) normal = Direction(forNormals * normal);
    // Offsets are differences between points, so the matrix's translation must not be added to
    // them.
    for (Vec3& offset : blendOffsets) offset = linear * offset;
    // Mirroring turns clockwise faces anticlockwise; reversing them keeps their outer side
    // visible.
    if (glm::determinant(linear) < 0) ReverseWinding(indices);
}

void MeshData::Append(const MeshData& other) {
    const std::size_t first = positions.size();
    const std::size_t total = first + other.positions.size();
    ForEachChannel([&](auto channel, auto fallback) {
        auto& values = this->*channel;
        if (values.empty() && (other.*channel).empty()) return;
        // Pads whichever side lacks values: 4 vertices without colours joined by 3 red ones give 4
        // whites, then 3 reds.
        values.resize(first, fallback);
        values.insert(values.end(), (other.*channel).begin(), (other.*channel).end());
        values.resize(total, fallback);
    });
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    for (const std::uint32_t index : other.indices) indices.push_back(static_cast<std::uint32_t>(first + index));
}

void MeshData::Append(MeshData other, const Mat4& matrix) {
    other.Transform(matrix);
    Append(other);
}

void MeshData::Flip() {
    ReverseWinding(indices);
    for (Vec3& normal : normals) normal = -normal;
}

// Only faces that share an index are joined here; vertices that merely lie at the same place stay
// apart, unlike in SmoothNormals.
void MeshData::ComputeNormals() {
    normals.assign(positions.size(), Vec3());
    for (std::size_t face = 0; face < indices.size() / 3; ++face) {
        const Vec3 normal = FaceNormal(*this, face);
        for (std::size_t i = 0; i < 3; ++i) normals[indices[face * 3 + i]] += normal;
    }
    for (Vec3& normal : normals) normal = Direction(normal);
}

// Works corner by corner: each sums the faces round its point that lie within the crease angle of
// its own face, then looks for a vertex that already has that normal. A cube of 8 shared vertices
// at 30 degrees gets three normals per point, so each vertex is kept once and copied twice, which
// makes 24.
void MeshData::SmoothNormals(float creaseDegrees) {
    constexpr float kSameDirection = 0.9999f;
    // The cap lets flat neighbours join even at 0 degrees, where rounding could leave their
    // product just under 1. At 180 the limit is -1, so opposite faces join as well.
    const float leastAgreement = std::min(std::cos(creaseDegrees * kDegToRad), kSameDirection);
    std::vector<Vec3> faces;
    for (std::size_t face = 0; face < indices.size() / 3; ++face) faces.push_back(FaceNormal(*this, face));
    normals.assign(positions.size(), kUp);

    for (const std::vector<std::size_t>& corners : CornersByPoint(*this)) {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> settled;  // A vertex, and it or its copy.
        for (const std::size_t corner : corners) {
            const Vec3 own = Direction(faces[corner / 3]);
            Vec3 sum;
            for (const std::size_t other : corners) {
                if (glm::dot(own, Direction(faces[other / 3])) >= leastAgreement) sum += faces[other / 3];
            }
            const Vec3 normal = Direction(sum);
            const std::uint32_t vertex = indices[corner];
            const auto match = std::ranges::find_if(settled, [&](auto entry) {
                return entry.first == vertex && glm::dot(normals[entry.second], normal) >= kSameDirection;
            });
            if (match != settled.end()) {
                indices[corner] = match->second;
                continue;
            }
            const bool taken = std::ranges::any_of(settled, [&](auto entry) { return entry.first == vertex; });
            // The first corner to use a vertex keeps it; a later one with another normal gets a
            // copy. The copy brings the old normal along, so the new one is written afterwards.
            indices[corner] = taken ? CopyVertex(*this, vertex) : vertex;
            normals[indices[corner]] = normal;
            settled.emplace_back(vertex, indices[corner]);
        }
    }
}

MeshData MeshData::Blended(float weight) const {
    MeshData blended = *this;
    // Only positions move; the result keeps the normals of the unblended shape.
    for (std::size_t i = 0; i < blendOffsets.size(); ++i) blended.positions.at(i) += blendOffsets[i] * weight;
    return blended;
}

}  // namespace oncoming
