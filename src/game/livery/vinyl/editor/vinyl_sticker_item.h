// The row of the editor's list that stands for one placed vinyl.
#pragma once

#include "engine/widgets/image.h"
#include "game/livery/vinyl/drawer/vinyl.h"

namespace oncoming {

class VinylsEditor;

class VinylStickerItem : public Component {
public:
    /// Its part in the edit.
    enum class Role { None, Current, Leader, Member };

    static constexpr int kNeverSaved = -1;

    Ref<Image> sprite;
    int Order = 0;
    int stckerIndex = 0;
    Vec3 position;
    /// Where the gizmo stands, in the surface's own space.
    Vec3 positionIcon;
    Vec3 euler;
    Vec3 scale;
    Color color;
    Ref<Vinyl> ThisVinyl;
    Ref<Image> backround;
    float yAngle = 0;
    float xAngle = 0;
    int flipX = 0;
    Color InitialColorBackround;
    bool isText = false;
    std::string text;
    int fontIndex = 0;
    bool italic = false;
    bool bold = false;
    Vec3 scaleQuadEuler;
    Ref<Label> orderLabel;
    Ref<Object> checkMark;
    int oldIndex = kNeverSaved;

    void Construct(VinylsEditor& editor);
    void Select();
    void UpdateOrder() { orderLabel->SetText(std::to_string(Order)); }
    void Show(Role role);
    [[nodiscard]] bool IsSaved() const { return oldIndex != kNeverSaved; }

private:
    void Awake() override;

    Ref<VinylsEditor> vinylsEditor_;
};

using VinylRowList = std::vector<Ref<VinylStickerItem>>;

}  // namespace oncoming
