/*
 * Tells the player of three troubles with the storage: a damaged save found at the start, values
 * lost from a save, and writes that fail. Start deals with the first, while Update asks the
 * storage about the other two in each frame. The loss dialog works with two marks: told_ is how
 * far the losses have been announced, and shownFrom_ is where its text begins.
 */
#include "game/ui/shell/save_notices.h"

#include <fmt/ranges.h>

#include "engine/storage/storage.h"

namespace oncoming {
namespace {

std::string Listed(const std::vector<std::string>& keys, std::size_t from) {
    return fmt::format("{}", fmt::join(keys.begin() + static_cast<std::ptrdiff_t>(from), keys.end(), ", "));
}

}  // namespace

void SaveNotices::Awake() {
    damagedClose->onClick.AddListener(this, [this] { damagedDialog->SetActive(false); });
    partClose->onClick.AddListener(this, [this] {
        partDialog->SetActive(false);
        // Closing moves the start of the next text: if three keys were listed and a fourth is set
        // aside later, the dialog then names the fourth alone.
        shownFrom_ = told_;
    });
    Localization::changed.AddListener(this, [this] {
        // The text is put together from finished strings, so it has to be built again, from the
        // same mark.
        if (partDialog->ActiveSelf()) ShowLossesFrom(shownFrom_);
    });
}

void SaveNotices::Start() {
    const std::filesystem::path& kept = Saves().DamagedFileKeptAs();
    if (kept.empty()) return;
    damagedText->SetKey("save.damaged.body", {{"file", kept.string()}});
    damagedDialog->SetActive(true);
}

void SaveNotices::TellOfLosses() {
    const Told now{Saves().ValuesSetAside().size(), Saves().ValuesMissing().size(),
                   !Preferences().DamagedFileKeptAs().empty()};
    // While the damaged-save dialog is open told_ stays behind, so the losses are announced after
    // it closes.
    if (now == told_ || damagedDialog->ActiveSelf()) return;
    told_ = now;
    ShowLossesFrom(shownFrom_);
    partDialog->SetActive(true);
}

void SaveNotices::ShowLossesFrom(const Told& from) {
    std::vector<std::string> paragraphs;
    if (told_.setAside > from.setAside) {
        paragraphs.push_back(Localization::Get(
            "save.part.body",
            {{"file", Saves().Path().string()}, {"keys", Listed(Saves().ValuesSetAside(), from.setAside)}}));
    }
    if (told_.missing > from.missing) {
        paragraphs.push_back(
            Localization::Get("save.part.missing", {{"keys", Listed(Saves().ValuesMissing(), from.missing)}}));
    }
    if (told_.preferences && !from.preferences) {
        paragraphs.push_back(
            Localization::Get("save.preferences_damaged", {{"file", Preferences().DamagedFileKeptAs().string()}}));
    }
    partText->SetText(fmt::format("{}", fmt::join(paragraphs, "\n\n")));
}

void SaveNotices::Update() {
    TellOfLosses();
    const bool failing = Saves().WritesFailing() || Preferences().WritesFailing();
    if (writesFailingNotice->ActiveSelf() != failing) writesFailingNotice->SetActive(failing);
}

}  // namespace oncoming
