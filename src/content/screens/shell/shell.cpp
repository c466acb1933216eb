/*
 * Builds the persistent interface in one pass: sound players, settings panel, canvas with top bar
 * and back buttons, loading screen and warning panels. Builder functions lay out pieces and use
 * Into to fill the fields of the components that later drive them, so layout lives here and
 * behaviour in the components. BuildShell runs first to last, and its order decides what covers
 * what. It ends by wiring the level manager to the pop-up layer and returning the references other
 * components need.
 */
#include "content/screens/shell/shell.h"

#include "content/screens/kit/kit.h"
#include "content/screens/shell/loading_screen.h"
#include "content/screens/shell/settings_screen.h"
#include "content/screens/shell/top_bar.h"
#include "content/sounds/interface_sounds.h"
#include "engine/base/workers.h"
#include "game/core/economy/level_panels.h"
#include "game/core/economy/player_level_manager.h"
#include "game/core/settings/game_settings.h"
#include "game/ui/shell/dont_destroy_canvas.h"
#include "game/ui/shell/main_back_btn_controller.h"
#include "game/ui/shell/mobile_controll_auto_changer.h"
#include "game/ui/shell/panel_no_internet.h"
#include "game/ui/shell/save_notices.h"
#include "game/ui/shell/show_fps_mobile.h"
#include "game/ui/shell/sounds_manager.h"

namespace oncoming {
namespace {

using namespace Theme;

// Runs up to the co_await on the caller's thread, then waits for a worker to make the clip, so the
// interface can go on building without music. Play has to follow the clip's assignment. The
// reference is held across the wait, so the audio source must still exist when the clip arrives.
Task<> StartMusic(AudioSource& source) {
    source.mixer = &GameSettings::audioMixerMusic;
    source.loop = true;
    source.clip = co_await RunOnWorker(InterfaceSounds::MakeMusic);
    source.Play();
}

// The three short effects are made right here, while the music is left to finish on its own: the
// task that StartMusic returns is not awaited. The music gets a child object with its own source,
// because it goes through a different mixer from the effects.
void BuildSoundPlayers(Object& sounds) {
    sounds.Add<AudioSource>().mixer = &GameSettings::audioMixerSounds;
    SoundsLibrary& library = sounds.Add<SoundsManager>().library;
    library.AddSound("click", InterfaceSounds::Click());
    library.AddSound("swish", InterfaceSounds::Swish());
    library.AddSound("fanfare", InterfaceSounds::Fanfare());
    StartMusic(sounds.AddChild("Music").Add<AudioSource>());
}

// Serves as a template: the level manager gets this function itself, not a finished panel. The
// inner Overlap goes into canvasGroup and starts hidden, while the outer one fills the object that
// carries the component.
void BuildNewLevelPanel(Object& object) {
    auto& panel = object.Add<NewLevelPanel>();
    Overlap(Sounding(Dialog("NewLevel", Title("level.reached").Centered(),
                            Figure(kHeroSize).Tint(kAccent).Centered().Into(panel.textLevel),
                            Row(DollarsFigure(kTitleSize).Into(panel.textDollars),
                                GoldFigure(kTitleSize).Into(panel.textGold))
                                .Gap(kWideGap)
                                .AlignX(Align::Center),
                            MainButton("level.collect").OnClick(panel, &NewLevelPanel::DestroyThisGo)),
                     InterfaceSounds::Fanfare())
                .Into(panel.canvasGroup)
                .Hidden())
        .Named("NewLevelPanel")
        .Fill(object);
}

// The two buttons are only handed to the component; no click handler is attached here.
void BuildNoInternetPanel(Object& object) {
    auto& panel = object.Add<PanelNoInternet>();
    Dialog("NoInternet", Icon("wifi-off", kLargeTarget).Tint(kAccent), Title("no_internet.title").Centered(),
           Body("no_internet.body").Tint(kMutedText).Centered(),
           Grid(2, QuietButton("no_internet.quit").Into(panel.buttonQuit),
                MainButton("no_internet.check").Into(panel.buttonCheckAgain)))
        .Hidden()
        .Fill(object);
}

// The two dialogs leave their body text to the component, through damagedText and partText,
// whereas the third notice has a fixed text. That one is a strip at the bottom edge with no
// button, so the player cannot dismiss it from here.
void BuildSaveNotices(Object& object) {
    auto& notices = object.Add<SaveNotices>();
    Overlap(Dialog("SaveDamaged", Icon("alert-circle-outline", kLargeTarget).Tint(kAccent),
                   Title("save.damaged.title").Centered(), Body().Tint(kMutedText).Centered().Into(notices.damagedText),
                   MainButton("save.damaged.close").Into(notices.damagedClose))
                .Into(notices.damagedDialog)
                .Hidden(),
            Dialog("SavePartUnreadable", Icon("alert-circle-outline", kLargeTarget).Tint(kAccent),
                   Title("save.part.title").Centered(), Body().Tint(kMutedText).Centered().Into(notices.partText),
                   MainButton("save.part.close").Into(notices.partClose))
                .Into(notices.partDialog)
                .Hidden(),
            Panel(Row(Icon("content-save").Tint(kDanger), Body("save.failing").Grow()).Gap(kPadding))
                .Named("SaveFailing")
                .Width(kDialogWidth)
                .At(Corner::Bottom)
                .Margin({0, 0, 0, kMargin})
                .Into(notices.writesFailingNotice)
                .Hidden())
        .Named("SaveNotices")
        .Fill(object);
}

// The top padding centres a button of height kTarget in the top bar: a bar of 80 and a target of
// 48 would give 16. With the same margin and width as the bar's left slot, the back button lands
// where the logo stands.
Piece BackButtons(MainBackBTNController& back) {
    return Overlap(QuietButton("shell.back", "arrow-left")
                       .Width(kBackButtonWidth)
                       .At(Corner::TopLeft)
                       .Into(back.backBtn)
                       .Hidden(),
                   QuietButton("shell.main_menu", "home")
                       .Width(kSettingsTabsWidth)
                       .At(Corner::BottomLeft)
                       .Into(back.backToMainMenuBtn)
                       .Hidden())
        .Named("BackButtons")
        .Pad({kMargin, (kTopBarHeight - kTarget) / 2, kMargin, kMargin});
}

// showFps is switched on for good; whether the counter is seen depends on the hidden object that
// BuildShell hands to the settings as fpsTracker.
Piece FpsCounter() {
    return Heading().Named("FPS").Shadowed().With<ShowFPSMobile>(
        [](ShowFPSMobile& counter) { counter.graphicSettingsMB.showFps = true; });
}

}  // namespace

Shell BuildShell(Object& scene, Object& core) {
    BuildSoundPlayers(scene.AddChild("Sounds"));
    BuildSettingsScreen(core);
    core.Add<MobileControllAutoChanger>();

    // AddScreenCanvas returns the safe area, whose parent is the canvas itself. Bars, buttons and
    // pop-ups go into the safe area, the loading screen and the warnings straight onto the canvas.
    Object& safeArea = AddScreenCanvas(scene, "PersistentCanvas", kShellOrder);
    Object& canvas = *safeArea.Parent();
    canvas.Add<DontDestroyCanvas>();
    auto& back = canvas.Add<MainBackBTNController>();

    Shell shell;
    // Later siblings are drawn over earlier ones. The back buttons must follow the bar they lie
    // on, and pop-ups follow both; the loading screen comes after the whole safe area, and the
    // warnings after that, so they can still be read while something loads.
    BuildTopBar(safeArea, back);
    BackButtons(back).AddTo(safeArea);
    Overlap().Named("PopUps").Into(shell.popUps).AddTo(safeArea);
    BuildLoadingScreen(canvas);
    shell.panelNoInternet = canvas.Instantiate(BuildNoInternetPanel).Require<PanelNoInternet>();
    canvas.Instantiate(BuildSaveNotices);
    FpsCounter().Into(core.Require<GameSettings>().fpsTracker).Hidden().AddTo(canvas);

    auto& levels = core.Require<PlayerLevelManager>();
    levels.templateNewLevelPanel = BuildNewLevelPanel;
    // Despite the field's name this is the pop-up layer, not the canvas, which keeps level panels
    // below the loading screen.
    levels.dontDestroyCanvas = shell.popUps;
    return shell;
}

}  // namespace oncoming
