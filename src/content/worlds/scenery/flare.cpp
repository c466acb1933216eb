/*
 * Hangs a glowing card on a lamp and gives it a controller that holds its colour, reach and lamp.
 */
#include "content/worlds/scenery/flare.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/race/visuals/lens_flare_controller.h"

namespace oncoming {
namespace {

/// A bright core in a halo, crossed by a level streak.
Color Glare(Vec2 uv) {
    // `range` is the squared distance from the middle, 1 at the rim. Halfway out, alpha is about
    // 0.37 along the streak but 0.06 straight up; it reaches 0 at the rim, so the card's square
    // outline stays hidden.
    const Vec2 offCenter = uv * 2.0f - 1.0f;
    const float range = glm::dot(offCenter, offCenter);
    const float streak = 0.55f / (1 + 900 * offCenter.y * offCenter.y);
    return kWhite.WithAlpha(Clamp01(1 - range) * (1 / (1 + 45 * range) + streak * Clamp01(1 - range)));
}

}  // namespace

void AddFlare(Object& lamp, Color color, float size, float reach) {
    // Made on the first call and shared by all lamps, so the colour goes to the controller, not
    // the material.
    static const MeshPtr card = MakeMesh(MeshBuilder().Panel({}, Vec2(1)).Take());
    static const MaterialPtr glare =
        Material::Unlit(kWhite, MakeTexture(Picture::Generate(Size2(128), Glare)), Blend::Additive);
    Object& object = AddMesh(lamp, "Flare", card, glare).GetObject();
    object.SetLocalScale(Vec3(size));
    auto& flare = object.Add<LensFlareController>();
    flare.flareTexture = glare->MainTexture();
    flare.flareColor = color;
    flare.maxVisibleDistance = reach;
    flare.referenceObject = lamp;
}

}  // namespace oncoming
