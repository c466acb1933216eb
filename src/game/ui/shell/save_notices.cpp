#include "game/ui/shell/save_notices.h"

#include <fmt/ranges.h>

#include "engine/storage/storage.h"

namespace oncoming {

void SaveNotices::Awake() {
    damagedClose->onClick.AddListener(this, [this] { damagedDialog->SetActive(false); });
    partClose->onClick.AddListener(this, [this] {
        partDialog->SetActive(false);
        shownFrom_ = toldOf_;
    });
}

void SaveNotices::Start() {
    const std::filesystem::path& kept = Saves().DamagedFileKeptAs();
    if (kept.empty()) return;
    damagedText->SetKey("save.damaged.body", {{"file", kept.string()}});
    damagedDialog->SetActive(true);
}

void SaveNotices::TellOfValuesSetAside() {
    const std::vector<std::string>& aside = Saves().ValuesSetAside();
    if (aside.size() == toldOf_ || damagedDialog->ActiveSelf()) return;
    toldOf_ = aside.size();
    const std::span untold(aside.begin() + static_cast<std::ptrdiff_t>(shownFrom_), aside.end());
    partText->SetKey("save.part.body",
                     {{"file", Saves().Path().string()}, {"keys", fmt::format("{}", fmt::join(untold, ", "))}});
    partDialog->SetActive(true);
}

void SaveNotices::Update() {
    TellOfValuesSetAside();
    const bool failing = Saves().WritesFailing() || Preferences().WritesFailing();
    if (writesFailingNotice->ActiveSelf() != failing) writesFailingNotice->SetActive(failing);
}

}  // namespace oncoming
