#include "ui/menus/PackItemUI.h"

#include <any>

#include "content/Catalogue.h"
#include "foundation/ObjectPool.h"
#include "platform/Element.h"
#include "platform/Text.h"
#include "ui/menus/CategoryItemUI.h"
#include "ui/menus/MenuTint.h"

namespace Lexora {

void PackItemUI::Setup(PackInfo& packInfo, ObjectPool& categoryItemPool) {
    if (auto* name = displayNameText.Get()) name->SetText(packInfo.packName);
    Platform::Ref<PackItemUI> self(this);
    for (std::size_t i = 0; i < packInfo.categoryInfos.size(); ++i) {
        auto* item = categoryItemPool.GetObject<CategoryItemUI>(categoryListContainer.Get());
        if (!item) continue;
        item->Setup(packInfo, packInfo.categoryInfos[i]);
        item->Index = static_cast<int>(i);
        item->Data = &packInfo;
        item->OnListItemClicked = [self](int index, const std::any& data) {
            if (PackItemUI* pack = self.Get()) pack->OnCategoryListItemClicked(index, data);
        };
    }
    Tint(coloredGraphics, packInfo.color);
}

void PackItemUI::OnCategoryListItemClicked(int categoryIndex, const std::any& data) {
    if (!OnCategorySelected) return;
    PackInfo* const* pack = std::any_cast<PackInfo*>(&data);
    OnCategorySelected(pack ? *pack : nullptr, categoryIndex);
}

}  // namespace Lexora
