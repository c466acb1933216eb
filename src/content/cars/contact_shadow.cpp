/*
 * Lays a flat patch under a vehicle, with a painted soft-edged texture that is made on the first
 * call and then reused.
 */
#include "content/cars/contact_shadow.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/painter.h"

namespace oncoming {
namespace {

// Metres.
constexpr float kOverhang = 0.45f;
constexpr float kAboveGround = 0.03f;

MaterialPtr MakeShadowMaterial() {
    constexpr Size2 kPixels{64, 128};
    constexpr int kLayers = 20;
    Painter painter(kPixels);
    // Stacks ever smaller boxes, so the middle is covered by all twenty and the rim by one. Alpha
    // grows from 0.0085 to 0.17, and the corner radius shrinks with the inset to keep the corners
    // concentric.
    for (int layer = 1; layer <= kLayers; ++layer) {
        const auto inset = static_cast<float>(layer);
        painter.Box(Vec2(inset), Vec2(kPixels) - 2 * inset, 26 - inset).Fill(kBlack.WithAlpha(0.0085f * inset));
    }
    return Material::Unlit(kWhite, MakeTexture(painter.ToPicture()), Blend::Decal);
}

}  // namespace

MeshRenderer& AddContactShadow(Object& vehicle, const Bounds& body) {
    static const MeshPtr patch = MakeMesh(MeshBuilder().Floor({}, {1, 1}).Take());
    static const MaterialPtr material = MakeShadowMaterial();
    MeshRenderer& shadow = AddMesh(vehicle, "Contact shadow", patch, material);
    shadow.GetObject().SetLocalPosition({0, kAboveGround, body.Center().z});
    // Scales the unit patch to the plan: a body 1.8 m wide gets 2.7 m.
    shadow.GetObject().SetLocalScale({body.Size().x + 2 * kOverhang, 1, body.Size().z + 2 * kOverhang});
    return shadow;
}

}  // namespace oncoming
