// The land on both sides of a highway: a grid that follows the road, fine beside it and coarse far away.
#pragma once

#include <functional>
#include <vector>

#include "content/worlds/highway/highway.h"
#include "content/worlds/scenery/scenery.h"

namespace oncoming {

struct GroundPoint {
    float along;
    float offset;
    Vec3 position;
    Vec3 normal = kUp;
};

class Terrain {
public:
    /// Within this offset the land is at the road's level, unless it is bridged.
    static constexpr float kVerge = 13;

    /// Is given a point at the road's height, and answers the land's.
    using Relief = std::function<float(const GroundPoint&)>;
    using Colors = std::function<Color(const GroundPoint&)>;
    using Filter = std::function<bool(const GroundPoint&)>;

    Terrain(const HighwayPlan& plan, const Relief& relief);

    const Highway highway;

    [[nodiscard]] GroundPoint At(float along, float offset) const;
    /// As `Highway::Frame`, but on the ground.
    [[nodiscard]] Mat4 Frame(float along, float offset, float yaw = 0) const;

    /// Adds the cells of the grid that have a corner which passes `wanted`. `level` flattens them to that height.
    void AddSurface(Scenery& scenery, const std::string& name, const MaterialPtr& material, const Colors& colors,
                    const Filter& wanted, std::optional<float> level = {}) const;

private:
    struct Patch {
        int firstRow;
        int rowCount;
        int firstColumn;
        int lastColumn;
    };

    [[nodiscard]] const GroundPoint& Corner(int row, int column) const;
    [[nodiscard]] MeshData MeshOf(Patch patch, int rowStep, const Colors& colors, const Filter& wanted,
                                  std::optional<float> level) const;

    std::vector<GroundPoint> grid_;
};

}  // namespace oncoming
