#pragma once
// One pack of the pack list: its name and the entries of all its categories, taken from the
// category pool shared by every pack item.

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

    /// Shows the pack and takes one entry per category from the pool.
    void Setup(PackInfo& packInfo, ObjectPool& categoryItemPool);
    /// The receiver of every category entry's click.
    void OnCategoryListItemClicked(int categoryIndex, const std::any& data);
};

}  // namespace Lexora
