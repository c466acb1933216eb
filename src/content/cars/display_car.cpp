/*
 * Draws a whole stock car into one sketch and splits it into five renderers, counting the contact
 * shadow. Paint and glass are taken out first, and what remains becomes the trim, to which the
 * tyres are added.
 */
#include "content/cars/display_car.h"

#include "content/cars/car_meshes.h"
#include "content/cars/car_template.h"
#include "content/cars/contact_shadow.h"
#include "content/cars/model/body_kit.h"
#include "content/cars/model/body_shell.h"
#include "content/cars/model/paint_atlas.h"
#include "content/cars/model/wheels.h"

namespace oncoming {

DisplayCar AddDisplayCar(Object& parent, VehicleName name, MaterialPtr paint) {
    const BodyShape shape(CarDesign::Of(name), 1);
    Sketch sketch;
    for (const auto draw : {DrawShell, DrawFittings, DrawLamps, DrawInterior}) draw(shape, sketch);
    // Pack 0 stands for the stock piece. Slots that can be empty, the spoiler and the roof intake,
    // stay empty here.
    for (const KitSlot& slot : KitSlots()) {
        if (!slot.canRemove) slot.draw(shape, 0, sketch);
    }
    // Empties the coat it takes. Both calls must come before `Merged()`, or paint and glass would
    // be drawn again as trim.
    const auto take = [&](Coat coat) { return MakeMesh(WithAtlasCoordinates(shape, std::exchange(sketch[coat], {}))); };

    Object& car = parent.AddChild(NameOf(name));
    MeshRenderer& body = AddMesh(car, "Paint", take(Coat::Paint), std::move(paint));
    MeshRenderer& windows = AddMesh(car, "Glass", take(Coat::Glass), CarMaterials::Glass());
    MeshData trim = sketch.Merged();
    const WheelSize size{shape.design.wheelRadius, shape.tyreWidth};
    const float rimScale = kRimShare.y / kUnscaledRimShare;
    MeshData rims;
    for (const Vec3 hub : shape.Hubs()) {
        const float side = glm::sign(hub.x);
        // A side of -1 mirrors the wheel across the car, so its outer face looks left.
        trim.Append(Tyre(size, kWheelSides).Blended(1), Compose(hub, {}, {side, 1, 1}));
        // The rim is scaled in height and length but keeps its width.
        rims.Append(Rim(0, size, kWheelSides), Compose(hub, {}, {side, rimScale, rimScale}));
    }
    AddMesh(car, "Rims", MakeMesh(std::move(rims)), CarMaterials::Rim());
    AddMesh(car, "Trim", MakeMesh(std::move(trim)), CarMaterials::Trim());
    AddContactShadow(car, RunningGearOf(name).body);
    return {car, body, windows};
}

}  // namespace oncoming
