// The pop-up that announces a new level, and the hint that says how far off the next one is.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/label.h"

namespace oncoming {

class NewLevelPanel : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> textLevel;
    Ref<Label> textDollars;
    Ref<Label> textGold;

    void SetValues(int level, std::int64_t dollars, std::int64_t gold);
    void Activate();
    void DestroyThisGo() { GetObject().Destroy(); }
};

class LevelInfoPanel : public Component {
public:
    Ref<Object> mySubPanel;
    Ref<Label> textLabel;
    std::string localizedString;  ///< The key of a text that takes the argument "exp".

    void Activate(bool value);
};

}  // namespace oncoming
