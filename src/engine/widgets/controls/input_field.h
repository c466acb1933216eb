// A control for typing one line of text.
#pragma once

#include "engine/widgets/controls/control.h"
#include "engine/widgets/label.h"

namespace oncoming {

class InputField final : public Control {
public:
    Ref<Label> label;
    /// Shown while the field is empty.
    Ref<Object> placeholder;
    /// A centred child of the label, shown while the field has the keyboard.
    Ref<Widget> caret;
    /// In UTF-16 units.
    int characterLimit = 256;
    /// Shows dots in place of the letters.
    bool masked = false;

    Event<const std::string&> onValueChanged;
    /// Return was pressed.
    Event<const std::string&> onSubmit;
    /// The field has lost the keyboard, in whatever way.
    Event<const std::string&> onEndEdit;

    [[nodiscard]] const std::string& Text() const { return text_; }
    /// Cut to the limit.
    void SetText(std::string_view text);

    [[nodiscard]] bool IsFocused() const { return focused_.Get() == this; }
    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { Unfocus(); }
    void Update() override;
    void Edit();
    void Store(const std::u32string& letters);
    void Show();

    static inline Ref<InputField> focused_;

    std::string text_;
    std::size_t caretIndex_ = 0;
};

}  // namespace oncoming
