// The round map: a picture scrolls under the player's icon, and the whole turns so that the road ahead points up.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace oncoming {

class MiniMapWorldObject;

class MiniMapIcon : public Component {
public:
    /// The picture, which turns.
    Ref<Image> image;
    Ref<Label> label;

    void SetIcon(const std::string& picture) { image->icon = picture; }
    void SetText(const std::string& text) { label->SetText(text); }
    void SetTextSize(float size) { label->fontSize = size; }
    void SetIconSize(Vec2 size) { Widget::Of(GetObject()).layout.size = size; }
    void SetColor(Color color) { image->color = color; }
};

class MiniMap : public Component {
public:
    static inline PerRun<Ref<MiniMap>> instance;
    static inline PerRun<Event<>> eventInitialized;

    /// The part of the world, in x and z, that the picture shows.
    Rect cubeForMinimap;
    /// Of a fixed size. It turns; the picture and the icons are centred in it.
    Ref<Widget> contentRectTransform;
    Ref<Widget> imageMinimapBg;
    /// Carries a `MiniMapIcon`.
    Template iconTemplate;
    /// The share of the remaining turn that is taken twenty times a second.
    float rotationSpeed = 0.008f;
    bool debugEnabled = false;

    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }
    void RegisterMiniMapWorldObject(MiniMapWorldObject& worldObject);
    void DeregisterMiniMapWorldObject(const MiniMapWorldObject& worldObject);

private:
    struct Entry {
        Ref<MiniMapWorldObject> object;
        Ref<MiniMapIcon> icon;
    };

    void Awake() override;
    void LateUpdate() override;
    void Initialize();
    void Trace(std::string_view message) const;
    void PlaceIcon(const Entry& entry, Vec3 centre) const;
    /// In canvas units, on the content.
    [[nodiscard]] Vec2 ToMap(Vec3 offset) const;

    std::vector<Entry> entries_;
    Ref<MiniMapWorldObject> mainPlayerWorldObject_;
    float angle_ = 0;
    bool isInitialized_ = false;
};

/// Gives its object an icon on the map.
class MiniMapWorldObject : public Component {
public:
    enum class IconType { car, player, none };

    /// Names of icons that point up: the usual one, and the one for when it is pinned to the rim.
    std::string iconDefaultObject;
    std::string iconRemoteObject;
    IconType iconType = IconType::car;
    bool mainIcon = false;
    Color iconColor = kWhite;
    Vec2 iconSize{32, 32};  ///< Pixels on a screen of 1080 lines.
    std::string text;
    float textSize = 10;
    /// It stays at the rim when it is off the map.
    bool alwaysOnMinimap = true;

private:
    void Start() override;
    void OnDestroy() override { DeregisterMyself(); }
    void RegisterMyself();
    void DeregisterMyself();
};

}  // namespace oncoming
