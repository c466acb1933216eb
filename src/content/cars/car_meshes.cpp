#include "content/cars/car_meshes.h"

#include "content/cars/model/paint_atlas.h"
#include "game/garage/car/vehicle_garage_blank.h"

namespace oncoming {
namespace {

/// Metres from the camera.
constexpr float kCoarseFrom = 13;
/// Metres from the camera, at every quality. Beside the finest the plain mesh differs only on a close look, and the
/// rival that stands beside the camera at the start would otherwise make the start the heaviest second of a race.
constexpr float kPlainFrom = 6;

MaterialPtr Lamp(std::uint32_t glow) {
    MaterialPtr lamp = CarMaterials::Trim()->Clone();
    lamp->SetColor("_EmissionColor", Color::Hex(glow));
    return lamp;
}

}  // namespace

MeshRenderer& MeshPair::AddTo(Object& parent, std::string name, MaterialPtr material) const {
    const bool painted = material == CarMaterials::Paint();
    MeshRenderer& renderer = AddMesh(parent, std::move(name), close, std::move(material));
    if (plain) renderer.simpler.push_back({.from = kPlainFrom, .mesh = plain, .everywhereBelowQuality = 1});
    renderer.simpler.push_back({.from = kCoarseFrom, .mesh = distant});
    renderer.GetObject().SetLayer(painted ? Layers::Dravo : Layers::Vehicle);
    if (!painted) renderer.GetObject().tag = VehicleGarageBlank::kNonPaintTag;
    return renderer;
}

CoatMeshes::CoatMeshes(const CarDesign& design, const std::function<void(const BodyShape&, Sketch&)>& draw) {
    for (const auto [fineness, level] : {std::pair{1.0f, &MeshPair::close},
                                         {kPlainFineness, &MeshPair::plain},
                                         {kCoarseFineness, &MeshPair::distant}}) {
        const BodyShape body(design, fineness);
        Sketch sketch;
        draw(body, sketch);
        sketch[Coat::Paint] = WithAtlasCoordinates(body, sketch[Coat::Paint]);
        for (auto pair = coats_.begin(); const MeshData& coat : sketch.Coats()) {
            // Only the finest is read again: by colliders and blend shapes.
            const Mesh::Copy copy = level == &MeshPair::close ? Mesh::Copy::Keep : Mesh::Copy::Drop;
            if (!coat.indices.empty()) (*pair).*level = std::make_shared<Mesh>(coat, copy);
            ++pair;
        }
    }
}

const MaterialPtr& CarMaterials::Paint() {
    static const auto paint = std::make_shared<Material>("car_paint");
    return paint;
}

const MaterialPtr& CarMaterials::Trim() {
    static const auto trim = std::make_shared<Material>("car_trim");
    return trim;
}

const MaterialPtr& CarMaterials::Glass() {
    static const MaterialPtr glass = [] {
        MaterialPtr made = Material::Lit(Color::Hex(0x0C1218, 0.66f), 1, 0.08f);
        made->blend = Blend::Alpha;
        return made;
    }();
    return glass;
}

const MaterialPtr& CarMaterials::Rim() {
    static const MaterialPtr rim = Material::Lit(kWhite, 0.8f, 0.55f);
    return rim;
}

LampMaterials CarMaterials::Lamps() {
    return {Lamp(0xE6F0FF), Lamp(0xE81410), Lamp(0xFFFFFF), Lamp(0xFF9010), Lamp(0xFF9010)};
}

}  // namespace oncoming
