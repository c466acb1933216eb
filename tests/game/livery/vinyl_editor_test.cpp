/*
 * Covers the vinyl editor from its packed numbers up to its screens. The first two tests call
 * plain functions with worked values; the others start the game, load the editor or the demo scene
 * and work it by taps and drags. They reach the screen through V::exteriorTuning, which is usable
 * only once the scene is up, so each waits for a text of that scene first or plays a script that
 * opens it. Rows, drawn textures and stored data are then checked against each other.
 */
#include "content/data/game_data.h"
#include "engine/storage/storage.h"
#include "game/core/legacy/v.h"
#include "game/livery/legacy/canvas_animations.h"
#include "game/livery/legacy/demo_choices.h"
#include "game/livery/vinyl/drawer/draw_queue.h"
#include "game/livery/vinyl/exterior_tuning.h"
#include "game/livery/vinyl/records/bit_mask_packer.h"
#include "game/livery/vinyl/records/vinyls_utility.h"
#include "game/support/game_test.h"

namespace oncoming {
namespace {

using testing::ElementsAre;

TEST(BitMaskPacker, PacksWorkedValuesAndCutsWhatDoesNotFit) {
    using namespace BitMaskPacker;
    // From the lowest bit up: four flags, five bits of font, nine of sticker, nine of x angle and
    // nine of y angle. The flags 1, 0, 1, 1 make the last digit D, and the 3 of the font makes the
    // digit before it.
    const Fields fields{true, false, true, true, 3, 300, 90, 45};
    EXPECT_EQ(Pack(fields), 0x1696A583D);
    EXPECT_EQ(Unpack(0x1696A583D), fields);
    // Each value keeps only the bits that fit its field: 33 in five bits leaves 1, 512 in nine
    // bits leaves 0, and -1 fills all nine, which reads back as 511. No value spills into its
    // neighbour.
    EXPECT_EQ(Unpack(Pack({.fontIndex = 33, .stickerIndex = 512, .yAngle = -1})),
              (Fields{.fontIndex = 1, .yAngle = 511}));
    // The nine bits of the y angle begin at bit 27 and end at bit 35, so the packed number does
    // not fit in 32 bits.
    EXPECT_EQ(Pack({.yAngle = -1}), 0xFF8000000);
    EXPECT_EQ(GetValueFromMask(0x1696A583D, PackedDataMask::XAngleMask).number, 90);
    EXPECT_THROW(std::ignore = GetValueFromMask(0, PackedDataMask{3}), std::out_of_range);
    // Alpha is in the top byte and red in the lowest. Half of 255 is 127.5 and is cut to 7F, not
    // rounded up.
    EXPECT_EQ(PackColor({1, 0.5f, 0, 1}), 0xFF007FFF);
    EXPECT_EQ(UnpackColor(0xFF0000FF), (Color{1, 0, 0, 1}));
}

TEST(VinylLayerOrder, AGroupClosesUpRoundItsLeaderAndStopsAtTheEnds) {
    // The arguments are the number of layers, the chosen ones, the leader and the step; the result
    // lists the old layers in their new order.
    EXPECT_THAT(StepLayers(6, {3}, 3, -1), ElementsAre(0, 1, 3, 2, 4, 5));
    EXPECT_THAT(StepLayers(6, {1, 4}, 4, -1), ElementsAre(0, 2, 1, 4, 3, 5));
    EXPECT_THAT(StepLayers(6, {1, 4}, 1, 1), ElementsAre(0, 2, 1, 4, 3, 5));
    // The group already lies at the start, so a step down changes nothing; the next line shows the
    // same at the other end.
    EXPECT_THAT(StepLayers(3, {0, 1}, 1, -1), ElementsAre(0, 1, 2));
    EXPECT_THAT(StepLayers(3, {2}, 2, 1), ElementsAre(0, 1, 2));
}

using VinylEditorTest = GameTest;

TEST_F(VinylEditorTest, CommittedVinylsReachTheBodyAndOutliveTheChoiceOfAnotherRow) {
    StartGame();
    ASSERT_TRUE(Play(PlayScript("vinyl_editor.play")));
    VinylsEditor& editor = *V::exteriorTuning->vinylsEditor;
    const VinylRowList rows = editor.list.Rows();
    EXPECT_TRUE(rows.at(0)->isText && rows.at(2)->isText);
    EXPECT_GT(rows[2]->position.x, rows[0]->position.x + 0.05f);

    // Held weakly, so that the test does not keep the texture alive and can see below that the
    // editor lets go of it.
    std::weak_ptr texture = editor.vinylDrawer->GetRenderTexture(VinylsType::CarVinyls);
    const Picture body = texture.lock()->Read();
    const Size2 middle = (Vec2(rows[3]->position) + 0.5f) * Vec2(body.Size());
    EXPECT_GT(body.At(middle.x, middle.y).a, 200);

    // Choosing one row after another must commit the first and not drop it, so there are still
    // four afterwards.
    rows[0]->Select();
    rows[1]->Select();
    EXPECT_EQ(editor.list.Count(), 4);
    Tap({"Delete"});
    // The rows were copied before the deletion, so index 3 is still the old last row. With row 1
    // gone its order falls from 3 to 2.
    EXPECT_EQ(rows[3]->Order, 2);

    Tap({"NextSurface"});
    EXPECT_TRUE(texture.expired());
    ASSERT_TRUE(Play("tap 640 360\n until-text \"1/100\" 1"));
    Tap({"NextSurface", "Groups", "Groups"});
    EXPECT_TRUE(Shows("Window Vinyls"));
}

TEST_F(VinylEditorTest, AShapedVinylSurvivesItsStoredAndItsSentForm) {
    StartGame();
    ASSERT_TRUE(Play("load VinylEditor\n until-text \"Click on the car\" 10\n tap 640 370\n wait 0.2"));
    VinylsEditor& editor = *V::exteriorTuning->vinylsEditor;
    VinylStickerItem& row = *editor.list.Rows().at(0);
    const Object& vinyl = row.ThisVinyl->GetObject();
    // Place, size and turn are copied before the drags, because the object itself changes under
    // them.
    const Vec3 place = vinyl.LocalPosition();
    const float size = vinyl.LocalScale().y;
    const Quat turn = vinyl.LocalRotation();
    // The scale handle, the rotation handle and the joystick.
    ASSERT_TRUE(Play("drag 716 446 740 470\n drag 640 280 730 330\n drag 1072 420 1072 370"));
    EXPECT_GT(vinyl.LocalScale().y, size * 1.1f);
    EXPECT_NE(vinyl.LocalRotation(), turn);
    EXPECT_NE(vinyl.LocalPosition(), place);
    Tap({"FlipX", "Done"});

    using namespace VinylsUtility;
    const VinylData stored = VinylDataFromStickerItem(row, false);
    // The sent form is filled from the saves under this key, so the vinyl must be saved first.
    Saves().Save("vinyl", stored);
    InstantiationData sent;
    PopulateVinylInstantiationData("vinyl", Saves(), sent);
    EXPECT_EQ(UnpackVinylInstantiationData(sent), stored);
    // Wipes two fields of the row, so that the checks below can pass only if parsing really writes
    // them back.
    row.flipX = 0;
    row.scale = {};
    ParseVinylDataToStickerItem(stored, row, 0, *row.ThisVinyl);
    EXPECT_EQ(row.flipX, 1);
    EXPECT_EQ(row.scale.y, vinyl.LocalScale().y);

    editor.CleanStuff(true);
    EXPECT_EQ(editor.list.Count(), 0);
    EXPECT_FALSE(editor.vinylDrawer->DoesContextExist(VinylsType::CarVinyls));
}

TEST_F(VinylEditorTest, EachRowOpensFromItsTabWithItsOwnContent) {
    StartGame();
    ASSERT_TRUE(Play("load VinylEditor\n until-text \"Click on the car\" 10"));
    ExteriorTuning& screen = *V::exteriorTuning;
    // Asks for the whole hierarchy, so a row also counts as hidden when only a parent of it is
    // switched off.
    const auto shown = [](const Ref<Object>& row) { return row->ActiveInHierarchy(); };

    Tap({"Wheels"});
    EXPECT_TRUE(shown(screen.ParentWheelsRow) && !shown(screen.ParentVinylsRow));
    EXPECT_FALSE(shown(screen.vinylsEditor->editUI)) << "the vinyls' tools go with their row";
    EXPECT_FALSE(Shows("Tyre text"));
    const std::string& font = GameData::Get().stickers.TextStickers.at(2).name;
    Tap({"3", "TyreFont", font});
    EXPECT_EQ(screen.tireFonts->selectedFontLabel->Text(), font);
    EXPECT_FALSE(shown(screen.tireFonts->fontsContainer));

    Tap({"Accessories"});
    const Object& accessories = *screen.parentOfAccessories;
    ASSERT_GE(accessories.ChildCount(), 2);
    // Only one accessory is marked at a time: the second tap has to take the mark off the first
    // and put it on its own icon.
    Tap({"Light bar", "Fog lamps"});
    EXPECT_EQ(accessories.Child(0).Child(0).Require<Image>().color, kWhite);
    EXPECT_EQ(accessories.Child(1).Child(0).Require<Image>().color, VinylMarks::kSelected);

    for (const auto& [tab, row] :
         {std::pair{"Body kits", screen.ParentBodyKitsRow}, {"Flags", screen.ParentFlagsRow}}) {
        Tap({tab});
        EXPECT_TRUE(shown(row) && !shown(screen.parentAccessoriesRow)) << tab;
        EXPECT_GT(row->GetAllInChildren<Image>().size(), 8) << tab;
    }
    Tap({"Wheels"});
    // The index in the catalogue of the font chosen above. It must outlast the visits to the other
    // tabs.
    EXPECT_EQ(screen.lastFontTireSelected, 2);
    EXPECT_TRUE(Shows(font)) << "the wheels row keeps its font";
    Tap({"Vinyls"});
    EXPECT_TRUE(Shows("Click on the car"));
}

TEST_F(VinylEditorTest, CarsTakeTurnsAtTheDrawerAndIconsFadeBothWays) {
    struct Performer : IVinylDrawPerformer {
        Ref<Component> ComponentToCheck() const override { return V::exteriorTuning; }
        // The comparison turns into 1 for window vinyls and 0 for the other types, so each
        // performer has one surface to draw.
        int GetVinylsCount(VinylsType type, bool) const override { return type == VinylsType::WindowVinyls; }
        void RenderVinyls(VinylsType type, bool) override {
            ++renders;
            V::exteriorTuning->vinylDrawer->CreateVinylContext(type);
            // The context is let go after half a second, not at once. For that time the drawer is
            // taken, which is what makes the second car wait.
            V::exteriorTuning->vinylDrawer->DeleteVinylContext(type, 0.5f);
        }
        int renders = 0;
    };
    StartGame();
    ASSERT_TRUE(Play("load VinylEditor\n until-text \"Click on the car\" 10"));
    ExteriorTuning& screen = *V::exteriorTuning;
    // The editor's own vinyls must leave the drawer first, or the queue would be waiting for them
    // too.
    screen.vinylsEditor->CleanStuff(true);
    Wait(0.1f);

    DrawQueue queue(*screen.vinylDrawer);
    const auto first = std::make_shared<Performer>(), second = std::make_shared<Performer>();
    queue.Enqueue(first);
    queue.Enqueue(second);
    // After 0.3 seconds the first car still holds its context for the half second, so the second
    // must not have drawn. After 1.5 seconds in all, both have had their turn once.
    Wait(0.3f);
    EXPECT_EQ(std::pair(first->renders, second->renders), std::pair(1, 0));
    Wait(1.2f);
    EXPECT_EQ(std::pair(first->renders, second->renders), std::pair(1, 1));
    EXPECT_TRUE(queue.IsEmpty());

    const MaterialPtr icon = Material::Lit(kWhite, 0, 1);
    screen.iconMeshRender = {AddMesh(screen.GetObject(), "Icon", nullptr, icon)};
    screen.StartFade();
    Wait(3);
    EXPECT_EQ(icon->MainColor().a, 0);
    screen.StartUnFade();
    Wait(3);
    EXPECT_EQ(icon->MainColor().a, 1);
}

TEST_F(VinylEditorTest, TheDemoScenesCarsAndBackgroundsTakeTurnsAndItsPanelsSlideAllTheWayAndBack) {
    StartGame();
    ASSERT_TRUE(Play("load LiveryDemo\n until-text \"Next car\" 10"));
    // Lists the indexes of the objects that are switched on, so one comparison shows both which
    // one is on and that the others are off.
    const auto shown = [](const std::vector<Ref<Object>>& objects) {
        std::vector<int> indexes;
        for (int index = 0; const Ref<Object>& object : objects) {
            if (object->ActiveSelf()) indexes.push_back(index);
            ++index;
        }
        return indexes;
    };
    const SwitchVehicle& cars = *Scene::Find<SwitchVehicle>();
    const SwitchBackground& backgrounds = *Scene::Find<SwitchBackground>();
    ASSERT_GE(cars.vehicles.size(), 2);
    ASSERT_GE(backgrounds.background.size(), 2);
    EXPECT_THAT(shown(cars.vehicles), ElementsAre(0));
    EXPECT_THAT(shown(backgrounds.background), ElementsAre(0));

    BodyPaintPicker& picker = *Scene::Find<BodyPaintPicker>();
    // Sets the picker's UV switch beforehand, so that the zeros checked after the change of car
    // show a reset and not just the starting state.
    picker.UVSet();
    const Material& background = *LiveryCreator::instance->baseMaterial;
    const TexturePtr blank = background.MainTexture();
    Tap({"Next car"});
    EXPECT_THAT(shown(cars.vehicles), ElementsAre(1));
    EXPECT_NE(background.MainTexture(), blank) << "the next car comes with a blank canvas";
    EXPECT_EQ(background.MainTexture()->Read().At(7, 7), (Pixel{255, 255, 255, 0}));
    EXPECT_EQ(picker.UVChanged, 0);
    EXPECT_EQ(LiveryCreator::instance->canvasMaterial->GetFloat("_FirstTexUVSet"), 0);
    Tap({"Background"});
    EXPECT_THAT(shown(backgrounds.background), ElementsAre(1));
    EXPECT_THAT(shown(cars.vehicles), ElementsAre(1));

    const Object& panel = *Scene::Find<CanvasAnimations>()->bp;
    Tap({"Projection"});
    // The last element of a projection matrix is 1 for an orthographic camera and 0 for a
    // perspective one.
    EXPECT_EQ(Camera::Main()->Projection()[3][3], 1);
    const float start = panel.LocalPosition().y;
    // The same button slides the panel up by 250 and, on the second tap, back to where it began.
    // Both are measured from the start, so an error cannot add up unseen.
    for (const float rise : {250.0f, 0.0f}) {
        Tap({"demo.body_paint"});
        Wait(1);
        EXPECT_FLOAT_EQ(panel.LocalPosition().y, start + rise);
    }
}

}  // namespace
}  // namespace oncoming
