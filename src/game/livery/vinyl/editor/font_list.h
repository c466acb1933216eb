// A list from which a font is chosen.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace oncoming {

struct FontList {
    /// Each child is named by its font's index, has an image that marks it as chosen, and a label as its first child.
    Ref<Object> fontsContainer;
    Ref<Object> background;
    Ref<Label> selectedFontLabel;

    void Show(bool show) const {
        fontsContainer->SetActive(show);
        background->SetActive(show);
    }

    /// Also closes the list.
    void Select(int fontIndex) const {
        for (Object* entry : fontsContainer->Children()) {
            const bool chosen = entry->name == std::to_string(fontIndex);
            entry->Require<Image>().color.a = chosen;
            if (!chosen) continue;
            const auto& label = entry->Child(0).Require<Label>();
            selectedFontLabel->SetText(label.Text());
            selectedFontLabel->SetFont(label.GetFont());
            selectedFontLabel->fontSize = label.fontSize;
        }
        Show(false);
    }
};

}  // namespace oncoming
