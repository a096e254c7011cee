// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DrawList.h"

#include <algorithm>

#include "platform/AlphaGroup.h"
#include "platform/Element.h"
#include "platform/Engine.h"

namespace Lexora::Platform {

namespace {

// Flattens the canvas tree and then the persistent tree into batches in painter's order. Walk goes
// depth first, passing world matrix and opacity down as arguments and keeping the current clip in
// the DrawList, which it restores before returning. Append maps a mesh's vertices and adds them to
// the batch that BatchFor picks. Begin and End bracket the walk so that batches of the previous
// frame are reused and leftovers dropped.
void Append(DrawList& out, const Mesh& mesh, const Affine& world, float alpha) {
    if (mesh.indices.empty()) return;
    Mesh& batch = out.BatchFor(mesh.texture);
    // Mesh indices count from the mesh's own first vertex: with 8 vertices already in the batch,
    // index 2 becomes 10.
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
bool Clips(const Element& element) {
    for (const auto& c : element.Components())
        if (c->Internal_Kind() == Component::Kind::Clip && c->IsActiveAndEnabled()) return true;
    return false;
}

/// The element's on-screen bounds within the clip already in force.
DrawList::ClipRect ClipOf(const Element& element, const Affine& world, DrawList::ClipRect outer) {
    const Rect r = element.GetRect();
    // All four corners are needed because the element may be rotated. The result is the upright
    // box around them: a 100 by 100 square turned by 45 degrees clips to about 141 by 141.
    const Vec2 corners[] = {world.Apply(r.min()), world.Apply(r.max()),
                            world.Apply({r.xMin(), r.yMax()}), world.Apply({r.xMax(), r.yMin()})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    if (outer.on) {
        lo = {std::max(lo.x, outer.rect.xMin()), std::max(lo.y, outer.rect.yMin())};
        hi = {std::min(hi.x, outer.rect.xMax()), std::min(hi.y, outer.rect.yMax())};
    }
    // Without overlap the size stops at 0 instead of going negative: a left edge of 50 and a right
    // edge of 30 give width 0, and the clip stays on.
    return {true, {lo.x, lo.y, std::max(0.f, hi.x - lo.x), std::max(0.f, hi.y - lo.y)}};
}

void Walk(Element& element, const Affine& parentWorld, float parentAlpha, DrawList& out) {
    if (!element.ActiveInHierarchy()) return;
    const Affine world = parentWorld * element.LocalMatrix();
    const DrawList::ClipRect outerClip = out.Clip();
    if (element.Internal_HasClip() && Clips(element))
        out.SetClip(ClipOf(element, world, outerClip));
    float alpha = parentAlpha;
    // Groups multiply, so 0.5 inside 0.5 gives 0.25; one that ignores its parents gives 0.5.
    if (element.Internal_HasAlphaGroup())
        if (auto* group = element.GetComponent<AlphaGroup>(); group && group->Enabled())
            alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
    // Fully transparent graphics cost the renderer as much as visible ones: leave them out.
    if (element.Internal_HasGraphics() && alpha > 0) {
        for (const auto& c : element.Components()) {
            if (c->Internal_Kind() != Component::Kind::Graphic || !c->IsActiveAndEnabled())
                continue;
            // The cast relies on Element::Attach, which sets this kind only after a dynamic_cast
            // to Graphic succeeded.
            auto* graphic = static_cast<Graphic*>(c.get());
            const auto& meshes = graphic->GetMeshes();
            if (graphic->IsInvisible()) continue;
            for (const Mesh& mesh : meshes) Append(out, mesh, world, alpha);
        }
    }
    // Children are walked even at alpha 0, since a group further down may ignore its parents and
    // be visible.
    for (std::size_t i = 0; i < element.ChildCount(); ++i)
        Walk(*element.GetChild(i), world, alpha, out);
    out.SetClip(outerClip);
}

}  // namespace

Mesh& DrawList::BatchFor(TextureId texture) {
    // Only the last batch is considered, because joining an earlier one would change the draw
    // order: textures A, B, A make three batches.
    if (used_ > 0 && batches[used_ - 1].texture == texture && clips[used_ - 1] == clip_)
        return batches[used_ - 1];
    if (used_ == batches.size()) batches.emplace_back();
    if (clips.size() < batches.size()) clips.resize(batches.size());
    clips[used_] = clip_;
    Mesh& batch = batches[used_++];
    batch.Clear();
    batch.texture = texture;
    return batch;
}

void BuildDrawList(Engine& engine, DrawList& out) {
    out.Begin();
    out.SetClip({});
    Walk(engine.Canvas(), Affine{}, 1, out);
    Walk(engine.PersistentRoot(), Affine{}, 1, out);
    out.End();
}

}  // namespace Lexora::Platform
