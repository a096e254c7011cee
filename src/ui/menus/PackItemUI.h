// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One pack of the pack list: its name and the entries of all its categories, taken from the
// category pool shared by every pack item. Set up again, an item keeps the entries it holds
// and takes or gives back only the difference, so a refresh rebuilds nothing.

#include <any>
#include <functional>
#include <vector>

#include "foundation/SingletonComponent.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Element;
class Graphic;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class CategoryItemUI;
class ObjectPool;
struct PackInfo;

class PackItemUI : public ElementComponent {
public:
    using CategorySelected = std::function<void(PackInfo* pack, int categoryIndex)>;

    // ---- design-time ----
    Platform::Ref<Platform::Text> displayNameText;
    /// Holds the category entries, laid out in child order.
    Platform::Ref<Platform::Element> categoryListContainer;
    /// Tinted with the pack colour.
    std::vector<Platform::Ref<Platform::Graphic>> coloredGraphics;
    /// Assigned by the menus.
    CategorySelected OnCategorySelected;

    /// Shows the pack with one entry per category, in category order: the entries it already
    /// holds first, then more from the pool; any left over go back to it.
    void Setup(PackInfo& packInfo, ObjectPool& categoryItemPool);
    /// Gives every entry it holds back to the pool (before the item itself goes back to its
    /// own pool).
    void ReturnCategoryItems(ObjectPool& categoryItemPool);
    /// The receiver of every category entry's click.
    void OnCategoryListItemClicked(int categoryIndex, const std::any& data);

private:
    /// The entries in use under the container, in display order.
    std::vector<CategoryItemUI*> HeldCategoryItems() const;
};

}  // namespace Lexora
