/*
 * Works out from the grid's constants where blocks, their sides and their lamps lie, so the
 * streets and the things standing in them agree on every place.
 */
#include "content/worlds/city/city_plan.h"

namespace oncoming::CityPlan {

std::vector<std::vector<Vec3>> Districts() {
    std::vector<std::vector<Vec3>> districts;
    for (int x = -kAvenues; x < kAvenues; x += 2) {
        for (int z = -kAvenues; z < kAvenues; z += 2) {
            std::vector<Vec3>& blocks = districts.emplace_back();
            for (const Vec3 place : {Vec3(0.5f, 0, 0.5f), {1.5f, 0, 0.5f}, {0.5f, 0, 1.5f}, {1.5f, 0, 1.5f}}) {
                // Drops the four blocks whose middles are 55 m from the origin on both axes, as 55
                // < kSquare = 101.5. The 16 districts then hold 60 blocks.
                if (const Vec3 center = (Vec3(x, 0, z) + place) * kPitch; !IsInSquare(center)) blocks.push_back(center);
            }
        }
    }
    return districts;
}

std::array<Mat4, 4> SidesOf(Vec3 center) {
    const auto side = [center](float yaw) { return Compose(center, Euler(0, yaw, 0)); };
    return {side(0), side(90), side(180), side(270)};
}

std::vector<Mat4> LampsOf(Vec3 center) {
    std::vector<Mat4> lamps;
    for (const Mat4& side : SidesOf(center)) {
        // z = 8.5 + 0.8 - 55 = -45.7, so the posts stand 0.8 m behind the kerb.
        for (const float x : {-38.0f, -6.0f, 26.0f}) lamps.push_back(side * Compose({x, 0, kKerb + 0.8f - kPitch / 2}));
    }
    return lamps;
}

}  // namespace oncoming::CityPlan
