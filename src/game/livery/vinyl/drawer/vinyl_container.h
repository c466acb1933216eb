// Keeps, for each surface, the parent of its vinyls and the texture that they are filmed into.
#pragma once

#include "engine/base/ordered_map.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "game/livery/vinyl/records/vinyl_data.h"

namespace oncoming {

class VinylDrawer;

struct VinylsContext {
    Ref<Object> parent;
    RenderTexturePtr renderTexture;
    TexturePtr planeTex;
    Color planeColor = kClear;
};

class VinylContainer : public Component {
public:
    Ref<VinylDrawer> vinylDrawer;
    /// Each shows its surface's texture while that has a context, and a clear one otherwise.
    OrderedMap<VinylsType, MaterialPtr> surfaceMaterials;

    void Construct(VinylDrawer& drawer);

    /// Makes the context only if it is missing.
    RenderTexturePtr AddContext(VinylsType type);
    void AddVinyl(Object& vinyl, VinylsType type);
    /// Shows that surface alone to the camera; without a context the camera is switched off.
    void ChangeContext(VinylsType type);
    Task<> DeleteContext(VinylsType type, float delay);
    /// The texture is freed with its last holder.
    void DeleteContextNoTask(VinylsType type);
    static void DeleteRenderTex(RenderTexturePtr& texture);
    void ForceClean();

    /// Throws without a context.
    [[nodiscard]] Object& GetVinylsParent(VinylsType type) const { return *vinylsHolders_.at(type).parent; }
    RenderTexturePtr GetRenderTexForVinylType(VinylsType type) { return AddContext(type); }
    [[nodiscard]] bool DoesContextExist(VinylsType type) const { return vinylsHolders_.contains(type); }
    [[nodiscard]] VinylsContext* TryGetContext(VinylsType type) { return vinylsHolders_.Find(type); }
    [[nodiscard]] int ChildCount() const { return GetObject().ChildCount(); }

private:
    void Awake() override;
    void ShowOnSurface(VinylsType type, TexturePtr texture);

    OrderedMap<VinylsType, VinylsContext> vinylsHolders_;
    TexturePtr blank_ = MakeTexture(Picture({1, 1}));
};

}  // namespace oncoming
