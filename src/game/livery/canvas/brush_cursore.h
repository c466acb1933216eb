// The sticker that is being placed or edited. Its object's pose and sibling index are what a placed copy takes.
#pragma once

#include "engine/base/enum.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/livery/canvas/sticker_pool.h"

namespace oncoming {

BOOST_DEFINE_ENUM_CLASS(BrushCursoreState, None, Text, Sticker)

class BrushCursore : public Component {
public:
    Ref<Image> myImage;
    Ref<Label> myText;
    Ref<StickerPool> stickerPool;

    /// True is an image, false a text.
    void SetCursoreState(bool state) { SetCursoreState(state ? BrushCursoreState::Sticker : BrushCursoreState::Text); }
    void SetCursoreState(BrushCursoreState state);
    void SetStateBoth(bool imageCondition, bool textCondition);
    /// An index outside the current state's list is remembered, but the brush keeps showing what it did.
    void SetIndex(int index, const std::string& text);
    [[nodiscard]] int GetCurrentIndex() const { return currentIndex_; }
    [[nodiscard]] BrushCursoreState GetCurrentState() const { return currentState_; }

    void SetColor(Color color);
    /// White while the brush holds nothing.
    [[nodiscard]] Color GetColor() const;

    /// The child that is in use, or the brush itself.
    [[nodiscard]] Object& GetBrushTransform() const;
    void SetSortingOrder(int index) { GetObject().SetSiblingIndex(index); }
    void SetAsFirst() { SetSortingOrder(0); }
    [[nodiscard]] int GetCurrentLayer() const { return GetObject().SiblingIndex(); }
    void SetScale(Vec3 scale) { GetObject().SetLocalScale(scale); }
    [[nodiscard]] Vec3 GetScale() const { return GetObject().LocalScale(); }
    void SetRotation(Quat rotate) { GetObject().SetRotation(rotate); }
    [[nodiscard]] Vec3 GetRotation() const { return GetObject().EulerAngles(); }
    void Flip() { SetScale(GetScale() * Vec3(-1, 1, 1)); }

private:
    [[nodiscard]] Graphic* InUse() const;

    BrushCursoreState currentState_ = BrushCursoreState::None;
    int currentIndex_ = 0;
};

}  // namespace oncoming
