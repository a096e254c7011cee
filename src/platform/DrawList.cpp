#include "platform/DrawList.h"

#include "platform/AlphaGroup.h"
#include "platform/Element.h"
#include "platform/Engine.h"

namespace Lexora::Platform {

namespace {

void Append(DrawList& out, const Mesh& mesh, const Affine& world, float alpha) {
    if (mesh.indices.empty()) return;
    if (out.batches.empty() || out.batches.back().texture != mesh.texture) {
        out.batches.emplace_back();
        out.batches.back().texture = mesh.texture;
    }
    Mesh& batch = out.batches.back();
    const auto base = static_cast<std::uint32_t>(batch.vertices.size());
    for (const Vertex& v : mesh.vertices) {
        Color c = v.color;
        c.a *= alpha;
        batch.vertices.push_back({world.Apply(v.position), c, v.uv});
    }
    for (const auto i : mesh.indices) batch.indices.push_back(base + i);
}

// One walk carries the world matrix and group opacity down the tree, so each element's
// transform is computed once per frame.
void Walk(Element& element, const Affine& parentWorld, float parentAlpha, DrawList& out) {
    if (!element.ActiveInHierarchy()) return;
    const Affine world = parentWorld * element.LocalMatrix();
    float alpha = parentAlpha;
    if (auto* group = element.GetComponent<AlphaGroup>(); group && group->Enabled())
        alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
    for (const auto& c : element.Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->IsActiveAndEnabled()) continue;
        for (const Mesh& mesh : g->GetMeshes()) Append(out, mesh, world, alpha);
    }
    for (std::size_t i = 0; i < element.ChildCount(); ++i) Walk(*element.GetChild(i), world, alpha, out);
}

}  // namespace

void BuildDrawList(Engine& engine, DrawList& out) {
    out.Clear();
    Walk(engine.Canvas(), Affine{}, 1, out);
    Walk(engine.PersistentRoot(), Affine{}, 1, out);
}

}  // namespace Lexora::Platform
