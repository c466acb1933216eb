/*
 * Shows a row's part in the edit through its background and check mark, and passes a tap on the
 * row to the editor.
 */
#include "game/livery/vinyl/editor/vinyl_sticker_item.h"

#include "game/livery/vinyl/editor/vinyls_editor.h"

namespace oncoming {

void VinylStickerItem::Awake() {
    InitialColorBackround = backround->color;
    if (!orderLabel) orderLabel = GetObject().Get<Label>();
    if (checkMark) checkMark->SetActive(false);
}

void VinylStickerItem::Construct(VinylsEditor& editor) { vinylsEditor_ = editor; }

void VinylStickerItem::Select() { vinylsEditor_->SelectSticker(*this); }

void VinylStickerItem::Show(Role role) {
    // Indexed by Role, so the colours must stay in the order None, Current, Leader, Member.
    const Color colors[] = {InitialColorBackround, VinylMarks::kSelected, VinylMarks::kLeader, VinylMarks::kGrouped};
    backround->color = colors[static_cast<int>(role)];
    if (checkMark) checkMark->SetActive(role == Role::Leader || role == Role::Member);
}

}  // namespace oncoming
