// The gizmo over the vinyl in edit: its handles, their icons and two guide lines.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/livery/vinyl/editor/vinyl_edit.h"

namespace oncoming {

class VinylsEditorUI {
public:
    /// Children "P", "R" and "S" are the colliders of the move, rotate and scale handles.
    Template planeTemplate;
    /// Children "P", "R" and "S" are their icons, and "M" is the middle point.
    Template visualIconsTemplate;
    MaterialPtr editLineMaterial;
    /// Flies away when an edit ends; it moves within its parent.
    Ref<Image> animatedSticker;

    /// All empty until the gizmo is first shown.
    Ref<Object> editPlane, posCollider, rotCollider, scaleCollider;
    Ref<Object> visualIcons, posIcon, rotIcon, scaleIcon, middlePoint;

    /// Shows the gizmo at that point, unless it is one that stands for no point.
    void CreateEditIcons(Vec3 positionClicked);
    void UpdateEditControl();
    void UpdateAllEditIcons(bool on);
    void HideSomeEditIcons(VinylsEditorOperation operation);
    /// Puts every handle back under its icon.
    void ResetHandles();
    void AnimateSticker(const Sprite& sprite, Color color, bool save);
    /// The next `CreateEditIcons` makes a new gizmo.
    void Destroy();

private:
    void InstantiateEditIcons();
    [[nodiscard]] Object& MakeLine() const;
    static void DrawLine(Vec3 start, Vec3 end, Object& line);

    Ref<Object> editLine1_, editLine2_;
    Vec3 initScaleIconPos_;
};

}  // namespace oncoming
