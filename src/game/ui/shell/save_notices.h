// Tells the player when the save file could not be read, or cannot be written.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/label.h"

namespace oncoming {

/// The storage keeps the progress safe on its own; this only says what has happened and where the old file is.
class SaveNotices : public Component {
public:
    /// Shown once at the start when a damaged save was set aside and a new one begun.
    Ref<Object> damagedDialog;
    /// Names the file that was kept.
    Ref<Label> damagedText;
    Ref<Button> damagedClose;
    /// Shown once some values could be read only in part, or not at all, while the rest of the save could.
    Ref<Object> partDialog;
    /// Names the keys under which they were kept.
    Ref<Label> partText;
    Ref<Button> partClose;
    /// Shown while the latest progress is held in memory only, and gone with the first write that succeeds.
    Ref<Object> writesFailingNotice;

private:
    void Awake() override;
    /// Tells of the values set aside since the dialog was last closed.
    void TellOfValuesSetAside();
    void Start() override;
    void Update() override;

    std::size_t toldOf_ = 0;
    std::size_t shownFrom_ = 0;
};

}  // namespace oncoming
