/*
 * Builds the interface that lies over the road: an area for looking around, and above it the map,
 * mirror, dial, buttons and controls. AddDrivingHud first makes the root with its components, then
 * describes the pieces that refer to their fields, and then builds the pieces, which fills those
 * fields. What must read a field, such as the link to the joystick, therefore comes after the
 * building. The returned DrivingHud names the places where a scene can add more.
 */
#include "content/screens/driving/driving_hud.h"

#include "content/screens/driving/driving_controls.h"
#include "game/core/input/input_manager.h"
#include "game/race/cameras/change_camera.h"
#include "game/race/hud/horn_button.h"
#include "game/race/minimap/mini_map.h"
#include "game/race/minimap/mini_map_screenshot.h"
#include "game/ui/settings/ui_settings_controller.h"
#include "game/ui/shell/mobile_controll_auto_changer.h"
#include "game/ui/shell/ui_links_library.h"
#include "vehicle/camera/rear_mirror.h"
#include "vehicle/dashboard/dashboard.h"
#include "vehicle/dashboard/info_label.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kMapSize = 148;
// At this scale the round window of 148 units shows about 673 m across.
constexpr float kMapUnitsPerMetre = 0.22f;
constexpr float kDialSize = 148;
constexpr float kDialRing = 8;
constexpr float kDialSweep = 270;
constexpr float kSpeedSize = 48;
constexpr float kMirrorScale = 0.8f;

Piece Dial(Dashboard& dashboard) {
    dashboard.revsColor = kAccent;
    dashboard.redlineColor = kDanger;
    const Piece revs = ProgressRing(kDialSize - kPadding, kDialRing).Into(dashboard.revs).Edit<Image>([](Image& ring) {
        // Places the gap at the bottom: the sweep starts at 360 - 270 / 2 = 225 degrees and ends
        // at 495, which is 135. The 90 degrees left open are where the gear stands.
        ring.fillStart = 360 - kDialSweep / 2;
        ring.fillSweep = kDialSweep;
    });
    return Block(kGlass, kRound)
        .Holding(
            {revs,
             Column(Figure(kSpeedSize).Into(dashboard.speed).Centered(), Caption("drive.kmh").Tint(kText).Centered())
                 .Gap(0)
                 .At(Corner::Middle),
             Figure().Tint(kAccent).Into(dashboard.gear).At(Corner::Bottom)})
        .Named("Dial")
        .Pad(kSmallGap)
        .Size(kDialSize);
}

Piece Mirror(Dashboard& dashboard) {
    // Both sides are scaled alike, so the glass keeps the proportions of the mirror's picture and
    // does not distort it.
    const Vec2 size = Vec2(RearMirror::kPixels) * kMirrorScale;
    return Block(kBackdrop, kPanelRadius)
        .Holding({Block(kWhite, kRadius).Size(size.x, size.y).Into(dashboard.mirrorGlass)})
        .Named("Mirror")
        .Pad(kTightGap)
        .Into(dashboard.mirrorFrame)
        .Hidden();
}

Piece MapIcon() {
    // The label is added after the block and so lies over it. Map hands this piece on as the
    // template for its icons.
    return Overlap().Named("Icon").At(Corner::Middle).Do([](Object& object) {
        auto& icon = object.Add<MiniMapIcon>();
        Block(kWhite).Into(icon.image).AddTo(object);
        Caption().Tint(kText).Shadowed().Centered().Into(icon.label).AddTo(object);
    });
}

Piece Map(const Place& place) {
    // The map lies flat, so the world's x and z become the picture's x and y, and the height is
    // dropped.
    const Rect area{{place.mapArea.min.x, place.mapArea.min.z}, {place.mapArea.max.x, place.mapArea.max.z}};
    // An area of 1000 m by 500 m gives a picture of 220 by 110 units. The place's picture has to
    // cover exactly this area, or the icons stand beside the roads they belong to.
    const Vec2 size = area.Size() * kMapUnitsPerMetre;
    // The inner part runs only when the piece is built, so it takes copies of the area, the size
    // and the picture and does not depend on the place.
    return Block(kGlass, kRound).Named("Minimap").Size(kMapSize).Clipping().Do([=, picture = place.map](Object& frame) {
        frame.Add<MiniMapScreenshot>();
        auto& map = frame.Add<MiniMap>();
        map.cubeForMinimap = area;
        map.iconTemplate = MapIcon();
        map.rotationSpeed = 0.15f;
        // The content is as large as the window, but the picture in it may be larger, so it is
        // allowed to overflow and the round frame clips it.
        Overlap(Illustration(picture).Size(size.x, size.y).At(Corner::Middle).Into(map.imageMinimapBg))
            .Size(kMapSize)
            .Edit<Widget>([](Widget& content) { content.layout.overflows = {true, true}; })
            .Into(map.contentRectTransform)
            .AddTo(frame);
        // Added after the map, so that the picture does not cover the rim.
        Block(kClear, kRound).Outline(kText.WithAlpha(0.5f), 2).AddTo(frame);
    });
}

}  // namespace

Piece InfoLine() {
    // A band over the full width, from 20 to 30 per cent of the height. The component sits on the
    // band and the visible block is a child, so the block can be hidden without switching off the
    // component.
    return Overlap().Named("Info").Floating({{0, 0.2f}, {1, 0.3f}}).Do([](Object& object) {
        auto& info = object.Add<InfoLabel>();
        Block(kPanel, kRound)
            .Holding({Heading().Into(info.label)})
            .Pad({kWideGap, kSmallGap})
            .At(Corner::Middle)
            .Into(info.group)
            .AddTo(object);
    });
}

DrivingHud AddDrivingHud(Object& safeArea, const Place& place) {
    DrivingHud hud;
    // Built at once, unlike the pieces below, because the components need an object to sit on.
    Object& root = Overlap().Named("Driving").Pad(kMargin).Into(hud.panel).AddTo(safeArea);
    root.Add<MobileControllAutoChanger>();
    auto& controls = root.Add<OnScreenControls>();
    auto& dashboard = root.Add<Dashboard>();
    auto& settings = root.Add<SettingsButton>();

    // The order is from back to front. The area for looking around fills the screen and must stay
    // first, or it would take the touches meant for the buttons.
    const Pieces pieces{
        Piece("Look around").Floating().With<OrbitArea>().With<Tessk::DragHandler>(),
        Column(Map(place)).AlignChildren(Align::Start, Align::Start).At(Corner::TopLeft).Into(hud.underMap),
        Column(Mirror(dashboard)).AlignChildren(Align::Center, Align::Start).At(Corner::Top).Into(hud.top),
        Column(Row(HudButton("video").Named("Camera").OnClick(ChangeCamera::TriggerButtonDownEvent),
                   HudButton("settings").Named("Settings").OnClick(settings, &SettingsButton::ShowSettings)))
            .AlignChildren(Align::End, Align::Start)
            .At(Corner::TopRight)
            .Into(hud.underCornerButtons),
        Column(Row(HudButton("bullhorn").Named("Horn").With<HornButton>()).Into(hud.buttons),
               SteeringControls(controls))
            .Gap(kWideGap)
            .At(Corner::BottomLeft),
        Column(Dial(dashboard), PedalControls(controls))
            .Gap(kPadding)
            .AlignChildren(Align::End, Align::End)
            .At(Corner::BottomRight),
        InfoLine()};
    // Only here are the widgets made, and with them the fields of the controls, the dashboard and
    // the hud filled.
    for (const Piece& piece : pieces) piece.AddTo(root);
    // For the components that look the driving widgets up.
    root.Add<UILinksLibrary>().horizontalJoystick = controls.joystick;
    return hud;
}

}  // namespace oncoming
