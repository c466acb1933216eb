/*
 * Sets up the small stage on which a livery is composed: a canvas for the stickers, a background
 * behind it, a brush, and a camera that sees nothing but their layer. LiveryCreator receives
 * references to all of these and drives them. Background, brush and camera start inactive.
 */
#include "content/cars/livery_rig.h"

#include "content/data/game_data.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/world_canvas.h"

namespace oncoming {
namespace {

/// The canvas is one unit wide, which is about seven metres of body. Widgets are laid out in thousandths of that.
constexpr float kUnit = 0.001f;
constexpr float kImageSide = 80;
constexpr float kFontSize = 36;
constexpr float kLongestText = 900;
/// Behind the canvas, as the camera sees it, and short of its far end.
constexpr float kBackgroundDepth = 0.5f;

// Adds one visible part of a sticker, hidden at first. The scale turns layout units into canvas
// units: an image of 80 covers 0.08 of the canvas, and the longest text 0.9.
template <class Face>
Face& AddFace(Object& sticker, std::string name, Vec2 size) {
    Object& face = sticker.AddChild(std::move(name));
    face.SetLocalScale(Vec3(kUnit));
    Widget::Of(face).layout.size = size;
    face.SetActive(false);
    return face.Add<Face>();
}

// Serves both as the template for stickers and as the builder of the brush, so a sticker has the
// same parts and sizes as the brush that places it.
void BuildSticker(Object& sticker) {
    sticker.name = "Sticker";
    Widget::Of(sticker).layout.size = {};
    auto& brush = sticker.Add<BrushCursore>();
    brush.stickerPool = GameData::Get().stickers;
    brush.myImage = AddFace<Image>(sticker, "Image", Vec2(kImageSide));
    brush.myText = AddFace<Label>(sticker, "Text", {kLongestText, 2 * kFontSize});
    brush.myText->fontSize = kFontSize;
    brush.myText->alignX = Align::Center;
}

}  // namespace

LiveryCreator& AddLiveryRig(Object& scene) {
    Object& rig = scene.AddChild("Livery rig");
    auto& creator = rig.Add<LiveryCreator>();
    creator.stickerPool = GameData::Get().stickers;
    creator.stickerTemplate = BuildSticker;
    creator.canvasMaterial = Material::Unlit();
    creator.baseMaterial = Material::Unlit();

    Object& canvas = rig.AddChild("LiveryCanvas");
    canvas.SetLayer(Layers::LiveryCanvas);
    Widget::Of(canvas).layout.size = {};
    canvas.Add<WorldCanvas>();
    creator.brushContainer = canvas;
    // Behind the stickers, filling the camera's view.
    Object& background =
        AddMesh(rig, "Background", MakeMesh(MeshBuilder().Panel(kForward * kBackgroundDepth, Vec2(1)).Take()),
                creator.baseMaterial)
            .GetObject();
    // The camera's mask holds just this layer. On another one the background would vanish from the
    // livery and could show up in the scene's own views.
    background.SetLayer(Layers::LiveryCanvas);
    background.SetActive(false);
    creator.canvasBackground = background;

    Object& brush = canvas.Instantiate(BuildSticker);
    brush.name = "Brush";
    brush.SetActive(false);
    creator.brushCursor = brush.Require<BrushCursore>();

    Object& eye = rig.AddChild("Canvas camera");
    // One unit in front of the canvas. The canvas is then at depth 1 and the background at 1.5,
    // both within the far clip of 2.
    eye.SetLocalPosition(-kForward);
    eye.SetActive(false);
    Camera& camera = *(creator.canvasCam = eye.Add<Camera>());
    camera.orthographic = true;
    // This is half the height of the view, so the camera sees exactly one unit from top to bottom.
    camera.orthographicSize = 0.5f;
    camera.farClip = 2;
    camera.cullingMask = MaskOf(Layers::LiveryCanvas);
    camera.background = Camera::Background::Color;
    camera.backgroundColor = kClear;
    camera.onDemand = true;
    return creator;
}

}  // namespace oncoming
