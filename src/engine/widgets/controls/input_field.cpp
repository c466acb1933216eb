/*
 * Edits a text with the typed letters and key strokes of each frame while the field has the focus.
 * One static reference holds the focused field, so taking the focus first ends the edit of the
 * previous one. Changes to the text go through Store, which refreshes the view before it tells
 * listeners.
 */
#include "engine/widgets/controls/input_field.h"

#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/input/input.h"

namespace oncoming {
namespace {

constexpr char32_t kMask = U'•';
constexpr double kBlinkSeconds = 1;
constexpr double kBlinkShare = 0.6;

/// Inserts what fits, without control characters, and gives the position after it.
std::size_t Insert(std::u32string& letters, std::size_t position, std::string_view text, int limit) {
    int length = Utf16Length(EncodeUtf8(letters));
    for (const char32_t letter : DecodeUtf8(text)) {
        if (letter < ' ') continue;
        // Counts UTF-16 units, so a letter outside the basic plane takes two. With one unit left
        // it does not fit, and the rest of the text is dropped with it.
        length += Utf16Length(EncodeUtf8({&letter, 1}));
        if (length > limit) break;
        letters.insert(position++, 1, letter);
    }
    return position;
}

}  // namespace

void InputField::SetText(std::string_view text) {
    std::u32string letters;
    caretIndex_ = Insert(letters, 0, text, characterLimit);
    Store(letters);
}

void InputField::Focus() {
    if (IsFocused() || !IsLive()) return;
    // Must come before the lines below, since the other field's Unfocus clears the shared
    // reference and switches text editing off.
    if (focused_) focused_->Unfocus();
    focused_ = this;
    caretIndex_ = DecodeUtf8(text_).size();
    Input::SetEditingText(true);
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    // Cleared first, so that Show hides the caret and a listener that calls Unfocus again returns
    // at once.
    focused_ = nullptr;
    Input::SetEditingText(false);
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) Focus();
}

void InputField::Update() {
    if (!IsFocused()) return;
    const bool pressedElsewhere =
        Input::PointerPressed() && !GetObject().Require<Widget>().WorldBounds().Contains(Input::PointerPosition());
    if (pressedElsewhere || !IsInteractable()) return Unfocus();
    Edit();
    for (const Key key : Input::KeyStrokes()) {
        if (key == Key::Return || key == Key::Escape) Unfocus();
        // Follows onEndEdit. The copy keeps the argument unchanged if a listener sets the text.
        if (key == Key::Return) onSubmit.Invoke(std::string(text_));
    }
}

void InputField::Edit() {
    std::u32string letters = DecodeUtf8(text_);
    // The caret counts code points, not bytes, and so indexes the decoded letters.
    caretIndex_ = Insert(letters, caretIndex_, Input::TypedText(), characterLimit);
    for (const Key key : Input::KeyStrokes()) {
        if (key == Key::Left && caretIndex_ > 0) --caretIndex_;
        if (key == Key::Right && caretIndex_ < letters.size()) ++caretIndex_;
        if (key == Key::Home) caretIndex_ = 0;
        if (key == Key::End) caretIndex_ = letters.size();
        if (key == Key::Backspace && caretIndex_ > 0) letters.erase(--caretIndex_, 1);
        // At the end of the text this erases nothing, as erase accepts a position equal to the
        // size.
        if (key == Key::Delete) letters.erase(caretIndex_, 1);
    }
    Store(letters);
}

void InputField::Store(const std::u32string& letters) {
    const std::string text = EncodeUtf8(letters);
    const bool changed = std::exchange(text_, text) != text;
    // Runs even without a change, because the blinking caret needs it each frame.
    Show();
    if (changed) onValueChanged.Invoke(text);
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text_.empty());
    // One dot for each code point, so the caret index fits the masked text too.
    if (label) label->SetText(masked ? EncodeUtf8(std::u32string(DecodeUtf8(text_).size(), kMask)) : text_);
    if (!caret) return;
    caret->GetObject().SetActive(IsFocused() && std::fmod(Time::Now(), kBlinkSeconds) < kBlinkShare);
    if (IsFocused()) caret->SetOffset(label->CaretPosition(caretIndex_));
}

}  // namespace oncoming
