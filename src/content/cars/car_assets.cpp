/*
 * Registers factories that build a car's template and its catalogue of fitted parts, and fills
 * that catalogue. The parts' meshes are made while the catalogue is built; their templates hold on
 * to them and merely attach them to the object they are given. Asset factories hand their work to
 * a worker, while the network's template runs in place.
 */
#include "content/cars/car_assets.h"

#include "content/cars/car_meshes.h"
#include "content/cars/car_pictures.h"
#include "content/cars/car_template.h"
#include "content/cars/model/body_kit.h"
#include "content/cars/model/wheels.h"
#include "engine/base/workers.h"
#include "game/garage/car/load_manager.h"
#include "services/rooms/scene/network.h"

namespace oncoming {
namespace {

Template KitPiece(const CarDesign& design, const KitSlot& slot, int pack) {
    const CoatMeshes coats(design, [&](const BodyShape& body, Sketch& sketch) { slot.draw(body, pack, sketch); });
    return [coats, name = NameOf(slot.slot)](Object& piece) {
        piece.name = name;
        // A piece need not use both coats: a coat without triangles has a null mesh and is left
        // out.
        if (coats[Coat::Paint].close) coats[Coat::Paint].AddTo(piece, "Paint", CarMaterials::Paint());
        if (coats[Coat::Trim].close) coats[Coat::Trim].AddTo(piece, "Trim", CarMaterials::Trim());
    };
}

Template RimPiece(WheelSize size, int design) {
    // The pair's third mesh stays null, so AddTo registers just the distant replacement.
    const MeshPair meshes{MakeMesh(Rim(design, size, kWheelSides)), MakeMesh(DistantRim(design, size))};
    return [meshes](Object& rim) {
        rim.name = "Rim";
        meshes.AddTo(rim, "Spokes", CarMaterials::Rim());
    };
}

}  // namespace

VehicleArtData MakeCarArtData(VehicleName car) {
    const CarDesign& design = CarDesign::Of(car);
    VehicleArtData art{.key = car};
    const auto offer = [&](ModelDetail slot, Template piece) {
        std::vector<Pack>& packs = art.models[slot].kit;
        // The size before the push is the new pack's index, so packs have to be offered in order
        // from 0 for the icon to show the same design as the piece.
        packs.push_back(
            {.detailSprite = PackIcon(car, slot, static_cast<int>(packs.size())), .pack = {std::move(piece)}});
    };
    for (const KitSlot& slot : KitSlots()) {
        for (int pack = 0; pack < kPacksInASlot; ++pack) offer(slot.slot, KitPiece(design, slot, pack));
        art.models[slot.slot].canRemove = slot.canRemove;
    }
    const WheelSize wheel{design.wheelRadius, BodyShape(design, 1).tyreWidth};
    for (int rim = 0; rim < kRimDesigns; ++rim) offer(ModelDetail::Disks, RimPiece(wheel, rim));
    art.SetPrice();
    return art;
}

void RegisterCars() {
    for (const VehicleName car : EnumValues<VehicleName>()) {
        // A fault in the table ends the game now, not when the car is first shown.
        static_cast<void>(CarDesign::Of(car));
        Assets::Register<Template>(LoadManager::BlankAddress(car),
                                   [car] { return RunOnWorker([car] { return MakeCarTemplate(car); }); });
        Assets::Register<VehicleArtData>(LoadManager::ArtDataAddress(car),
                                         [car] { return RunOnWorker([car] { return MakeCarArtData(car); }); });
        // A peer's car has to appear at once, so its meshes are made on the spot.
        Network::RegisterTemplate(LoadManager::NetworkPath(car),
                                  [car](Object& object) { MakeCarTemplate(car)(object); });
    }
}

}  // namespace oncoming
