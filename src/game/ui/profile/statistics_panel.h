// The statistics panel, and its table of the player's figures.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/label.h"
#include "engine/widgets/localization.h"

namespace oncoming {

class PanelStatsController : public Component {
public:
    static inline PerRun<Event<bool>> activateEvent;

    Ref<CanvasGroup> canvasGroup;

    /// Opens a closed panel and closes an open one.
    void Activate();
    void Activate(bool value);

private:
    void Awake() override {
        activateEvent.AddListener(this, [this](bool value) { Activate(value); });
    }
    void AddBackEntry();
    void Fade(bool show);

    bool conditionToActivate_ = true;
};

class StatisticsUiRow : public Component {
public:
    Ref<Label> textLabel, textValue;

    void SetLabel(std::string key) { textLabel->SetKey(std::move(key)); }
    void SetValue(std::string value) { textValue->SetText(std::move(value)); }
};

class GeneralStatistics : public Component {
public:
    Ref<Object> contentHolder;
    /// Its top object carries a `StatisticsUiRow` and the background's `Image`.
    Template rowTemplate;
    /// The keys of: experience, achievements, rating, races, each `TypeOfScore`, and the best drift.
    std::vector<std::string> listOfLocalizedStrings;
    Color colorFirst, colorSecond;

private:
    void Awake() override;
    void OnEnable() override;
    /// Writes the labels again, in the language just chosen.
    void ChangeLocale();

    std::vector<Ref<StatisticsUiRow>> listRows_;
};

}  // namespace oncoming
