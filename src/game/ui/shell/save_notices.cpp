#include "game/ui/shell/save_notices.h"

#include "engine/storage/storage.h"

namespace oncoming {

void SaveNotices::Awake() {
    damagedClose->onClick.AddListener(this, [this] { damagedDialog->SetActive(false); });
}

void SaveNotices::Start() {
    const std::filesystem::path& kept = Saves().DamagedFileKeptAs();
    if (kept.empty()) return;
    damagedText->SetKey("save.damaged.body", {{"file", kept.string()}});
    damagedDialog->SetActive(true);
}

void SaveNotices::Update() {
    const bool failing = Saves().WritesFailing() || Preferences().WritesFailing();
    if (writesFailingNotice->ActiveSelf() != failing) writesFailingNotice->SetActive(failing);
}

}  // namespace oncoming
