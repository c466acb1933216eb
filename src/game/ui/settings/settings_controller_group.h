// The tabs of the settings panel.
#pragma once

#include "game/ui/settings/controller_type_btn.h"

namespace oncoming {

struct PanelBtnItem {
    Ref<ControllerTypeBtn> openBtn;
    std::vector<Ref<Object>> panels;

    void Show(bool shown) const;
};

class SettingsControllerGroup : public Component {
public:
    std::vector<PanelBtnItem> panControls;

    void DisableAllBtn();

private:
    void Awake() override;
};

}  // namespace oncoming
