#include "game/livery/canvas/livery_creator.h"

#include "engine/input/input.h"
#include "engine/physics/casts.h"
#include "game/livery/editor/livery_saver_ui.h"
#include "game/livery/tools/body_paint_picker.h"

namespace oncoming {
namespace {

constexpr float kBakeWait = 1;
constexpr float kLongestRay = 200;
constexpr int kBackgroundSide = 1024;

/// Keeps an object active for as long as it exists itself.
class ActiveWhileHere {
public:
    explicit ActiveWhileHere(Object& object) : object_(object) { object.SetActive(true); }
    ActiveWhileHere(const ActiveWhileHere&) = delete;
    ~ActiveWhileHere() {
        if (object_) object_->SetActive(false);
    }

private:
    Ref<Object> object_;
};

}  // namespace

void LiveryCreator::Awake() {
    instance = this;
    // Once a bake has drawn it, the graphics device alone keeps it.
    if (baseMaterial) {
        baseMaterial->SetMainTexture(
            MakeTexture(Picture(Size2(kBackgroundSide), kWhite.WithAlpha(0)), {.readable = false}));
    }
}

void LiveryCreator::NewCanvas(Material& material, Color color, bool mipmaps, int side) {
    brushCursor->SetColor(kWhite);
    canvasCam->targetTexture =
        std::make_shared<RenderTexture>(Size2(side), RenderTexture::Depth::None, TextureOptions{.mipmaps = mipmaps});
    canvasCam->GetObject().SetActive(true);
    canvasCam->RequestRender();
    material.SetMainTexture(canvasCam->targetTexture);
    material.SetMainColor(color.WithAlpha(1));
}

Object* LiveryCreator::CreateNewSticker(const StickerItem& sticker, bool SaveAsNew) {
    if (!stickerPool->Find(sticker.isSticker, sticker.index)) {
        Log::Error("Index out of range {}Sticker {}", sticker.isSticker ? "" : "text ", sticker.index);
        return nullptr;
    }
    Object& object = brushContainer->Instantiate(stickerTemplate);
    createdDecals_.emplace_back(object);
    auto& face = object.Require<BrushCursore>();
    face.SetCursoreState(sticker.isSticker);
    face.SetIndex(sticker.index, sticker.text);
    face.SetColor(sticker.color.ToColor());
    face.SetScale(sticker.scale.ToVector3());
    face.SetSortingOrder(sticker.layer);
    object.SetPose(sticker.position.ToVector3(), sticker.rotation.ToQuaternion());
    if (SaveAsNew) {
        StickerItem record = sticker;
        record.worldPosition = hitPosPoint;
        saverUI->AddNewSticker(record, &object);
    }
    return &object;
}

Object* LiveryCreator::PasteDecal(bool SaveAsNew) {
    Object* placed = CreateNewSticker(DescribeBrush(), SaveAsNew);
    PaintCondition = false;
    return placed;
}

void LiveryCreator::ClearAllStickers() {
    for (const Ref<Object>& sticker : std::exchange(createdDecals_, {})) {
        if (!sticker) continue;
        // Out of the container at once, so that it no longer counts among the layers.
        sticker->SetActive(false);
        sticker->SetParent(nullptr, false);
        sticker->Destroy();
    }
}

void LiveryCreator::SetDecal(int spriteIndex, bool stickerState, const std::string& text) {
    Log::Debug("Врубаю декаль  {} sticker state = {}", spriteIndex, stickerState);
    сhoosedDecalIndex = spriteIndex;
    brushCursor->SetCursoreState(stickerState);
    brushCursor->SetColor(kWhite);
    brushCursor->SetIndex(spriteIndex, text);
    brushCursor->SetScale(Vec3(1));
    brushCursor->SetRotation({});
}

void LiveryCreator::SetBrushCursorState(const StickerItem& stickerInfo) {
    SetDecal(stickerInfo.index, stickerInfo.isSticker, stickerInfo.text);
    brushCursor->SetColor(stickerInfo.color.ToColor());
    brushCursor->SetScale(stickerInfo.scale.ToVector3());
    brushCursor->GetObject().SetPose(stickerInfo.position.ToVector3(), stickerInfo.rotation.ToQuaternion());
    brushCursor->GetObject().SetActive(true);
    hitPosPoint = stickerInfo.worldPosition.ToVector3();
}

StickerItem LiveryCreator::DescribeBrush() const {
    const BrushCursore& brush = *brushCursor;
    const bool isSticker = brush.GetCurrentState() == BrushCursoreState::Sticker;
    return {.index = сhoosedDecalIndex,
            .layer = static_cast<std::int16_t>(brush.GetCurrentLayer()),
            .color = brush.GetColor(),
            .position = brush.GetObject().Position(),
            .rotation = brush.GetRotation(),
            .scale = brush.GetScale(),
            .worldPosition = hitPosPoint,
            .isSticker = isSticker,
            .text = isSticker ? "" : brush.myText->Text()};
}

std::optional<Vec3> LiveryCreator::HitTestUVPosition(Vec2 cursorPos) {
    const auto hit = Physics::Raycast(sceneCamera->ScreenPointToRay(cursorPos), kLongestRay, MaskOf(Layers::Dravo));
    // Through a window or a wheel arch the ray meets the inside of the far panels, which is out of sight.
    touchUV = hit && !hit->fromBehind;
    if (!touchUV) return std::nullopt;
    pixelUV = bodyPaintPicker->UsesSecondUVSet() ? hit->textureCoord2 : hit->textureCoord;
    // A listener may replace itself.
    if (const std::function<void()> touched = onTouchCar) touched();
    if (CanMove) hitPosPoint = hit->point;
    hitPoint = hit->point;
    return Vec3(pixelUV - canvasCam->orthographicSize, 0);
}

bool LiveryCreator::MoveBrushTo(Vec2 cursorPos) {
    const std::optional<Vec3> onCanvas = HitTestUVPosition(cursorPos);
    if (!onCanvas) return false;
    brushCursor->GetObject().SetPosition(brushContainer->Position() + *onCanvas);
    brushCursor->GetObject().SetActive(true);
    return true;
}

void LiveryCreator::SetBrushSize(Vec3 size) {
    const bool flipped = GetBrushScale().x < 0;
    SetBrushScale(size);
    if (flipped) FlipSticker();
}

void LiveryCreator::Update() {
    if (UpdateCondition && PaintCondition && CanMove) MoveBrushTo(Input::PointerPosition());
}

Task<TexturePtr> LiveryCreator::CreateTextureFromData(std::vector<StickerItem> stickers, Color bodyColor) {
    const auto turn = co_await semaphore_.Acquire();
    const ActiveWhileHere filming(canvasCam->GetObject());
    const ActiveWhileHere background(*canvasBackground);
    co_await Delay(kBakeWait);

    // Lists are kept in the order in which their stickers were made, and older ones by layer: either is drawn by
    // layer.
    std::ranges::stable_sort(stickers, {}, &StickerItem::layer);
    std::erase_if(stickers, [&](const StickerItem& sticker) { return !stickerPool->Find(true, sticker.index); });
    // Only read back whole, so without the mipmaps that would cost a race's load a third as much again. With nothing
    // on it the canvas is the background alone, which a single pixel films as well as the whole: most cars start a race
    // blank, and a whole canvas costs 16 MiB and more while it is filmed.
    const bool blank = stickers.empty();
    NewCanvas(*canvasMaterial, bodyColor, false, blank ? 1 : kTextureSide);
    ClearAllStickers();
    for (const StickerItem& sticker : stickers) {
        if (Object* object = CreateNewSticker(sticker)) object->SetSiblingIndex(brushContainer->ChildCount());
    }
    co_await Delay(kBakeWait);

    canvasCam->Render();
    // The car's copy lives on the graphics device alone once it is drawn, and the canvas is made afresh for the next
    // bake: a race would otherwise hold three pictures of the canvas's size for each car.
    TexturePtr baked = blank ? std::make_shared<Texture>(Size2(kTextureSide), canvasCam->targetTexture->Read().At(0, 0),
                                                         TextureOptions{.readable = false})
                             : canvasCam->targetTexture->Copy({.readable = false});
    canvasMaterial->SetMainTexture(nullptr);
    canvasCam->targetTexture = nullptr;
    co_return baked;
}

void LiveryCreator::LateUpdate() {
    if (!canvasCam->targetTexture) return;
    std::vector<Look> looks;
    for (const BrushCursore* face : brushContainer->GetAllInChildren<BrushCursore>()) {
        const bool isText = face->GetCurrentState() == BrushCursoreState::Text;
        looks.push_back({face->GetObject().WorldMatrix(), face->GetColor(), face->myImage->sprite,
                         isText ? &face->myText->GetFont() : nullptr, face->myText->Text()});
    }
    if (looks == filmed_) return;
    filmed_ = std::move(looks);
    canvasCam->RequestRender();
}

}  // namespace oncoming
