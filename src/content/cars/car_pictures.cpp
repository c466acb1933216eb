/*
 * Models whole cars, single kit pieces and wheels as meshes and hands them to the studio to be
 * pictured. Sketches are flattened into one mesh, with paint and glass turned into coloured trim.
 * Both public functions return a sprite on a lazy texture; the closure inside carries copies of
 * what it needs and does the modelling when it runs.
 */
#include "content/cars/car_pictures.h"

#include "content/cars/model/body_kit.h"
#include "content/cars/model/body_shell.h"
#include "content/cars/model/studio_picture.h"
#include "content/cars/model/wheels.h"
#include "engine/render/lazy_texture.h"

namespace oncoming {
namespace {

constexpr Size2 kPortraitSize{383, 250};
constexpr Size2 kIconSize{160, 112};
constexpr float kFineness = 0.75f;
constexpr int kWheelSides = 20;

constexpr Finish kWindows{Coat::Trim, Color::Hex(0x141A22), 1, 0.15f};
constexpr Finish kBareBody{Coat::Trim, Color::Hex(0x8A909A), 0.6f};
constexpr Finish kFeatured{Coat::Trim, Color::Hex(0xFF8A2A), 0.8f};

MeshData Flattened(Sketch sketch, const Finish& paint) {
    // Taking the coat out with exchange leaves it empty, so it is not merged a second time.
    sketch.Add(paint, std::exchange(sketch[Coat::Paint], {}));
    sketch.Add(kWindows, std::exchange(sketch[Coat::Glass], {}));
    return sketch.Merged();
}

MeshData Wheel(WheelSize size, int design, Color color) {
    constexpr float kDiameter = VehicleWheelsData().diskDiameterValue;
    const float scale = Lerp(kRimShare.x, kRimShare.y, kDiameter) / kUnscaledRimShare;
    MeshData rim = Rim(design, size, kWheelSides);
    // Tint and uv2 are set before the brake is appended, so they apply to the rim alone.
    for (Color& shade : rim.colors) shade = shade * color;
    rim.uv2.assign(rim.positions.size(), {0.7f, 0.4f});
    rim.Append(Brake(size, false));

    MeshData wheel = Tyre(size, kWheelSides).Blended(kDiameter);
    // Scales the disc in its plane and leaves the width along the axle as it is.
    wheel.Append(std::move(rim), Compose({}, {}, {1, scale, scale}));
    return wheel;
}

/// Without the slot `left`, if one is named.
MeshData WholeCar(const BodyShape& body, const VehicleData& car, const Finish& paint, ModelDetail left = {}) {
    Sketch sketch;
    DrawShell(body, sketch);
    DrawFittings(body, sketch);
    DrawLamps(body, sketch);
    MeshData wheel;
    for (const auto& [slot, pack] : car.assemblyData) {
        if (slot == ModelDetail::Disks)
            wheel = Wheel({body.design.wheelRadius, body.tyreWidth}, pack, car.currentWheelsColor);
        if (const KitSlot* kit = FindKitSlot(slot); kit && slot != left) kit->draw(body, pack, sketch);
    }
    MeshData mesh = Flattened(std::move(sketch), paint);
    // The sign of hub.x mirrors the wheel on the other side, so the same face points outwards on
    // both. A hub at x = 0 would flatten it.
    for (const Vec3 hub : body.Hubs()) mesh.Append(wheel, Compose(hub, {}, {glm::sign(hub.x), 1, 1}));
    return mesh;
}

Picture PieceOnItsCar(VehicleName car, const KitSlot& slot, int pack) {
    const BodyShape body(CarDesign::Of(car), kFineness);
    Sketch sketch;
    slot.draw(body, pack, sketch);
    const MeshData piece = Flattened(std::move(sketch), kFeatured);

    // The piece is shown on a car with pack 0 in the slots that cannot be empty. WholeCar leaves
    // out the slot on show, so its pack 0 does not overlap the piece.
    VehicleData stock{.currentWheelsColor = kBareBody.color};
    stock.Fit(ModelDetail::Disks, 0);
    for (const KitSlot& other : KitSlots()) {
        if (!other.canRemove) stock.Fit(other.slot, 0);
    }
    MeshData subject = WholeCar(body, stock, kBareBody, slot.slot);
    subject.Append(piece);

    // Of pieces that run along both sides, only the near one is framed, and of the arches only the front one.
    std::vector<Vec3> frame = piece.positions;
    const bool alongSide = slot.slot == ModelDetail::Skirt || slot.slot == ModelDetail::Fender;
    // This trims the points that set the framing; the subject still has the whole piece.
    std::erase_if(frame,
                  [&](Vec3 p) { return alongSide && (p.x < 0 || (slot.slot == ModelDetail::Fender && p.z < 0)); });
    return StudioPicture(subject, frame, slot.view, kIconSize);
}

}  // namespace

Sprite CarPortrait(const VehicleData& car) {
    const auto paint = [car] {
        const BodyShape body(CarDesign::Of(car.vehicleDataKey), kFineness);
        const MeshData subject = WholeCar(body, car, {Coat::Trim, car.currentColor, 1, 0.15f});
        return StudioPicture(subject, subject.positions, {-0.85f, 0.26f, 1}, kPortraitSize);
    };
    return Sprite(std::make_shared<LazyTexture>(kPortraitSize, paint));
}

Sprite PackIcon(VehicleName car, ModelDetail slot, int pack) {
    const auto paint = [=] {
        if (const KitSlot* kit = FindKitSlot(slot)) return PieceOnItsCar(car, *kit, pack);
        // A slot without a kit entry, such as Disks, is drawn as a wheel on its own.
        const MeshData wheel = Wheel({}, pack, kWhite);
        return StudioPicture(wheel, wheel.positions, {1, 0.05f, 0.25f}, kIconSize);
    };
    return Sprite(std::make_shared<LazyTexture>(kIconSize, paint));
}

}  // namespace oncoming
