// The screen that covers every change of scene, with a hint to read meanwhile.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/label.h"

namespace oncoming {

struct Hint {
    std::string lsText;  ///< A text's key.
    int numOfImpressions = 0;
};

struct Hints {
    std::vector<Hint> entries;

    /// One of those shown least often, at random, which is then counted as shown. Null when there are none.
    const Hint* Next();
};

/// It hides itself whenever a scene has loaded, but not before the player's data has.
class LoadingScreenController : public Component {
public:
    /// Show or hide, and what to do once that is complete; the action may be empty.
    static inline PerRun<Event<bool, std::function<void()>>> activateEvent;
    /// Puts the text of that key, as a notice, in place of the hint until the screen is next shown.
    static inline PerRun<Event<std::string>> noticeEvent;

    Ref<CanvasGroup> canvasGroup;
    /// Above the hint: says whether it is a hint or a notice.
    Ref<Label> textCaption;
    Ref<Label> textHint;
    Hints hints;

    [[nodiscard]] bool IsActive() const { return isActive_; }

private:
    void Awake() override {
        activateEvent.AddListener(this, &LoadingScreenController::Activate);
        noticeEvent.AddListener(this, &LoadingScreenController::ShowNotice);
    }
    void OnSceneLoaded(int buildIndex) override;
    void Activate(bool value, std::function<void()> enderEvent);
    void ShowHint();
    void ShowNotice(const std::string& key);

    bool isActive_ = false;
};

/// In the start-up scene: covers the display and loads the menu.
class SceneForLoadingManager : public Component {
    void Start() override;
};

}  // namespace oncoming
