/*
 * Turns buttons into tabs: a click hides the panels of every item, then shows those of the clicked
 * one.
 */
#include "game/ui/settings/settings_controller_group.h"

namespace oncoming {

void PanelBtnItem::Show(bool shown) const {
    if (openBtn) openBtn->Activate(shown);
    for (const Ref<Object>& panel : panels) {
        if (panel) panel->SetActive(shown);
    }
}

void SettingsControllerGroup::DisableAllBtn() {
    for (const PanelBtnItem& item : panControls) item.Show(false);
}

void SettingsControllerGroup::Awake() {
    for (const PanelBtnItem& item : panControls) {
        if (!item.openBtn) continue;
        item.openBtn->onClick.AddListener(this, [this, item] {
            // Hiding comes first, so a panel that is listed under two tabs still ends up shown.
            DisableAllBtn();
            item.Show(true);
        });
    }
}

}  // namespace oncoming
