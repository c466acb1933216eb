/*
 * Opens a list under the scene root, places it beside the control and closes it again on a choice,
 * a click on the popup's button or when the control is disabled. A new index goes through
 * SetValueWithoutNotify, which limits it and updates the caption, and SetValue then tells
 * listeners if the stored value differs.
 */
#include "engine/widgets/controls/dropdown.h"

#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/button.h"

namespace oncoming {
namespace {

constexpr int kPopupOrder = 1000;

/// Hangs the list from `control`, or stands it on top where there is more room. `control` is in pixels.
void PlaceBeside(Layout& list, Rect control) {
    const Rect share{control.min / Vec2(Screen::size), control.max / Vec2(Screen::size)};
    const bool below = share.Center().y > 0.5f;
    // A control between 0.7 and 0.8 of the screen's height gets the space from 0 to 0.7; one
    // between 0.2 and 0.3 gets 0.3 to 1.
    list.anchors = Rect{{share.min.x, below ? 0 : share.max.y}, {share.max.x, below ? share.min.y : 1}};
    list.align[1] = below ? Align::Start : Align::End;
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // Limits the old value to the new options without an event: 4 becomes 1 when two are left.
    SetValueWithoutNotify(value_);
}

void Dropdown::ShowOption(Label& label, int index) const {
    const std::string& option = options_.at(static_cast<std::size_t>(index));
    Localization::Has(option) ? label.SetKey(option) : label.SetText(option);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The outer max comes last, so with no options the upper limit of -1 still gives 0.
    value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    if (caption) options_.empty() ? caption->SetText("") : ShowOption(*caption, value_);
}

void Dropdown::Choose(int index) {
    Close();
    SetValue(index);
}

void Dropdown::OnClick(const PointerEvent&) {
    popup_ = Scene::Root().Instantiate([this](Object& popup) {
        popup.name = "DropdownPopup";
        popup.Add<Canvas>(kPopupOrder);
        popup.Add<Button>().onClick.AddListener(this, &Dropdown::Close);
        Object& list = popup.AddChild("List");
        buildList(list, *this);
        // Comes after buildList, so these anchors replace any that it set.
        PlaceBeside(Widget::Of(list).layout, GetObject().Require<Widget>().WorldBounds());
    });
}

void Dropdown::Close() {
    if (popup_) popup_->Destroy();
}

}  // namespace oncoming
