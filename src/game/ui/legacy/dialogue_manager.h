// A box in which characters speak in turn. A tap finishes the line that is being typed, or goes on to the next.
#pragma once

#include "engine/base/ordered_map.h"
#include "engine/base/run.h"
#include "engine/input/input.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace oncoming {

struct DialogueCharacter {
    std::string characterName;
    Sprite characterIcon;
};

struct DialogueElement {
    DialogueCharacter character;
    std::string dialogueContent;
    Event<> onElementShowEvent;
};

struct Dialogue {
    std::vector<DialogueElement> dialogueElements;
};

class DialogueManager : public Component {
public:
    static inline PerRun<Ref<DialogueManager>> Instance;

    OrderedMap<std::string, Dialogue> dialogues;
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> nameLabel;
    Ref<Label> contentLabel;
    Ref<Image> icon;
    /// Starts the dialogue `debugDialogueKey`.
    std::optional<Key> debugDialogueKeyCode;
    std::string debugDialogueKey;

    /// Starts `dialogue`, unless one is running: that one goes on to its next line.
    void NextDialogue(const Dialogue& dialogue);
    void NextDialogue(const std::string& key) { NextDialogue(dialogues.at(key)); }
    /// The whole line is on the screen.
    void TextShowedTrigger() { textShowed_ = true; }
    [[nodiscard]] bool IsRunning() const { return currentDialogue_.has_value(); }

private:
    void Awake() override;
    void Update() override;
    void Fade(float alpha, float delay);
    Routine Typewrite(std::string text);

    std::optional<Dialogue> currentDialogue_;
    std::size_t currentDialogueElementIndex_ = 0;
    bool textShowed_ = false;
};

}  // namespace oncoming
