/*
 * Builds the walking player out of simple solids and gives it physics, walking and network
 * components. `Trunk`, `Leg` and `Arm` each make a mesh, `AddPart` hangs it on its joint, and
 * `AddFigure` hands the limbs to the `Gait`. Heights are in metres above the ground, where the
 * person's origin lies.
 */
#include "content/people/pedestrian.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/online/legacy/enter_exit_network.h"

namespace oncoming {
namespace {

constexpr int kSides = 10;
constexpr float kMass = 75;
constexpr Vec3 kSize{0.5f, 1.8f, 0.5f};
// The joints of the right side; the left ones are mirrored in x, so this hip at 0.1 gives one at
// -0.1.
constexpr Vec3 kHip{0.1f, 0.92f, 0};
constexpr Vec3 kShoulder{0.23f, 1.42f, 0};

constexpr Color kSuit = Color::Hex(0xE8701A);
constexpr Color kTrousers = Color::Hex(0x2A3140);
constexpr Color kLeather = Color::Hex(0x15171C);
constexpr Color kHelmet = Color::Hex(0xF1F3F6);

MeshData Trunk() {
    MeshBuilder shape;
    shape.Paint(kTrousers).Ellipsoid({0, 0.95f, 0}, {0.18f, 0.13f, 0.12f}, kSides);
    shape.Paint(kSuit)
        .Ellipsoid({0, 1.2f, 0}, {0.18f, 0.3f, 0.12f}, kSides)
        .Ellipsoid({0, 1.38f, 0}, {0.24f, 0.13f, 0.12f}, kSides);
    shape.Paint(kHelmet).Ellipsoid({0, 1.65f, 0}, {0.13f, 0.15f, 0.14f}, kSides);
    shape.Paint(kLeather).Ellipsoid({0, 1.66f, 0.07f}, {0.11f, 0.055f, 0.09f}, kSides);
    return shape.Take();
}

// Modelled around the hip, so everything hangs below the origin. The shoe reaches 0.87 + 0.055 =
// 0.925 down, which from a hip at 0.92 puts the sole on the ground; change one and the other must
// follow.
MeshData Leg() {
    MeshBuilder shape;
    shape.Paint(kTrousers).Cylinder({0, -0.84f, 0}, {}, 0.055f, 0.095f, kSides);
    shape.Paint(kLeather).Ellipsoid({0, -0.87f, 0.05f}, {0.06f, 0.055f, 0.14f}, kSides);
    return shape.Take();
}

MeshData Arm() {
    MeshBuilder shape;
    shape.Paint(kSuit).Ellipsoid({}, Vec3(0.065f), kSides).Cylinder({0, -0.3f, 0}, {}, 0.048f, 0.06f, kSides);
    // The forearm, still in the suit's paint, bends forward. It begins at -0.28, above the upper
    // arm's end at -0.3, so that no gap shows at the elbow.
    shape.Cylinder({0, -0.53f, 0.1f}, {0, -0.28f, 0}, 0.038f, 0.048f, kSides);
    shape.Paint(kLeather).Ellipsoid({0, -0.57f, 0.115f}, {0.04f, 0.06f, 0.045f}, kSides);
    return shape.Take();
}

// The part's origin sits on the joint, so turning the part swings it about that joint. The
// material is white because the colours are painted into the mesh.
Object& AddPart(Object& figure, std::string name, MeshData shape, Vec3 joint) {
    Object& part = figure.AddChild(std::move(name));
    part.SetLocalPosition(joint);
    part.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(shape)), Material::Lit(kWhite, 0.3f)).shadows =
        ShadowCasting::On;
    return part;
}

Object& AddFigure(Object& person) {
    constexpr Vec3 kMirror{-1, 1, 1};
    Object& figure = person.AddChild("Figure");
    AddPart(figure, "Trunk", Trunk(), {});
    // The arms are listed right before left, the reverse of the legs, so the first leg and the
    // first arm are on opposite sides. The trunk is left out, as it is no limb.
    figure.Add<Gait>().limbs = {
        AddPart(figure, "Left leg", Leg(), kHip * kMirror), AddPart(figure, "Right leg", Leg(), kHip),
        AddPart(figure, "Right arm", Arm(), kShoulder), AddPart(figure, "Left arm", Arm(), kShoulder * kMirror)};
    return figure;
}

}  // namespace

void BuildPedestrian(Object& person) {
    person.name = kPedestrianPath;
    // Rotation is frozen about all three axes, or the narrow box would topple. Centre of mass and
    // collider both sit at half height, 0.9, so the box spans 0 to 1.8.
    person.Add<RigidBody>(kMass, kUp * kSize.y / 2.0f).frozenRotation = glm::bvec3(true);
    person.Add<BoxCollider>(kSize, kUp * kSize.y / 2.0f);
    person.Add<Walker>();
    person.Add<Kirv_EnterExitPlayer>().figure = AddFigure(person);
    person.Add<NetworkView>();
    person.Add<Kirv_NetPlayer>();
}

}  // namespace oncoming
