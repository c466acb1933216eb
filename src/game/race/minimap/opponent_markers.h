// Where the opponent is: a badge above its car, and a marker at the edge of the screen while that is out of sight.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/core/ui_art_base.h"

namespace oncoming {

/// On a child of every race car. It shows only on the opponent's.
class InGameAvatarCanvas : public Component {
public:
    /// The distance between the two players, as it is shown.
    static inline PerRun<Event<const std::string&>> eventNewDistance;

    /// A world canvas, hidden at first.
    Ref<Object> badge;
    Ref<Image> avatarImage;
    Ref<Image> borderImage;
    Ref<Image> arrowImage;
    Ref<Label> distanceLabel;
    std::vector<Color> borderColors;
    /// The share of its start size by which it grows for each metre from the camera.
    float growthPerMetre = 0.01f;
    Injected<UIARTBase> avatarsDataBase{this};

private:
    void Awake() override;
    void LateUpdate() override;
    void Initialize();
    void InitForRace();
    void InitializeAvatar();
    void UpdateDistance(const Object& player);
};

/// The marker itself: the opponent's avatar, and how far away it is.
class TargetOnUiCanvasPart : public Component {
public:
    Ref<Image> imageAvatar;
    Ref<Label> textDistance;

    void Activate(bool active);
    /// Full size up to 50 m; further away it shrinks towards a quarter.
    void ChangeScale(float distance);
};

/// Its widget is centred in a parent that covers the area to whose edges it keeps.
class TargetOnUi : public Component {
public:
    Ref<TargetOnUiCanvasPart> canvasPart;
    Injected<UIARTBase> avatarsDataBase{this};

    void Activate(bool active);

private:
    void Start() override;
    void UpdateCanvasPart(const std::string& distance);
};

}  // namespace oncoming
