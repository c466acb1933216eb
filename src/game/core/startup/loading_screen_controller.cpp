/*
 * Covers the display while scenes change, with a hint or a notice to read. Other code shows or
 * hides the screen through `activateEvent`, and it hides itself once a scene and the player's data
 * have both loaded. At start-up the menu's loading is passed along as the action for the end of
 * the fade, so the screen covers the display before the scene goes.
 */
#include "game/core/startup/loading_screen_controller.h"

#include "engine/base/random.h"
#include "game/core/extensions.h"
#include "game/core/player/data_base.h"
#include "game/core/scenes.h"

namespace oncoming {
namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

const Hint* Hints::Next() {
    if (entries.empty()) return nullptr;
    // With counts 2, 1 and 1 the fewest is 1, so the pick is between the last two hints, and the
    // chosen one goes to 2. The minimum comes from the same list, so there is at least one
    // candidate.
    const int fewest = std::ranges::min_element(entries, {}, &Hint::numOfImpressions)->numOfImpressions;
    std::vector<Hint*> candidates;
    for (Hint& hint : entries) {
        if (hint.numOfImpressions == fewest) candidates.push_back(&hint);
    }
    Hint* chosen = Random().Pick(candidates);
    ++chosen->numOfImpressions;
    return chosen;
}

void LoadingScreenController::OnSceneLoaded(int) {
    if (!isActive_) return;
    // A menu without the player's data would show zeros and race a car that is not theirs.
    DataBase::WhenLoaded(this, [this] {
        // Asked again, because the data may arrive late, when the screen has already been hidden.
        if (isActive_) Activate(false, {});
    });
}

void LoadingScreenController::Activate(bool value, std::function<void()> enderEvent) {
    Extensions::SetActiveAlpha(canvasGroup, value, kFadeSeconds, std::move(enderEvent));
    if (value) ShowHint();
    isActive_ = value;
}

void LoadingScreenController::ShowHint() {
    if (textCaption) textCaption->SetKey("loading.hint");
    if (hints.entries.empty()) {
        // Rather than the hint of an earlier show.
        if (textHint) textHint->SetText("");
        return Log::Warning("Data with hints not found");
    }
    if (!textHint) return Log::Warning("The label for the hint was not found");
    textHint->SetKey(hints.Next()->lsText);
}

void LoadingScreenController::ShowNotice(const std::string& key) {
    if (textCaption) textCaption->SetKey("loading.notice");
    if (textHint) textHint->SetKey(key);
}

void SceneForLoadingManager::Start() { LoadingScreenController::activateEvent.Invoke(true, LoadMenuScene); }

}  // namespace oncoming
