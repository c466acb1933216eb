/*
 * Plays a dialogue element by element, from its own copy and the index of the element to show
 * next. The typing routine and the taps share one flag, which says whether the line is complete.
 */
#include "game/ui/legacy/dialogue_manager.h"

#include "engine/base/text.h"

namespace oncoming {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kOpeningDelay = 0.1f;
constexpr float kSecondsALetter = 0.03f;

}  // namespace

void DialogueManager::Awake() {
    Instance = this;
    canvasGroup->alpha = 0;
}

void DialogueManager::Update() {
    if (!IsRunning()) {
        if (debugDialogueKeyCode && Input::KeyPressed(*debugDialogueKeyCode)) NextDialogue(debugDialogueKey);
    } else if (Input::PointerPressed()) {
        // The exchange marks the line complete and tells whether it already was: one tap ends the
        // typing, the next moves on.
        if (std::exchange(textShowed_, true)) NextDialogue(*currentDialogue_);
    }
}

void DialogueManager::NextDialogue(const Dialogue& dialogue) {
    if (!currentDialogue_) {
        currentDialogue_ = dialogue;
        currentDialogueElementIndex_ = 0;
        canvasGroup->alpha = 0;
        Fade(1, kOpeningDelay);
    }
    // With two elements the index is 2 once the second shows, so the following call closes the
    // box. An empty dialogue ends in the call that starts it.
    if (currentDialogueElementIndex_ == currentDialogue_->dialogueElements.size()) {
        currentDialogue_.reset();
        return Fade(0, 0);
    }
    const DialogueElement element = currentDialogue_->dialogueElements[currentDialogueElementIndex_++];
    nameLabel->SetText(element.character.characterName);
    icon->sprite = element.character.characterIcon;
    // The previous line's routine would otherwise go on writing to the same label.
    StopAllRoutines();
    Typewrite(element.dialogueContent);
    element.onElementShowEvent.Invoke();
}

void DialogueManager::Fade(float alpha, float delay) {
    Tween::CancelAll(*this);
    Tween::Value(*this, canvasGroup->alpha, alpha, kFadeSeconds, [this](float value) {
        canvasGroup->alpha = value;
    }).SetDelay(delay);
}

Routine DialogueManager::Typewrite(std::string text) {
    textShowed_ = false;
    // Cutting UTF-8 by bytes could split a letter, so the text is cut by code points.
    const std::u32string letters = DecodeUtf8(text);
    for (std::size_t count = 0; count < letters.size() && !textShowed_; ++count) {
        contentLabel->SetText(EncodeUtf8(letters.substr(0, count)));
        co_await Delay(kSecondsALetter);
    }
    contentLabel->SetText(std::move(text));
    TextShowedTrigger();
}

}  // namespace oncoming
