// Films one surface's vinyls, over a background plane, into that surface's texture.
#pragma once

#include "engine/render/camera.h"
#include "game/livery/vinyl/drawer/vinyl.h"
#include "game/livery/vinyl/drawer/vinyl_container.h"

namespace oncoming {

// Holds the one camera and background plane that the surfaces share, and passes requests about
// contexts on to the container. The container calls back into SetCamState, ChangeCamTargetTex and
// ChangePlaneState to aim them at a surface, so each of the two needs its reference to the other.
// A vinyl is made here but hung in the scene by the container.
class VinylDrawer : public Component {
public:
    /// Orthographic. A vinyl's place is its texture coordinate less the camera's size.
    Ref<Camera> camera;
    /// Makes an object with a `Vinyl`.
    Template vinylTemplate;
    Ref<VinylContainer> container;
    MaterialPtr PlaneMat;
    // Taken once in Awake; it does not follow later moves of the object.
    Vec3 Position;

    void SetCamState(bool on) { camera->SetEnabled(on); }
    void ChangeCamTargetTex(RenderTexturePtr texture) { camera->targetTexture = std::move(texture); }
    // Draws into whichever target is set at that moment, so the surface must be chosen first.
    void TakeSnapshot() { camera->Render(); }

    void ChangePlaneState(TexturePtr texture, Color color) {
        PlaneMat->SetMainTexture(std::move(texture));
        PlaneMat->SetMainColor(color);
    }

    // Works for a surface without a context too, as AddVinyl makes one.
    Vinyl& CreateVinyl(VinylsType type) {
        Object& vinyl = GetObject().Instantiate(vinylTemplate);
        container->AddVinyl(vinyl, type);
        return vinyl.Require<Vinyl>();
    }

    RenderTexturePtr CreateVinylContext(VinylsType type) { return container->AddContext(type); }
    void FocusOnVinyls(VinylsType type) { container->ChangeContext(type); }
    void DeleteVinylContext(VinylsType type, float delay) { container->DeleteContext(type, delay); }
    void DeleteVinylContextNoTask(VinylsType type) { container->DeleteContextNoTask(type); }
    void ForceCleanContainer() { container->ForceClean(); }
    // Makes a missing context, unlike TryGetContext, which gives null.
    RenderTexturePtr GetRenderTexture(VinylsType type) { return container->GetRenderTexForVinylType(type); }
    [[nodiscard]] Object& GetVinylsParent(VinylsType type) const { return container->GetVinylsParent(type); }
    [[nodiscard]] bool DoesContextExist(VinylsType type) const { return container->DoesContextExist(type); }
    [[nodiscard]] VinylsContext* TryGetContext(VinylsType type) const { return container->TryGetContext(type); }
    [[nodiscard]] int ContainerChildCount() const { return container->ChildCount(); }

private:
    void Awake() override { Position = GetObject().Position(); }

    void Start() override {
        // A container that was set beforehand is kept.
        if (!container) container = GetObject().GetInChildren<VinylContainer>();
    }
};

}  // namespace oncoming
