// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus/PackItemUI.h"

#include <any>

#include "content/Catalogue.h"
#include "foundation/ObjectPool.h"
#include "platform/Element.h"
#include "platform/Text.h"
#include "ui/PackShade.h"
#include "ui/menus/CategoryItemUI.h"
#include "ui/menus/MenuTint.h"

namespace Lexora {

// Shows one pack and matches its category entries to the pack's categories. The container's
// children are the only record of what is held: Setup reuses them by position and
// ReturnCategoryItems hands them back. A click runs from the entry through its receiver to
// OnCategoryListItemClicked, then to OnCategorySelected.
std::vector<CategoryItemUI*> PackItemUI::HeldCategoryItems() const {
    std::vector<CategoryItemUI*> held;
    // Inactive children and those awaiting destruction do not count as held.
    if (const Platform::Element* container = categoryListContainer.Get())
        for (const auto& child : container->Children())
            if (child->ActiveSelf() && !child->IsDestroyRequested())
                if (auto* item = child->GetComponent<CategoryItemUI>()) held.push_back(item);
    return held;
}

void PackItemUI::Setup(PackInfo& packInfo, ObjectPool& categoryItemPool) {
    if (auto* name = displayNameText.Get()) name->SetText(packInfo.packName);
    Platform::Ref<PackItemUI> self(this);
    std::vector<CategoryItemUI*> held = HeldCategoryItems();
    const std::size_t count = packInfo.categoryInfos.size();
    // With 5 held and 3 categories, entries 3 and 4 go back; with 2 held and 4 categories, the
    // loop below takes two from the pool.
    for (std::size_t i = count; i < held.size(); ++i)
        categoryItemPool.ReturnObjectToPool(held[i]->RectT());
    for (std::size_t i = 0; i < count; ++i) {
        auto* item = i < held.size()
                         ? held[i]
                         : categoryItemPool.GetObject<CategoryItemUI>(categoryListContainer.Get());
        if (!item) continue;
        item->Setup(packInfo, packInfo.categoryInfos[i]);
        item->Index = static_cast<int>(i);
        // Stored as a plain PackInfo*, the exact type the any_cast on click asks for; the pack
        // must outlive the entry's use.
        item->Data = &packInfo;
        item->OnListItemClicked = [self](int index, const std::any& data) {
            if (PackItemUI* pack = self.Get()) pack->OnCategoryListItemClicked(index, data);
        };
    }
    Tint(coloredGraphics, PackShade::UnderWhite(packInfo.color));
}

void PackItemUI::ReturnCategoryItems(ObjectPool& categoryItemPool) {
    for (CategoryItemUI* item : HeldCategoryItems())
        categoryItemPool.ReturnObjectToPool(item->RectT());
}

void PackItemUI::OnCategoryListItemClicked(int categoryIndex, const std::any& data) {
    if (!OnCategorySelected) return;
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so the
    // receiver then gets a null pack.
    PackInfo* const* pack = std::any_cast<PackInfo*>(&data);
    OnCategorySelected(pack ? *pack : nullptr, categoryIndex);
}

}  // namespace Lexora
