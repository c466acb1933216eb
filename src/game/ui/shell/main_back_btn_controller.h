// The one back button, with the stack of what it closes, and the button that leaves for the main menu.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls/button.h"

namespace oncoming {

class MainBackBTNController : public Component {
public:
    static inline PerRun<Event<bool>> activateBackBtn;
    static inline PerRun<Event<bool>> activateMainMenuBtn;
    static inline PerRun<Event<>> onClickBackBtn;
    static inline PerRun<Event<>> onClickMainMenu;

    Ref<Button> backBtn;
    Ref<Button> backToMainMenuBtn;
    /// Hidden while the button is shown.
    std::vector<Ref<Object>> disableObjectsBackBtn;
    std::vector<Ref<Object>> disableObjectsMainMenuBtn;

    /// Back will fade the group out.
    static void AddNewPanel(const Ref<CanvasGroup>& group);
    /// Back will deactivate the object.
    static void AddNewPanel(const Ref<Object>& object);
    /// Back will run `action`, unless `owner` is gone. An action that adds a panel stays for the next press itself.
    static void AddNewPanel(const Tracked* owner, std::function<void()> action);
    static void CloseLast();
    /// Drops, without closing them, the entries that `owner` pushed.
    static void RemovePanels(const Tracked* owner);
    static void ClearQueue() { panels.clear(); }
    [[nodiscard]] static std::size_t Depth() { return panels.size(); }

    void ActivateBackBtn(bool show);
    void ActivateMainMenuBtn(bool show);
    void SetDefaultValues();
    void BackToMainMenu();

private:
    struct Entry {
        const Tracked* pusher;
        Lifetime owner;
        std::function<void()> close;
    };

    void Awake() override;
    Task<> Leave();

    static inline PerRun<std::vector<Entry>> panels;
};

/// Puts its panel on the back stack each time that it is shown.
class BackBtnActivator : public Component {
    void OnEnable() override;
};

}  // namespace oncoming
