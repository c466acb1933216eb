/*
 * Switches one brush between an image child and a text child and routes changes to whichever is in
 * use. The state must be set before the index, since it decides which of the pool's lists the
 * index refers to.
 */
#include "game/livery/canvas/brush_cursore.h"

namespace oncoming {

void BrushCursore::SetCursoreState(BrushCursoreState state) {
    Log::Debug("Change brush state = {}", state);
    currentState_ = state;
    SetStateBoth(state == BrushCursoreState::Sticker, state == BrushCursoreState::Text);
}

void BrushCursore::SetStateBoth(bool imageCondition, bool textCondition) {
    myImage->GetObject().SetActive(imageCondition);
    myText->GetObject().SetActive(textCondition);
}

void BrushCursore::SetIndex(int index, const std::string& text) {
    currentIndex_ = index;
    const bool isSticker = currentState_ == BrushCursoreState::Sticker;
    const StickerInfoItem* item = stickerPool->Find(isSticker, index);
    // In state `None` the lookup above goes to the text list and may find an item, so the brush
    // must also be checked for a child in use.
    if (!item || !InUse()) return;
    if (isSticker) {
        myImage->sprite = item->sprite;
    } else {
        myText->SetFont(*item->fontAsset);
        myText->SetText(text);
    }
}

void BrushCursore::SetColor(Color color) {
    if (InUse()) InUse()->color = color;
}

Color BrushCursore::GetColor() const { return InUse() ? InUse()->color : kWhite; }

Object& BrushCursore::GetBrushTransform() const { return InUse() ? InUse()->GetObject() : GetObject(); }

// Null in state `None`, which is why the callers above each have a fallback or do nothing.
Graphic* BrushCursore::InUse() const {
    if (currentState_ == BrushCursoreState::Sticker) return &*myImage;
    return currentState_ == BrushCursoreState::Text ? &*myText : nullptr;
}

}  // namespace oncoming
