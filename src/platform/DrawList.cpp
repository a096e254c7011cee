#include "platform/DrawList.h"

#include <algorithm>

#include "platform/AlphaGroup.h"
#include "platform/Element.h"
#include "platform/Engine.h"

namespace Lexora::Platform {

namespace {

void Append(DrawList& out, const Mesh& mesh, const Affine& world, float alpha) {
    if (mesh.indices.empty()) return;
    Mesh& batch = out.BatchFor(mesh.texture);
    const auto base = static_cast<std::uint32_t>(batch.vertices.size());
    // Grow geometrically: an exact reserve per mesh would copy the batch every time.
    if (const std::size_t needed = batch.vertices.size() + mesh.vertices.size();
        needed > batch.vertices.capacity())
        batch.vertices.reserve(std::max(needed, batch.vertices.capacity() * 2));
    for (const Vertex& v : mesh.vertices)
        batch.vertices.push_back(
            {world.Apply(v.position), {v.color.r, v.color.g, v.color.b, v.color.a * alpha}, v.uv});
    const std::size_t firstIndex = batch.indices.size();
    batch.indices.resize(firstIndex + mesh.indices.size());
    std::uint32_t* idx = batch.indices.data() + firstIndex;
    for (const auto i : mesh.indices) *idx++ = base + i;
}

// One walk carries the world matrix and group opacity down the tree, so each element's
// transform is computed once per frame.
void Walk(Element& element, const Affine& parentWorld, float parentAlpha, DrawList& out) {
    if (!element.ActiveInHierarchy()) return;
    const Affine world = parentWorld * element.LocalMatrix();
    float alpha = parentAlpha;
    if (element.Internal_HasAlphaGroup())
        if (auto* group = element.GetComponent<AlphaGroup>(); group && group->Enabled())
            alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
    // Fully transparent graphics cost the renderer as much as visible ones: leave them out.
    if (element.Internal_HasGraphics() && alpha > 0) {
        for (const auto& c : element.Components()) {
            if (c->Internal_Kind() != Component::Kind::Graphic || !c->IsActiveAndEnabled())
                continue;
            auto* graphic = static_cast<Graphic*>(c.get());
            const auto& meshes = graphic->GetMeshes();
            if (graphic->IsInvisible()) continue;
            for (const Mesh& mesh : meshes) Append(out, mesh, world, alpha);
        }
    }
    for (std::size_t i = 0; i < element.ChildCount(); ++i)
        Walk(*element.GetChild(i), world, alpha, out);
}

}  // namespace

Mesh& DrawList::BatchFor(TextureId texture) {
    if (used_ > 0 && batches[used_ - 1].texture == texture) return batches[used_ - 1];
    if (used_ == batches.size()) batches.emplace_back();
    Mesh& batch = batches[used_++];
    batch.Clear();
    batch.texture = texture;
    return batch;
}

void BuildDrawList(Engine& engine, DrawList& out) {
    out.Begin();
    Walk(engine.Canvas(), Affine{}, 1, out);
    Walk(engine.PersistentRoot(), Affine{}, 1, out);
    out.End();
}

}  // namespace Lexora::Platform
