/*
 * Builds all masts as one scattered mesh, and each rotor as an object of its own, since it has to
 * turn by itself.
 */
#include "content/worlds/scenery/wind_turbine.h"

#include "game/race/visuals/wind_generator_rotator.h"

namespace oncoming {

void AddWindTurbines(Scenery& scenery, const std::vector<Mat4>& frames) {
    constexpr Vec3 kHub{0, 66, -4};
    constexpr Color kPaint = Color::Hex(0xF0F2F4);
    MeshBuilder mast;
    // The mast starts 8 metres below the frame's origin, so its foot stays in the ground on a
    // slope.
    mast.Paint(kPaint).Lathe({{2.3f, -8}, {1.2f, kHub.y}}, 8).Ellipsoid({0, kHub.y, 0.5f}, {2, 2, 5.5f}, 6);
    MeshBuilder blades;
    for (const float roll : {0.0f, 120.0f, 240.0f}) {
        // Blades are modelled around the origin, which becomes the hub, so the rotor turns about
        // its centre.
        blades.Paint(kPaint).Place(Compose({}, Euler(0, 0, roll), {1, 1, 0.35f}));
        blades.Lathe({{0.7f, 0}, {1.8f, 7}, {0.35f, 34}}, 4, 180);
    }
    const MeshPtr rotor = SceneryMesh(blades.Take());

    std::vector<Placement> masts;
    for (const Mat4& frame : frames) {
        masts.push_back({frame});
        // Captures by value, because the function runs after `frames` may be gone.
        scenery.Add("Rotor", [=](Object& object) {
            // The frames must carry no scale, as quat_cast expects a pure rotation.
            object.SetPose(frame * Vec4(kHub, 1), glm::quat_cast(frame));
            object.Add<MeshRenderer>(rotor, PlainMaterial());
            object.Add<WindGeneratorRotator>();
        });
    }
    scenery.Scatter("TurbineMasts", mast.Take(), std::move(masts), {});
}

}  // namespace oncoming
