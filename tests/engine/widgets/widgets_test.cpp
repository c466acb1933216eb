/*
 * Builds small interfaces from kit pieces on a test canvas, feeds them pointer, key and text
 * input, and checks layout, events, label texts and drawn pixels. The fixture adds a piece to the
 * canvas and steps a frame, so that its bounds and targets can be looked up straight afterwards.
 * Fed input takes effect when the engine steps, so the tests step between feeding it and checking
 * the result.
 */
#include "content/screens/kit/kit.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/world_canvas.h"
#include "support/engine_test.h"

namespace oncoming {
namespace {

using Inspection::Reach;
using testing::ElementsAre;

class WidgetsTest : public EngineTest {
protected:
    void Show(const Piece& piece) {
        Build([&](Object& root) { piece.AddTo(AddScreenCanvas(root, "Canvas")); });
        Step();
    }

    static Rect BoundsOf(std::string_view name) { return Scene::FindObject(name)->Require<Widget>().WorldBounds(); }

    // Steps after each event, so that press, move and release arrive in separate frames, and gives
    // the release two frames to take effect.
    void Drag(Vec2 from, Vec2 to) {
        InputFeed::PointerDown(0, from);
        Step();
        InputFeed::PointerMove(0, to);
        Step();
        InputFeed::PointerUp(0, to);
        Step(2);
    }

    // Uses the target's position whatever its reach, so a covered or disabled control can be
    // tapped too, to show that nothing happens.
    void Tap(std::string_view textOrName) {
        const Vec2 position = Inspection::FindTarget(textOrName).position;
        Drag(position, position);
    }
};

TEST_F(WidgetsTest, RowsShareOutSpareRoomAndPressTextsTogether) {
    Show(Column(
             Row(Piece("Fixed").Size(100, 20), Piece("One").Grow(), Piece("Three").Grow(3)).Gap(10).Width(520),
             Row(Body().Literal("a text that is far too long for the room it has").Named("Long"), Piece("End").Size(50))
                 .Width(200))
             .AlignChildren(Align::Start, Align::Start));

    EXPECT_EQ(BoundsOf("Fixed"), (Rect{{0, 700}, {100, 720}}));
    // Of the width of 520, the fixed 100 and two gaps of 10 leave 400 to share. Weights 1 and 3
    // turn that into 100 and 300, so the last piece ends at 520.
    EXPECT_EQ(BoundsOf("One").Size().x, 100);
    EXPECT_EQ(BoundsOf("Three").max.x, 520);
    EXPECT_EQ(BoundsOf("End").max.x, 200);
    EXPECT_GT(BoundsOf("Long").Size().y, 3 * Theme::kBodySize) << "wrapped onto several lines";
}

TEST_F(WidgetsTest, OnlyAnUncoveredEnabledButtonClicks) {
    int clicks = 0;
    Ref<Button> button;
    Ref<Object> cover;
    Show(Overlap(MainButton("close").At(Corner::Top).Into(button).OnClick([&] { ++clicks; }),
                 Dialog("Cover").Into(cover)));
    const auto tryIt = [&] {
        Tap("Close");
        return Inspection::FindTarget("Close").reach;
    };

    EXPECT_EQ(tryIt(), Reach::Covered);
    cover->SetActive(false);
    EXPECT_EQ(tryIt(), Reach::Reachable);
    // Pressed on the button but released away from it, which must not count as a click.
    Drag(BoundsOf("close").Center(), {5, 5});
    button->interactable = false;
    EXPECT_EQ(tryIt(), Reach::Disabled);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, EachFingerHoldsItsOwnControl) {
    Ref<Button> pedal;
    Ref<Joystick> stick;
    Show(Row(IconButton("car").Into(pedal), Stick(200).Into(stick)));
    InputFeed::PointerDown(1, BoundsOf("car").Center());
    InputFeed::PointerDown(2, BoundsOf("Joystick").Center());
    Step();
    // Far beyond the stick's size of 200, so the direction must be cut to length 1.
    InputFeed::PointerMove(2, BoundsOf("Joystick").Center() + Vec2(500, 0));
    Step();
    EXPECT_EQ(stick->Direction(), Vec2(1, 0));

    InputFeed::PointerUp(2, {});
    Step();
    EXPECT_EQ(stick->Direction(), Vec2());
    EXPECT_TRUE(pedal->IsPressed());
}

TEST_F(WidgetsTest, DraggingAListScrollsItWithoutClicking) {
    std::vector<int> clicked;
    Show(VerticalScroll(Column(Times(20, [&](int i) {
             // The index is copied into the click handler, because the factory's own parameter is
             // gone by the time a click comes.
             return QuietButton("").Literal(std::to_string(i)).OnClick([&, i] { clicked.push_back(i); });
         }))).Size(300, 200));
    EXPECT_EQ(Inspection::FindTarget("19").reach, Reach::Missing);

    // The drag starts on a button, so the press must turn into a scroll and not a click. Its far
    // end point takes the list to the bottom whatever the height of a row.
    Drag(Inspection::FindTarget("2").position, {640, 5000});
    Tap("19");
    EXPECT_THAT(clicked, ElementsAre(19));
}

TEST_F(WidgetsTest, ValuesAreReportedOnlyWhenTheyChange) {
    Ref<Slider> slider;
    Ref<Dropdown> dropdown;
    std::vector<float> values;
    Show(Column(SliderBar(0, 4, true).Into(slider), DropdownBox({"first", "second"}).Into(dropdown)));
    const Subscription sliding = slider->onValueChanged.AddListener([&](float value) { values.push_back(value); });
    const Subscription choosing =
        dropdown->onValueChanged.AddListener([&](int value) { values.push_back(static_cast<float>(value)); });

    slider->SetValue(0);
    // The press in the middle of 0 to 4 reports 2, and the move past the right end reports 4.
    Drag(BoundsOf("Track").Center(), {5000, 0});
    // Cut to the maximum of 4, which the slider already has, so nothing is reported.
    slider->SetValue(9);
    Tap("first");
    Tap("second");
    EXPECT_THAT(values, ElementsAre(2, 4, 1));
}

TEST_F(WidgetsTest, AFieldCountsUtf16UnitsAndShowsMarkupLiterally) {
    Ref<InputField> field;
    Show(TextBox("", 7).Into(field));
    Tap("TextBox");
    // The limit of 7 is used up by four units for the tag-like text, one for the Cyrillic letter
    // and two for the first emoji, so the second emoji is left out.
    InputFeed::Text("<lt>Я😀😀");
    Step();
    EXPECT_EQ(field->label->ShownText(), "<lt>Я😀");

    InputFeed::KeyDown(Key::Backspace);
    InputFeed::KeyDown(Key::Return);
    Step();
    EXPECT_EQ(field->Text(), "<lt>Я");
    EXPECT_FALSE(Input::IsEditingText());

    field->label->SetMarkup("<color=#FF0000>" + Markup::Escape("</color><b") + "</color>");
    EXPECT_EQ(field->label->ShownText(), "</color><b");
}

TEST_F(WidgetsTest, LabelsFollowTheLanguage) {
    Ref<Label> label;
    Show(Body().Into(label));
    // The value itself looks like a placeholder; it must be put in once and not be filled in
    // again.
    label->SetKey("level.missing", {{"exp", "{exp}"}});
    Localization::Select("ru");
    EXPECT_EQ(label->Text(), "До нового уровня: {exp} опыта");
}

TEST_F(WidgetsTest, ACameraFilmsAWorldCanvasInSiblingOrder) {
    const auto film = std::make_shared<RenderTexture>(Size2(64), RenderTexture::Depth::None);
    Build([&](Object& root) {
        auto& camera = root.AddChild("Camera").Add<Camera>();
        camera.GetObject().SetLocalPosition({0, 0, -10});
        camera.orthographic = true;
        // This is half the height of the view, so 64 units fall on 64 pixels, one each, and the
        // block of 60 leaves a margin of 2 on each side.
        camera.orthographicSize = 32;
        camera.targetTexture = film;
        Overlap(Block(Color::Hex(0xFF0000)).Size(60), Title().Literal("I").FontSize(45).Centered())
            .With<WorldCanvas>()
            .AddTo(root);
    });
    Step();
    const Picture picture = film->Read();
    // Left of the letter the block shows; at the centre the letter, a later sibling, covers it.
    EXPECT_EQ(picture.At(10, 32), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(32, 32), (Pixel{255, 255, 255, 255}));
}

/// Leaves kit.png in the folder for temporary files, for a person to look at.
TEST_F(WidgetsTest, EveryThemedPieceIsDrawn) {
    const auto filled = [](Image& image) { image.fillAmount = 0.65f; };
    const auto on = [](Toggle& toggle) { toggle.SetOn(true); };
    const Piece displays =
        Panel(Title("settings.title"), Heading("mode.campaign"), Body("no_internet.body"), Caption("hint.oncoming"),
              Divider(), Row(DollarsFigure(), GoldFigure(), Badge("level.reached")), Labeled("settings.fog", Figure()),
              ProgressBar().Edit<Image>(filled), Row(ProgressRing(48, 4).Edit<Image>(filled), Spinner(), Icon("car")),
              Card(OrEmpty(Column(), "menu.waiting")), Stick(140));
    const Piece buttons =
        Panel(MainButton("menu.race", "flag-checkered"), QuietButton("shell.back", "arrow-left"),
              DangerButton("no_internet.quit"), MainButton("close").Disabled(),
              Row(IconButton("settings"), Switch(), Switch().Edit<Toggle>(on), CheckBox("settings.fog")),
              Grid(2, Choice("settings.low"), Choice("settings.high").Edit<Toggle>(on)), OnOffSwitch(),
              VerticalScroll(Column(Times(6, [](int) { return OptionButton("menu.garage", "car"); }))));
    const Piece fields = Panel(
        SliderBar().Edit<Slider>([](Slider& slider) { slider.SetValue(0.4f); }), DropdownBox({"region.eu"}),
        TextBox("menu.profile"), PasswordBox("").Edit<InputField>([](InputField& field) { field.SetText("secret"); }),
        ColorBox(200).Edit<ColorPicker>([](ColorPicker& picker) { picker.SetColor(Theme::kInfo); }));
    Show(Row(Piece(displays).Grow(), Piece(buttons).Grow(), Piece(fields).Grow())
             .Pad(Theme::kMargin)
             .Background(Theme::kControl, 0));

    const Picture screen = engine.Screenshot();
    screen.SavePng(testing::TempDir() + "kit.png");
    const Size2 onButton = Vec2(BoundsOf("menu.race").min.x + 20, BoundsOf("menu.race").Center().y);
    const Color ground = screen.At(onButton.x, onButton.y).ToColor();
    // Halfway up the button its gradient should have reached the mean of the two theme colours.
    EXPECT_NEAR(ground.g, (Theme::kAccent.g + Theme::kDeepAccent.g) / 2, 0.02f);
}

}  // namespace
}  // namespace oncoming
