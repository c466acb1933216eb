/*
 * Draws what the renderers submit for a view, in instanced batches. `Draw` publishes the view, has
 * the gathered items arranged, and draws the opaque batches, the sky and the see-through batches
 * in turn; `DrawDepth` draws just the opaque ones, for shadows. A batch's key decides both its
 * raster state and its shader variant. `Rehearse` sends new combinations down the same path with
 * an empty triangle, so that they are ready before they are needed.
 */
#include "engine/render/gl/scene_pass.h"

#include "engine/render/gl/attributes.h"
#include "engine/render/renderer.h"

namespace oncoming {
namespace {

using Mix = RasterState::Mix;
using Faces = RasterState::Faces;

void Publish(const View& view) {
    ShaderProperties::Globals().SetMatrix("_WorldToClip", view.worldToClip);
    ShaderProperties::Globals().SetVector("_Eye", Vec4(view.eye, 1));
}

RasterState StateFor(const Batch::Key& key) {
    const Material& material = *key.material;
    const bool opaque = material.blend == Blend::Opaque;
    const Faces front = key.insideOut ? Faces::Anticlockwise : Faces::Clockwise;
    const Mix blended = material.blend == Blend::Additive ? Mix::Add : Mix::Over;
    // An opaque material that is fading blends over what is behind it, yet still writes depth,
    // since that follows the material and not the key.
    return {.mix = opaque && !key.fading ? Mix::Replace : blended,
            .faces = material.twoSided ? Faces::Both : front,
            .testsDepth = material.depthTest,
            .writesDepth = opaque,
            .lifted = material.blend == Blend::Decal};
}

}  // namespace

// Three indices to one vertex make a triangle without area, which runs the program but covers no
// pixel.
ScenePass::ScenePass(Device& device) : device_(device), speck_({.positions = {Vec3()}, .indices = {0, 0, 0}}) {}

void ScenePass::Draw(const View& view, const Sky* sky, float shadowReach) {
    Publish(view);
    const Batches batches = Arrange(Renderer::Gather(view), view, shadowReach);
    for (const Batch& batch : batches.opaque) DrawBatch(batch);
    // After the opaque batches, so that the depth test skips the sky they hide, and before the
    // see-through ones, which have to blend over it.
    if (sky) DrawSky(view, *sky);
    for (const Batch& batch : batches.seeThrough) DrawBatch(batch);
}

void ScenePass::DrawDepth(const View& view) {
    Publish(view);
    for (const Batch& batch : Arrange(Renderer::Gather(view), view, 0).opaque) {
        // The sides that face away from the sun throw the shadow, so that lit sides do not shade themselves.
        Batch::Key farSide = batch.key;
        farSide.insideOut = !farSide.insideOut;
        StateFor(farSide).Apply();
        const Material& material = *batch.key.material;
        // A material that shapes its shadow keeps its own shader; the others share the plain depth
        // one.
        device_.programs.Get(material.shapesShadow ? material.shader : "depth", {"SHADOW_PASS"}).Use(material);
        DrawInstances(batch);
    }
}

std::size_t ScenePass::Rehearse(bool withShadows) {
    std::set<Batch::Key> ways;
    const DrawList newcomers = Renderer::GatherNewcomers();
    for (const DrawItem& item : newcomers) {
        if (item.mesh) item.mesh->Bind();
        const bool mayFade = item.material->blend == Blend::Opaque && item.tint.a < 1;
        // Each loop runs over false and a flag, and the set drops repeats: an item that may be
        // shadowed and may fade gives four ways, one that may do neither gives a single way.
        for (const bool shadowed : {false, withShadows && item.receivesShadows}) {
            for (const bool fading : {false, mayFade}) ways.insert({&speck_, item.material, shadowed, fading});
        }
    }
    for (const Batch::Key& way : ways) {
        // A way that has been drawn once is ready: many new renderers share a few programs.
        if (rehearsed_.insert({&ProgramFor(way), StateFor(way)}).second) DrawBatch({way, {Instance()}});
    }
    return newcomers.size();
}

void ScenePass::DrawSky(const View& view, const Sky& sky) {
    ShaderProperties properties;
    properties.SetMatrix("_ClipToDirection", glm::inverse(view.directionToClip));
    properties.SetTexture("_MainTex", sky.clouds);
    Program& program = sky.clouds ? device_.programs.Get("sky", {"TEXTURED"}) : device_.programs.Get("sky");
    device_.Cover(program, properties, {.testsDepth = true});
}

Program& ScenePass::ProgramFor(const Batch::Key& key) {
    const Material& material = *key.material;
    ProgramLibrary::Keywords keywords = material.Keywords();
    if (material.MainTexture()) keywords.insert("TEXTURED");
    if (key.shadowed) keywords.insert("SHADOWED");
    return device_.programs.Get(material.shader, keywords);
}

void ScenePass::DrawBatch(const Batch& batch) {
    const Material& material = *batch.key.material;
    // Must be set before `Use`, which reads the global properties for names that the material does
    // not hold.
    ShaderProperties::Globals().SetFloat("_Opaque", material.blend == Blend::Opaque ? 1 : 0);
    StateFor(batch.key).Apply();
    ProgramFor(batch.key).Use(material);
    DrawInstances(batch);
}

void ScenePass::DrawInstances(const Batch& batch) {
    batch.key.mesh->Bind();
    const auto bytes = std::as_bytes(std::span(batch.instances));
    // The attribute pointers below take whichever buffer is bound when they are set, so this one
    // has to be bound before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Name());
    // Replaces the whole store for each batch, so draws that the device has yet to finish keep the
    // data they were given.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_STREAM_DRAW);
    // An instance is passed as a run of four-float attributes; one of 96 bytes would fill six
    // slots. The divisor of 1 moves them on once per instance, not per vertex.
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        PointAttribute(kFirstInstanceSlot + i, 4, GL_FLOAT, sizeof(Instance), i * sizeof(Vec4));
        glVertexAttribDivisor(kFirstInstanceSlot + i, 1);
    }
    device_.Draw(0, batch.key.mesh->IndexCount(), batch.instances.size());
}

}  // namespace oncoming
