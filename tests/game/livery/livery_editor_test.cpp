/*
 * Plays the livery editor through its buttons and compares the player's sticker list, the faces on
 * the canvas and the texture that a car ends up with. Records gives the live list in the order of
 * making, while OnCanvas gives the drawing order, and the two may differ. One fixture works on the
 * page in the garage, a second bakes textures in a bare scene, and a third, derived from the
 * first, signs a player in to a server process. The helpers go through global instances, so the
 * game has to be started before they are called.
 */
#include "content/cars/livery_rig.h"
#include "content/data/game_data.h"
#include "game/cloud/accounts/authentication.h"
#include "game/cloud/saves/functions_api.h"
#include "game/core/game_manager.h"
#include "game/core/global_events_manager.h"
#include "game/core/player/data_base.h"
#include "game/garage/car/appearance_record.h"
#include "game/garage/car/vehicle_garage_blank.h"
#include "game/livery/editor/livery_ui_controller.h"
#include "game/livery/tools/body_paint_picker.h"
#include "game/race/cars/player_manager.h"
#include "game/support/game_test.h"
#include "game/ui/shell/main_back_btn_controller.h"
#include "support/server_process.h"

namespace oncoming {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The position, rotation and colour keep their defaults, so two stars with the same index and
// layer compare equal. The tests rely on this to show that a record was not altered.
StickerItem Star(int index, std::int16_t layer) {
    return {.index = index, .layer = layer, .scale = Vec3(1), .isSticker = true};
}

class LiveryEditorTest : public GameTest {
protected:
    void OpenLiveryPage() {
        StartGame();
        Tap({"Garage", "Appearance", "LiveryPage"});
    }

    // The touch puts down the sticker that was tapped before it. The pause lets the editor open
    // before the next tap looks for its buttons.
    void TouchTheCar() { ASSERT_TRUE(Play("tap 640 330\n wait 0.7")); }

    static LiveryCreator& Creator() { return *LiveryCreator::instance; }
    // This is a reference to the game's own list, not a copy: a test that assigns to it replaces
    // what the player has stored for the first slot of the starter car.
    static std::vector<StickerItem>& Records() {
        return GameManager::instance->vehiclePool->Data.at(PlayerMainData::kStarterCar).stickerSlots.at(0).stickers;
    }

    /// The catalogue indexes of what is on the canvas, from the bottom up.
    static std::vector<int> OnCanvas() {
        std::vector<int> indexes;
        // The order is that of the children under the brush container, so the test sees what is
        // drawn over what.
        for (const BrushCursore* face : Creator().brushContainer->GetAllInChildren<BrushCursore>())
            indexes.push_back(face->GetCurrentIndex());
        return indexes;
    }
};

TEST_F(LiveryEditorTest, ANewPlayersLiveryIsThereAfterARestartAndInARace) {
    // The script runs first, over the folder that this fixture uses too. StartGame below then has
    // to find the livery in what that run left behind, which makes it the restart of the test's
    // name.
    const PlaytestRun run = RunPlaytest(folder.Path(), PlayScript("livery.play"));
    ASSERT_EQ(run.status, 0) << run.output;
    StartGame();

    ASSERT_EQ(Records().size(), 2);
    const StickerItem star = Records()[0];
    EXPECT_EQ(Records()[1].text, "Go fast");
    EXPECT_EQ(Records()[1].layer, 0) << "under the star, which was made first";
    // Flipping is kept as a negative x scale, so one comparison covers both edits: -1.3 passes,
    // while 1.3 (not flipped) and -1.0 (not enlarged) fail.
    EXPECT_LT(star.scale.x, -1.2f) << "larger, and flipped";
    EXPECT_NEAR(star.rotation.z, 28, 10);
    EXPECT_GT(star.position.x, Records()[1].position.x) << "moved forward";
    EXPECT_EQ(OnCanvas().size(), 2);
    EXPECT_EQ(DataBase::moneyData.dollars.Value(), 10'000);

    ASSERT_TRUE(Play("load LocationPerformanceTest\n wait 8"));
    const Object& car = GameManager::instance->firstPlayer.playerManager->GetObject();
    const Picture livery = car.Require<VehicleGarageBlank>().BodykitMaterial->MainTexture()->Read();
    // Sticker positions are measured from the middle of the canvas, so half is added before
    // scaling to pixels. A sticker at x = 0 gives 0.5, which is pixel 1024 in a picture 2048 wide.
    const Size2 middle = (Vec2(star.position.ToVector3()) + 0.5f) * Vec2(livery.Size());
    const Color shown = livery.At(middle.x, middle.y).ToColor();
    EXPECT_NEAR(shown.r, star.color.x, 0.02f);
    EXPECT_LT(shown.b, 0.2f);
}

TEST_F(LiveryEditorTest, OnBothSidesAStickerIsUprightUnmirroredAndUndistorted) {
    OpenLiveryPage();
    Tap({"Sticker0"});
    // The two yaws are half a turn apart, so the camera looks at one side of the car and then at
    // the other.
    for (const float yaw : {90.0f, 270.0f}) {
        Scene::Find<OrbitCam>()->yaw = yaw;
        Wait(0.1f);
        // Moves the brush to a screen point and returns where its cursor lands on the canvas. The
        // differences between such points show how the canvas lies on the body there.
        const auto canvasPointAt = [&](Vec2 screen) {
            EXPECT_TRUE(Creator().MoveBrushTo(screen));
            return Vec2(Creator().brushCursor->GetObject().Position());
        };
        const Vec2 door{690, 400};
        const Vec2 right = canvasPointAt(door + Vec2(30, 0)) - canvasPointAt(door);
        const Vec2 up = canvasPointAt(door + Vec2(0, 30)) - canvasPointAt(door);
        // The x part of a unit vector above 0.98 leaves at most about 11 degrees of tilt. Since it
        // must be positive, a mirrored side fails as well.
        EXPECT_GT(Normalized(right).x, 0.98f) << yaw;
        // Sweeps across the car in steps of 10 pixels and skips the points that miss. A hit must
        // have the same sign of x as the camera; otherwise the product is negative and the ray has
        // gone through to the other side.
        for (Vec2 screen{400, 370}; screen.x < 1000; screen.x += 10) {
            const float side = Creator().sceneCamera->GetObject().Position().x;
            if (Creator().MoveBrushTo(screen)) EXPECT_GT(Creator().hitPoint.x * side, 0) << "on the far side";
        }
        // Both steps were 30 pixels on the screen, so equal lengths on the canvas mean that a
        // sticker keeps its proportions. A tenth is allowed for the curve of the body.
        EXPECT_NEAR(up.y / right.x, 1, 0.1f) << yaw;
    }
    ASSERT_TRUE(Creator().MoveBrushTo({690, 400}));
    EXPECT_TRUE(Creator().touchUV);
    const Vec2 uv = Creator().pixelUV;
    // The point is off the car. Only touchUV may change on a miss; pixelUV must still hold the
    // last hit.
    EXPECT_FALSE(Creator().MoveBrushTo({5, 700}));
    EXPECT_FALSE(Creator().touchUV);
    EXPECT_EQ(Creator().pixelUV, uv) << "a miss changes nothing else";
}

TEST_F(LiveryEditorTest, DoneRecordsOnceAndTheSlidersKeepAFlip) {
    OpenLiveryPage();
    Tap({"Sticker1"});
    TouchTheCar();
    Tap({"Flip"});
    // Drags a slider after the flip. The scale has to grow while its sign stays negative, which
    // the check for less than -1 covers in one go.
    ASSERT_TRUE(Play("drag 572 610 660 610"));
    Tap({"Duplicate", "Done"});
    // Called directly, with nothing left in edit. Duplicate and the first Done account for the two
    // records, so a third would mean that the same sticker was stored again.
    Scene::Find<LiveryUIController>()->Done();

    ASSERT_EQ(Records().size(), 2);
    EXPECT_LT(Records()[1].scale.x, -1);
    EXPECT_TRUE(Shows("2/50"));
}

TEST_F(LiveryEditorTest, ARestoredListIsDrawnByLayerAndNothingOfItIsLostByEditing) {
    OpenLiveryPage();
    const StickerItem withoutFont{.index = 20, .text = "kept"};
    // The layers have a gap and a tie on purpose. The two stars on layer 2 keep their order in the
    // list and the one on layer 7 comes last, which gives 1, 2, 3. The text has no font, so it is
    // not drawn, but its record must survive.
    Records() = {Star(3, 7), withoutFont, Star(1, 2), Star(2, 2)};
    Tap({"Edit"});
    EXPECT_THAT(OnCanvas(), ElementsAre(1, 2, 3));

    // Row 0 is the bottom of the canvas, so LayerUp moves a sticker up the list and under its
    // neighbour: 1, 2, 3 becomes 1, 3, 2. Deleting row 0 then leaves 3, 2.
    Tap({"Layer2", "LayerUp"});
    Scene::FindObject("Layer0")->Require<CreatedStickerItemUI>().deleteBtn->onClick.Invoke();
    EXPECT_THAT(OnCanvas(), ElementsAre(3, 2)) << "the sticker in edit comes back";

    Tap({"Layer0"});
    const auto& list = *Scene::Find<LiverySaverUI>();
    EXPECT_EQ(list.choosedDecalBtnIndex, 0);
    EXPECT_TRUE(Scene::FindObject("Layer0")->Require<CreatedStickerItemUI>().frame->ActiveSelf());
    // Back drops the edit, so the flip must not reach the record: star 3 still has to equal a
    // plain Star below.
    Tap({"Flip", "Back"});
    EXPECT_EQ(list.choosedDecalBtnIndex, LiveryCreator::kNothing);
    EXPECT_THAT(OnCanvas(), ElementsAre(3, 2));
    // Layers are renumbered from 0 without gaps, so star 3 goes from 7 to 0 and star 2 from 2 to
    // 1. The records themselves do not move, and the text stays between them.
    EXPECT_THAT(Records(), ElementsAre(Star(3, 0), withoutFont, Star(2, 1))) << "in their own order";

    const StickerItem alsoWithoutFont{.index = 21, .text = "new"};
    EXPECT_EQ(Scene::Find<LiverySaverUI>()->AddNewSticker(alsoWithoutFont, nullptr), nullptr) << "it gets no row";
    EXPECT_THAT(Records(), ElementsAre(Star(3, 0), withoutFont, Star(2, 1), alsoWithoutFont));
}

TEST_F(LiveryEditorTest, TheCloseButtonLeavesAtOnceAndThisGamesStickersCanBeTakenOff) {
    OpenLiveryPage();
    // Put straight into the list, so the editor does not count it among the stickers made in this
    // game. ClearBought has to leave it alone.
    Records() = {Star(3, 0)};
    Tap({"Sticker1"});
    TouchTheCar();
    auto& editor = *Scene::Find<LiveryUIController>();
    const Vec3 gizmo = editor.Cursore->Position();
    ASSERT_NE(gizmo, editor.startCursorePos) << "the gizmo is over the touched point";
    editor.SetCursoreDefPos();
    EXPECT_EQ(editor.Cursore->Position(), editor.startCursorePos);
    Tap({"Done"});
    ASSERT_EQ(Records().size(), 2);
    EXPECT_EQ(editor.boughtOneSeansStickers.size(), 1);

    TotalVinylBarController& total = *editor.totalVinylBar;
    // The running total and its label are separate: after 250 is added the total reads 250 while
    // the label still shows 0.
    total.AddTotalMoney(250);
    EXPECT_EQ(total.CurrentTotalMoney(), 250);
    EXPECT_EQ(total.totalMoneyText->Text(), "0") << "nothing is charged";
    total.SetCurrentTotalMoney(0);

    editor.ClearBought();
    EXPECT_THAT(Records(), ElementsAre(Star(3, 0))) << "what was there before stays";
    EXPECT_TRUE(Shows("0/50"));

    // The depth counts what the back button can still close. With a sticker in edit, CloseLivery
    // ends only the edit and the depth stays; the second tap leaves the editor and takes one off.
    const std::size_t depth = MainBackBTNController::Depth();
    Tap({"Layer0", "CloseLivery"});
    EXPECT_EQ(MainBackBTNController::Depth(), depth) << "an edit ends, and the editor stays";
    EXPECT_THAT(OnCanvas(), ElementsAre(3));
    Tap({"CloseLivery"});
    EXPECT_FALSE(Shows("Layers"));
    EXPECT_EQ(MainBackBTNController::Depth(), depth - 1);
    EXPECT_THAT(Records(), ElementsAre(Star(3, 0)));
    EXPECT_EQ(Creator().сhoosedDecalIndex, LiveryCreator::kNothing);
}

TEST_F(LiveryEditorTest, LeavingThePageDisarmsTheFirstTouch) {
    OpenLiveryPage();
    const std::size_t depth = MainBackBTNController::Depth();
    // Choosing a sticker arms the next touch on the car to open the editor. Changing the page must
    // cancel that, so the touch below may neither show the layers nor add a step for the back
    // button.
    Tap({"Sticker0", "PaintPage"});
    TouchTheCar();
    EXPECT_FALSE(Shows("Layers"));
    EXPECT_EQ(MainBackBTNController::Depth(), depth);
}

TEST_F(LiveryEditorTest, TheBodyPaintPickerKeepsHuesAndGreysItsCorners) {
    StartGame();
    BodyPaintPicker& picker = *Creator().bodyPaintPicker;
    // Colours are compared as pixels, so rounding inside the picker that is too small to show does
    // not fail the test.
    EXPECT_EQ(Pixel::From(picker.GetColor()), Pixel::From({0.9f, 0.9f, 0.9f}));
    for (const Color color : {Color{0, 0, 1}, Color{1, 0, 1}}) {
        picker.Setup(color);
        EXPECT_EQ(Pixel::From(picker.GetColor()), Pixel::From(color));
    }
}

TEST_F(LiveryEditorTest, TheTextPanelTakesWhatIsTypedAndConfirmsOnce) {
    OpenLiveryPage();
    auto& panel = *Scene::Find<LiveryInputUIPanel>();
    int confirmed = 0;
    // The action is good for one confirmation: the second click finds none, and the count stays at
    // 1.
    panel.OnConfirumOneTime([&] { ++confirmed; });
    panel.inputField->Focus();
    ASSERT_TRUE(Play("type \"Привет\""));
    EXPECT_EQ(panel.inputText, "Привет");
    panel.confirumneBtn->onClick.Invoke();
    panel.confirumneBtn->onClick.Invoke();
    EXPECT_EQ(confirmed, 1);

    panel.OnConfirumOneTime([&] { ++confirmed; });
    panel.exitBtn->onClick.Invoke();
    panel.confirumneBtn->onClick.Invoke();
    EXPECT_EQ(confirmed, 1) << "leaving forgets the action";

    const std::size_t depth = MainBackBTNController::Depth();
    // Opening the panel adds a step for the back button, so CloseLast closes the panel and not the
    // editor behind it. The waits give the panel time to appear and to go.
    Scene::Find<LiveryUIController>()->ActivateInputPanel(true);
    EXPECT_EQ(MainBackBTNController::Depth(), depth + 1);
    Wait(0.3f);
    EXPECT_TRUE(panel.canvasGroup->GetObject().ActiveSelf());
    MainBackBTNController::CloseLast();
    Wait(0.3f);
    EXPECT_FALSE(panel.canvasGroup->GetObject().ActiveSelf());
}

TEST_F(LiveryEditorTest, EveryFontOfTheCatalogueWritesRussianAndEnglish) {
    StartGame();
    // A string of char32_t holds one letter in each element. In UTF-8 each Cyrillic letter takes
    // two bytes, and the loop would look up halves of letters.
    const std::u32string letters = U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюяAZaz09";
    for (const StickerInfoItem& font : GameData::Get().stickers.TextStickers) {
        // Glyph 0 is what a font gives for a character it lacks. The plus sign in the message
        // turns the letter into a number, so that its code is printed in hex.
        for (const char32_t letter : letters)
            EXPECT_NE(font.fontAsset->GlyphOf(letter), 0) << font.name << " lacks U+" << std::hex << +letter;
    }
}

/// A yard with a canvas of its own, outside the garage.
class LiveryBakeTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        // The scene has to be registered under its name before the script can load it.
        Scene::Register("Yard", [](Object& scene) { AddLiveryRig(scene); });
        ASSERT_TRUE(Play("load Yard"));
    }

    TexturePtr Bake(std::vector<StickerItem> stickers) {
        // The bake runs over several frames as a task, so the result is read only after it has
        // stopped running. The task is kept in a local until then.
        const Task<TexturePtr> bake = LiveryCreator::instance->CreateTextureFromData(std::move(stickers), kWhite);
        EXPECT_TRUE(WaitUntil([&] { return !bake.IsRunning(); }));
        return bake.Result();
    }
};

TEST_F(LiveryBakeTest, AnEmptyListGivesTheBlankCanvasInATextureOfItsOwn) {
    const LiveryCreator& canvas = *LiveryCreator::instance;
    const Picture background = canvas.baseMaterial->MainTexture()->Read();
    EXPECT_EQ(background.Size(), Size2(1024));
    EXPECT_EQ(background.At(512, 512), (Pixel{255, 255, 255, 0}));

    const TexturePtr blank = Bake({});
    EXPECT_EQ(blank->Size(), Size2(LiveryCreator::kTextureSide));
    // A render texture would be drawn over by the next bake. The cast has to fail, which shows
    // that the caller got a picture of its own.
    EXPECT_EQ(dynamic_cast<const RenderTexture*>(blank.get()), nullptr) << "read back, not the canvas itself";
    const Picture picture = blank->Read();
    EXPECT_TRUE(std::ranges::all_of(picture.Pixels(), [](Pixel pixel) { return pixel.a == 0; }));
    EXPECT_FALSE(canvas.canvasCam->GetObject().ActiveSelf()) << "the camera is off between bakes";
    EXPECT_FALSE(canvas.canvasCam->targetTexture) << "and the canvas goes with its bake";

    // A second bake with different content: the same pixel is opaque here and must still be clear
    // in the first texture.
    const TexturePtr star = Bake({Star(0, 0)});
    EXPECT_NE(star, blank);
    EXPECT_EQ(star->Read().At(1024, 1024).a, 255);
    EXPECT_EQ(blank->Read().At(1024, 1024).a, 0) << "an earlier texture stays as it was";
}

/// The player is signed in to a real server.
class LiveryInTheCloudTest : public LiveryEditorTest {
protected:
    void SetUp() override {
        // The server must be set before the game starts, so that the game signs in there from the
        // beginning.
        UseServer(server.Address().Text());
        StartGame();
        Authentication& account = *Authentication::instance;
        account.nameRegisterField->SetText("Ann");
        account.emailRegisterField->SetText("ann@example.com");
        account.passwordRegisterField->SetText("open sesame");
        account.confirmPasswordRegisterField->SetText("open sesame");
        account.Register();
        // Register returns before the server has answered, so the test goes on only once there is
        // a user.
        ASSERT_TRUE(WaitUntil([&] { return account.User().has_value(); }));
    }

    // As a member it is constructed before SetUp asks for its address, and it lasts until the test
    // is over.
    ServerProcess server;
};

TEST_F(LiveryInTheCloudTest, StickersStayInTheOrderOfMakingWhileTheirLayersChange) {
    // The taps are written out because OpenLiveryPage would start the game again, and SetUp has
    // done that already.
    Tap({"Garage", "Appearance", "LiveryPage"});
    for (const std::string sticker : {"Sticker0", "Sticker1", "Sticker2"}) {
        Tap({sticker});
        TouchTheCar();
        Tap({"Done", "Back"});
    }
    // Sticker 2 starts as the top row and needs two steps to reach the bottom; the third has
    // nowhere to go and must change nothing. The layers of stickers 0, 1 and 2 go from 0, 1, 2 to
    // 1, 2, 0.
    Tap({"Edit", "Layer2", "LayerUp", "LayerUp", "LayerUp", "Done"});
    const auto indexAndLayer = [](std::span<const StickerItem> stickers) {
        std::vector<std::pair<int, int>> pairs;
        for (const StickerItem& sticker : stickers) pairs.emplace_back(sticker.index, sticker.layer);
        return pairs;
    };
    const auto saved = indexAndLayer(Records());
    EXPECT_THAT(saved, ElementsAre(Pair(0, 1), Pair(1, 2), Pair(2, 0)));
    EXPECT_THAT(OnCanvas(), ElementsAre(2, 0, 1));

    // The record carries the stickers as a flat array of floats with the texts beside it. Reading
    // it back must give the same order and layers.
    const AppearanceRecord wire =
        AppearanceRecord::Of(GameManager::instance->vehiclePool->Data.at(PlayerMainData::kStarterCar));
    EXPECT_EQ(indexAndLayer(Extensions::FloatArrayToStickeData(wire.stickerData, wire.textes)), saved);

    // Raised by hand, since no menu is loaded here. Asking the server for the car afterwards shows
    // whether the new order has reached it.
    GlobalEventsManager::onMainMenuLoad.Invoke();
    const Task<Json> load =
        FunctionsApi::CallLoadVehicleByName(JsonText({{"vehicleName", NameOf(PlayerMainData::kStarterCar)}}));
    ASSERT_TRUE(WaitUntil([&] { return !load.IsRunning(); }));
    // The answer is a JSON string that itself contains JSON, so it is taken out as text and parsed
    // a second time before the stickers can be read.
    const auto inTheCloud =
        FromJson<std::vector<StickerItem>>(ParseJson(load.Result().get<std::string>()).at("stickers"));
    EXPECT_EQ(indexAndLayer(inTheCloud), saved);
}

}  // namespace
}  // namespace oncoming
