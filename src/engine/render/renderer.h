// The base of the components that draw something.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace oncoming {

/// Whether it throws a sun shadow; `Only` is for a simple stand-in that is never seen itself.
enum class ShadowCasting { Off, On, Only };

/// Instanced things with the same mesh and material are drawn in one call, whatever their tints.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    MaterialPtr material;
    /// Its own value for the shader, on top of the material's; it travels in the instance. An alpha below 1 fades even
    /// an opaque material.
    Color tint = kWhite;
    /// Otherwise it is drawn in a call of its own.
    bool instanced = true;
    ShadowCasting shadows = ShadowCasting::Off;
    bool receivesShadows = true;
    /// Among see-through things, higher is drawn later; equals are drawn from far to near.
    int sortingOrder = 0;
    /// The object whose position decides its light in place of its own bounds, such as whether it is within the
    /// sun shadows' reach. The parts of one thing that share an anchor are lit as one: a car does not pass into
    /// the shadows bumper by bumper. Empty: its own bounds.
    Ref<Object> lightAnchor;

    /// With no value of its own, it shows as its material says.
    [[nodiscard]] bool HasEmptyPropertyBlock() const { return tint == kWhite; }
    void ClearPropertyBlock() { tint = kWhite; }

    /// Whether a camera would show it now.
    [[nodiscard]] bool IsVisible();

    /// For the renderer: everything that the live renderers show to `view`.
    [[nodiscard]] static DrawList Gather(const View& view);
    /// For the renderer: what the renderers made since the last call may come to show, so that it can be made ready.
    [[nodiscard]] static DrawList GatherNewcomers();

protected:
    /// Adds what `view` sees of it. Called only with a material.
    virtual void Submit(const View& view, DrawList& list) = 0;
    /// The meshes that it keeps.
    [[nodiscard]] virtual std::vector<const Mesh*> Meshes() const { return {}; }
    /// Adds `mesh` with this renderer's settings, if `view` sees it, and tells whether it does.
    bool SubmitMesh(const Mesh& mesh, const Mat4& matrix, const View& view, DrawList& list) const;

private:
    [[nodiscard]] bool ShowsTo(const View& view) const;

    std::size_t slot_;
    bool newcomer_ = true;
};

}  // namespace oncoming
