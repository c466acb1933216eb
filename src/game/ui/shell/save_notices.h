// Tells the player when the save file could not be read, or cannot be written.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/label.h"

namespace oncoming {

/// The storage keeps the progress safe on its own; this only says what has happened and where the old file is.
/// What the game mended from the rest of the save is not told: nothing of it was lost.
class SaveNotices : public Component {
public:
    /// Shown once at the start when a damaged save was set aside and a new one begun.
    Ref<Object> damagedDialog;
    /// Names the file that was kept.
    Ref<Label> damagedText;
    Ref<Button> damagedClose;
    /// Shown once some values could be read only in part, or not at all, or were missing, while the rest of the save
    /// could be read; also when the preferences were damaged.
    Ref<Object> partDialog;
    /// Names the keys under which they were kept, those that were missing, and the preferences' old file.
    Ref<Label> partText;
    Ref<Button> partClose;
    /// Shown while the latest progress is held in memory only, and gone with the first write that succeeds.
    Ref<Object> writesFailingNotice;

private:
    /// How far along each list of losses the player has been told.
    struct Told {
        std::size_t setAside = 0;
        std::size_t missing = 0;
        bool preferences = false;

        bool operator==(const Told&) const = default;
    };

    void Awake() override;
    /// Tells of the losses found since the dialog was last closed.
    void TellOfLosses();
    void ShowLossesFrom(const Told& from);
    void Start() override;
    void Update() override;

    Told told_;
    Told shownFrom_;
};

}  // namespace oncoming
