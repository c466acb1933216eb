// The list of all achievements, and the banner that announces a new one.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "game/core/economy/achievmnts_manager.h"

namespace oncoming {

class AchievementUiRow : public Component {
public:
    Ref<Image> imageBackground, imageIcon;
    Ref<Label> textName, textDescription, goalCurText;
    /// Its `fillAmount` shows the progress.
    Ref<Image> slider;
    Color defaultColor{0, 0, 0, 0.75f};
    Color greenColor{0.1f, 0.4f, 0.1f, 0.75f};
    /// Of a short name; a long one is smaller.
    float nameFontSize = 40;

    void SetInfo(const Achievement& achievement);
    void UpdateInfo();

private:
    void Awake() override { Localization::changed.AddListener(this, &AchievementUiRow::ChangeLocale); }
    void OnEnable() override { UpdateInfo(); }
    void ChangeLocale();

    std::optional<Achievement> relatedAch_;
};

class ShowAllAchievemnts : public Component {
public:
    Ref<Achievements> achievementsBase;
    Ref<Object> contentHolder;
    Template rowTemplate;

private:
    void Awake() override;
};

class PanelAchievement : public Component, public AchievementPopUp {
public:
    /// Marks the height to which `mainPanel`, its sibling, slides.
    Ref<Object> placeForMainPanel;
    Ref<Object> mainPanel;
    Ref<Label> textName, textDescription, textGold;
    /// Of a short name; a long one is smaller.
    float nameFontSize = 40;

    void SetValues(const std::string& name, const std::string& description, int gold) override;
    void Activate() override;
    void DestroyThisGo() override;

private:
    Tween SlideTo(float y);

    float hiddenY_ = 0;
};

}  // namespace oncoming
