/*
 * Runs the back button from a static stack of closing actions, and the way out to the main menu.
 * Adding a panel shows the button through an event; a press runs the newest action, and the button
 * is hidden once the stack is empty. Loading a location or the menu hides both buttons and clears
 * the stack.
 */
#include "game/ui/shell/main_back_btn_controller.h"

#include "game/core/extensions.h"
#include "game/core/global_events_manager.h"
#include "game/core/scenes.h"
#include "game/core/startup/loading_screen_controller.h"
#include "game/ui/settings/ui_settings_controller.h"
#include "services/rooms/scene/network.h"

namespace oncoming {
namespace {

void ShowInPlaceOf(const Button& button, const std::vector<Ref<Object>>& others, bool show) {
    button.GetObject().SetActive(show);
    for (const Ref<Object>& other : others) {
        if (other) other->SetActive(!show);
    }
}

}  // namespace

void MainBackBTNController::AddNewPanel(const Ref<CanvasGroup>& group) {
    if (group) AddNewPanel(group.Get(), [group] { Extensions::SetActiveAlpha(group, false); });
}

void MainBackBTNController::AddNewPanel(const Ref<Object>& object) {
    if (object) AddNewPanel(object.Get(), [object] { object->SetActive(false); });
}

void MainBackBTNController::AddNewPanel(const Tracked* owner, std::function<void()> action) {
    if (!action) return;
    // The raw pointer is only compared in RemovePanels, while the Lifetime tells CloseLast whether
    // the owner is gone. The owner must not be null here.
    panels.push_back({owner, owner->Life(), std::move(action)});
    activateBackBtn.Invoke(true);
}

void MainBackBTNController::CloseLast() {
    // Entries of ended owners go first, so a press is not spent on a panel that no longer exists.
    std::erase_if(panels, [](const Entry& entry) { return entry.owner.Ended(); });
    if (!panels.empty()) {
        // A copy, since closing may add to the stack.
        const Entry newest = panels.back();  // NOLINT(performance-unnecessary-copy-initialization)
        newest.close();
    }
    // Checked again, because the action may have emptied the stack. The pop takes whatever is on
    // top now: if closing B in [A, B] adds C, then C is dropped and B stays for the next press.
    if (!panels.empty()) panels.pop_back();
    if (panels.empty()) activateBackBtn.Invoke(false);
}

void MainBackBTNController::RemovePanels(const Tracked* owner) {
    std::erase_if(panels, [owner](const Entry& entry) { return entry.pusher == owner; });
}

void MainBackBTNController::Awake() {
    activateBackBtn.AddListener(this, &MainBackBTNController::ActivateBackBtn);
    activateMainMenuBtn.AddListener(this, &MainBackBTNController::ActivateMainMenuBtn);
    backBtn->onClick.AddListener(this, [] {
        CloseLast();
        onClickBackBtn.Invoke();
    });
    backToMainMenuBtn->onClick.AddListener(this, [this] {
        BackToMainMenu();
        onClickMainMenu.Invoke();
    });
    onClickMainMenu.AddListener(this, [] { UISettingsController::activateEvent.Invoke(false); });
    GlobalEventsManager::onLocationLoad.AddListener(this, &MainBackBTNController::SetDefaultValues);
    GlobalEventsManager::onMainMenuLoad.AddListener(this, &MainBackBTNController::SetDefaultValues);
}

void MainBackBTNController::ActivateBackBtn(bool show) { ShowInPlaceOf(*backBtn, disableObjectsBackBtn, show); }

void MainBackBTNController::ActivateMainMenuBtn(bool show) {
    ShowInPlaceOf(*backToMainMenuBtn, disableObjectsMainMenuBtn, show);
}

void MainBackBTNController::SetDefaultValues() {
    ActivateBackBtn(false);
    ActivateMainMenuBtn(false);
    // The entries are dropped without running their actions.
    ClearQueue();
}

void MainBackBTNController::BackToMainMenu() {
    LoadingScreenController::activateEvent.Invoke(true, [self = Ref(*this)] { self->Leave(); });
}

Task<> MainBackBTNController::Leave() {
    if (Network::IsConnected()) {
        const Ref<Object> scene = Scene::Root();
        Network::Disconnect();
        // The scene is told of the disconnect in the next frame, and may load the menu itself.
        co_await NextFrame();
        co_await EndOfFrame();
        // An empty reference means that the old scene is gone, and IsLoading that a load is under
        // way. Either way, loading the menu here would be a second load.
        if (!scene || Scene::IsLoading()) co_return;
    }
    LoadMenuScene();
}

void BackBtnActivator::OnEnable() {
    // A panel with a canvas group is faded out on Back; any other is deactivated.
    if (const Ref<CanvasGroup> group = GetObject().Get<CanvasGroup>()) return MainBackBTNController::AddNewPanel(group);
    MainBackBTNController::AddNewPanel(GetObject());
}

}  // namespace oncoming
