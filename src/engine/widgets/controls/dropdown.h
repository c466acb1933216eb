// A control that opens a list and picks one of its options.
#pragma once

#include "engine/widgets/controls/control.h"
#include "engine/widgets/label.h"

namespace oncoming {

class Dropdown final : public Control {
public:
    Ref<Label> caption;
    /// Builds the open list, whose buttons call `Choose`.
    std::function<void(Object& list, Dropdown& dropdown)> buildList;
    Event<int> onValueChanged;

    /// Each is a key, or else a text that is shown as it is.
    [[nodiscard]] const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    void ShowOption(Label& label, int index) const;

    [[nodiscard]] int Value() const { return value_; }
    /// Kept within the options.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Sets the value and closes the list.
    void Choose(int index);

private:
    void OnClick(const PointerEvent&) override;
    void OnDisable() override { Close(); }
    void Close();

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Object> popup_;
};

}  // namespace oncoming
