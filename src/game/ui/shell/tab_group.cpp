/*
 * Switches objects and tab colours together. Tabs subscribe in their Start, and a press goes
 * through OnTabSelected.
 */
#include "game/ui/shell/tab_group.h"

namespace oncoming {
namespace {

constexpr Color kSelected{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void TabGroup::Subscribe(TabButton& tab) { tabButtons_.emplace_back(tab); }

void TabGroup::OnTabSelected(TabButton& tab) {
    selectedTab_ = tab;
    SetBackgroundOfTabs();
    for (int index = 0; const Ref<Object>& object : objectsToSwap) {
        // The tab's place among its siblings is the index: sibling 2 shows objectsToSwap[2] and
        // hides the others. An empty entry still takes up its number.
        if (object) object->SetActive(index == tab.GetObject().SiblingIndex());
        ++index;
    }
}

void TabGroup::SetBackgroundOfTabs() {
    for (const Ref<TabButton>& tab : tabButtons_) {
        if (tab) tab->GetObject().Require<Image>().color = tab == selectedTab_ ? kSelected : kWhite;
    }
}

void TabButton::Start() {
    tabGroup->Subscribe(*this);
    if (pressTabAtAwake) tabGroup->OnTabSelected(*this);
}

}  // namespace oncoming
