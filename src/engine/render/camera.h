// Films the scene along its object's z axis, onto the screen or into a texture.
#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace oncoming {

class Camera : public Component {
public:
    enum class Background {
        /// The atmosphere's sky, or `backgroundColor` in a scene without one.
        Sky,
        Color,
        /// What the cameras before it have drawn.
        Keep,
    };

    static constexpr const char* kMainTag = "MainCamera";

    /// The live camera on an object tagged `kMainTag`, else the first that draws on the screen; null without one.
    [[nodiscard]] static Camera* Main();
    /// The live cameras in drawing order.
    [[nodiscard]] static std::vector<Camera*> All();

    float fieldOfView = 60;  ///< Degrees from bottom to top.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    float nearClip = 0.2f;
    float farClip = 3000;
    /// Moves the picture without turning the camera, in shares of the viewport.
    Vec2 lensShift;
    /// Is drawn with in place of the lens above.
    std::optional<Mat4> customProjection;
    LayerMask cullingMask = ~MaskOf(Layers::LiveryCanvas, Layers::Minimap, Layers::Studio);
    Background background = Background::Sky;
    Color backgroundColor = kBlack;
    /// The share of the screen or texture that it fills.
    Rect viewport{{0, 0}, {1, 1}};
    /// Higher is drawn later. Cameras with a texture come before all others.
    float depth = 0;
    /// Null is the screen. A texture gets no sun shadows and no post-processing.
    RenderTexturePtr targetTexture;
    /// Multiplies the distances at which meshes are simplified, for a camera that studies one thing at any quality.
    float detailReach = 1;
    /// Films its texture only in frames in which `RequestRender` was called.
    bool onDemand = false;

    void RequestRender() { requested_ = true; }
    /// Films its texture now, also when disabled. Throws without one.
    void Render();

    /// In pixels of the screen or texture.
    [[nodiscard]] Rect PixelRect() const;
    [[nodiscard]] float Aspect() const;
    [[nodiscard]] Mat4 WorldToView() const;
    [[nodiscard]] Mat4 Projection() const;
    /// `world` moves the world before it is seen, as a mirror's flip does.
    [[nodiscard]] View GetView(const Mat4& world = Mat4(1)) const;
    /// Pixels from the bottom left; z is the distance ahead of the camera, negative behind it.
    [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 world) const;
    [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts on the near plane.
    [[nodiscard]] Ray ScreenPointToRay(Vec2 screen) const;

    /// For the renderer: films the textures that are due. In a skipped frame, those that are filmed all the time
    /// only fall behind, and catch up when they are read.
    static void FilmTextures(bool skip);
    static void CatchUp(const RenderTexture& texture);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool requested_ = true;
    bool behind_ = false;
};

}  // namespace oncoming
