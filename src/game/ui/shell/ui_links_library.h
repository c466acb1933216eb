// Widgets of the driving interface that other components look up.
#pragma once

#include "engine/base/ordered_map.h"
#include "engine/base/run.h"
#include "engine/widgets/controls/joystick.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/label.h"

namespace oncoming {

// A meeting point for widgets: other components go through Instance, which is set in Awake, and
// take the references from there. The two maps give access by name to what the characteristics
// panel holds.
class UILinksLibrary : public Component {
public:
    /// The last to wake.
    static inline PerRun<Ref<UILinksLibrary>> Instance;

    Ref<Joystick> horizontalJoystick;
    Ref<Slider> scrollbarCamSpeed;
    Ref<Slider> sliderHorsepower, sliderMaxSpeed, sliderMaxRpm, sliderMaxTorque;
    Ref<Label> textHorsepowerValue, textMaxSpeedValue, textMaxRpmValue, textMaxTorqueValue;
    Ref<Widget> upgradesPanelButtons;
    Ref<Object> panelCharacteristics;

    /// What lies under `panelCharacteristics`, by object name.
    OrderedMap<std::string, Ref<Slider>> carChars_dictOfSliders;
    OrderedMap<std::string, Ref<Label>> carChars_dictOfTexts;

private:
    void Awake() override {
        Instance = this;
        // Without a panel the maps stay empty, but the other references can still be reached
        // through Instance.
        if (!panelCharacteristics) return;
        Collect(carChars_dictOfSliders);
        Collect(carChars_dictOfTexts);
    }

    template <class T>
    void Collect(OrderedMap<std::string, Ref<T>>& byName) const {
        // Names are read at this moment, so a later renaming is not followed. If two widgets of
        // one type share a name, the later one in the walk replaces the earlier.
        for (T* widget : panelCharacteristics->GetAllInChildren<T>()) byName[widget->GetObject().name] = widget;
    }
};

}  // namespace oncoming
