// The free-drive lobby's screen. It connects by itself as it starts, behind the loading screen.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/online/free_drive/free_drive_net_manager.h"

namespace oncoming {

class LocationBtnFreeDrive : public Component {
public:
    Ref<Label> locationText;
    Ref<Image> locationImage;
    Ref<Button> button;
};

class FreeDriveLobbyUIController : public Component {
public:
    struct LocationDataItem {
        Sprite sprite;
        std::string locationname;  ///< A text's key.
    };

    std::vector<LocationDataItem> locationSprites;
    /// Its top object carries a `LocationBtnFreeDrive`.
    Template buttonTemplate;
    Ref<Object> btnsParent;
    Ref<FreeDriveNetManager> netManager;

    void BtnAction();
    void Exit();

private:
    void Awake() override;
    void Start() override { BtnAction(); }
    void CreateLocationBtns();
};

}  // namespace oncoming
