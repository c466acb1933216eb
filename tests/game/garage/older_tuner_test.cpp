/*
 * Fits a wing through the tuner's buttons, paints it and keeps it, then looks for it on a car
 * built afresh. OpenWorkshop builds the whole scene in code and leaves the tuner and the car in
 * the fixture's fields, which Wing and the test then read. The test calls it twice and destroys
 * the first workshop in between, so the second wing can only come from what was recorded.
 */
#include "content/cars/car_assets.h"
#include "content/cars/car_template.h"
#include "content/screens/kit/kit.h"
#include "game/core/legacy/data_storage.h"
#include "game/garage/car/vehicle_garage_blank.h"
#include "game/garage/legacy/appearance_tuning.h"
#include "game/garage/legacy/older_records.h"
#include "game/garage/legacy/older_sticker_items.h"
#include "game/support/game_test.h"

namespace oncoming {
namespace {

class OlderTuner : public GameTest {
protected:
    /// A car with the tuner and its buttons, over the menu.
    Object& OpenWorkshop() {
        const VehicleArtData art = MakeCarArtData(VehicleName::Golf2);
        Object& workshop = Scene::Root().Instantiate([&](Object& object) {
            object.name = "AppearanceTuning";
            tuner = object.Add<AppearanceTuning>();
            tuner->materialOfCarBodyToSave = Material::Unlit();
            // The null entry means no wing, so taps on Kit/Wing go round between nothing and the
            // spoiler: the first fits it, and the one after the reopening takes it off.
            tuner->changableObjects.detailObjects = {
                {"Kit/Wing", {nullptr, art.models.at(ModelDetail::Spoiler).kit[0].pack[0]}},
                {"Wheels", {art.models.at(ModelDetail::Disks).kit[3].pack[0]}}};
            Panel(ColorBox(100).Into(tuner->colorControl), IconButton("car").Named("Kit/Wing").With<AppearanceButton>(),
                  IconButton("check").Named("Keep").With<AppearanceHelperForButton>())
                .At(Corner::Middle)
                .AddTo(AddScreenCanvas(object, "Workshop", 1));
        });
        car = workshop.Instantiate(MakeCarTemplate(VehicleName::Golf2));
        // Wing() looks this child up by name and uses the result unchecked, so it must exist even
        // while no part is fitted.
        car->Find("Kit")->AddChild("Wing");
        tuner->Initialize(car->Require<CarController>());
        return workshop;
    }

    [[nodiscard]] const MeshRenderer* Wing() const { return car->Find("Wing")->GetInChildren<MeshRenderer>(); }

    Ref<AppearanceTuning> tuner;
    Ref<Object> car;
};

TEST_F(OlderTuner, SwapsAndPaintsAPartAndRemembersBoth) {
    StartGame();
    Object& workshop = OpenWorkshop();
    EXPECT_FALSE(Wing());
    tuner->colorControl->SetColor({0, 1, 0});
    ASSERT_TRUE(Play("tap \"Kit/Wing\"\ntap \"Keep\""));
    workshop.Destroy();
    Wait(0.1f);

    OpenWorkshop();
    ASSERT_TRUE(Wing());
    EXPECT_EQ(Wing()->material->MainColor(), (Color{0, 1, 0}));
    ASSERT_TRUE(Play("tap \"Kit/Wing\""));
    EXPECT_FALSE(Wing());
}

}  // namespace
}  // namespace oncoming
