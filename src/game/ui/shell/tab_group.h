// A strip of tabs, each of which shows the object at its own position in a list.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer.h"

namespace oncoming {

class TabButton;

class TabGroup : public Component {
public:
    std::vector<Ref<Object>> objectsToSwap;

    void Subscribe(TabButton& tab);
    void OnTabSelected(TabButton& tab);
    void SetBackgroundOfTabs();

private:
    std::vector<Ref<TabButton>> tabButtons_;
    Ref<TabButton> selectedTab_;
};

/// Its object carries the `Image` that is its background.
class TabButton : public Component, public PressHandler {
public:
    Ref<TabGroup> tabGroup;
    bool pressTabAtAwake = false;

    void OnPointerClick(const PointerEvent&) override { tabGroup->OnTabSelected(*this); }

private:
    void Start() override;
};

}  // namespace oncoming
