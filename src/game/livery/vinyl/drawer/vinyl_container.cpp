/*
 * Makes a context for a surface when it is first needed and points the drawer's one camera and
 * plane at one context at a time. The map, the scene objects under this component and the surface
 * materials change together, so contexts are added and removed through AddContext and
 * DeleteContextNoTask. Construct must have supplied the drawer before a context is made or shown.
 */
#include "game/livery/vinyl/drawer/vinyl_container.h"

#include "game/core/legacy/v.h"
#include "game/livery/vinyl/drawer/vinyl_drawer.h"

namespace oncoming {
namespace {

constexpr int kTextureSide = 1200;
constexpr int kLowMemorySide = 700;

}  // namespace

void VinylContainer::Construct(VinylDrawer& drawer) { vinylDrawer = drawer; }

void VinylContainer::Awake() {
    for (const auto& [type, material] : surfaceMaterials) material->SetMainTexture(blank_);
}

RenderTexturePtr VinylContainer::AddContext(VinylsType type) {
    if (const VinylsContext* known = TryGetContext(type)) return known->renderTexture;

    VinylsContext& context = vinylsHolders_[type];
    context.parent = GetObject().AddChild(NameOf(type));
    context.renderTexture =
        std::make_shared<RenderTexture>(Size2(V::LowRAM ? kLowMemorySide : kTextureSide), RenderTexture::Depth::None);
    vinylDrawer->ChangePlaneState(context.planeTex, context.planeColor);
    ShowOnSurface(type, context.renderTexture);
    return context.renderTexture;
}

void VinylContainer::AddVinyl(Object& vinyl, VinylsType type) {
    // Comes first because GetVinylsParent throws for a type that has no context.
    AddContext(type);
    vinyl.SetParent(&GetVinylsParent(type));
}

void VinylContainer::ChangeContext(VinylsType type) {
    // The parents of all surfaces hang under this one object, so any other left active could be
    // filmed too.
    for (const auto& [key, context] : vinylsHolders_) context.parent->SetActive(key == type);
    const VinylsContext* context = TryGetContext(type);
    if (!context) return vinylDrawer->SetCamState(false);
    vinylDrawer->ChangeCamTargetTex(context->renderTexture);
    vinylDrawer->ChangePlaneState(context->planeTex, context->planeColor);
}

Task<> VinylContainer::DeleteContext(VinylsType type, float delay) {
    co_await Delay(delay);
    // The context is looked up after the wait, so one that has gone meanwhile is simply ignored.
    DeleteContextNoTask(type);
}

void VinylContainer::DeleteContextNoTask(VinylsType type) {
    const VinylsContext* context = TryGetContext(type);
    if (!context) return;
    if (context->parent) context->parent->Destroy();
    if (vinylDrawer->camera->targetTexture == context->renderTexture) {
        // Without a texture the camera would draw on the screen.
        vinylDrawer->SetCamState(false);
        vinylDrawer->ChangeCamTargetTex(nullptr);
    }
    ShowOnSurface(type, blank_);
    // Comes last, as it ends the life of what `context` points to.
    vinylsHolders_.erase(type);
}

void VinylContainer::DeleteRenderTex(RenderTexturePtr& texture) {
    std::erase(V::AllRenderTextures, std::exchange(texture, nullptr));
}

void VinylContainer::ForceClean() {
    for (const VinylsType type : EnumValues<VinylsType>()) DeleteContextNoTask(type);
    // Also takes children that belong to no context.
    GetObject().DestroyChildren();
}

void VinylContainer::ShowOnSurface(VinylsType type, TexturePtr texture) {
    if (const MaterialPtr* material = surfaceMaterials.Find(type)) (*material)->SetMainTexture(std::move(texture));
}

}  // namespace oncoming
