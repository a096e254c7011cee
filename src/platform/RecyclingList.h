// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A long vertical list inside a ScrollView that keeps elements only for the items near the
// viewport. The item heights are known before any item is built, so the content's height, and
// with it the scroll range, is right from the start; as the content moves, items that come
// within `margin` of the viewport are bound to an element and items that leave it are released,
// so the cost of the list follows the viewport, not the number of items.
//
// Items are stacked from the content's top the way a VerticalLayoutGroup aligned UpperCenter,
// controlling heights and not widths, would stack them: `paddingTop`, then each item with
// `spacing` between, then `paddingBottom`; each item keeps its own width, centred. The content
// element must carry no layout group or fitter of its own (this list sizes it), and the bound
// elements are kept as its children in item order.
//
// Put it on the scroll view's element (or name the view in `scroll`). Binding and releasing
// happen whenever the view moves its content (drag, fling, elastic end, wheel), when the
// viewport changes size and, for moves made by anyone else, in the late update.

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace Lexora::Platform {

class Element;
class ScrollView;

class RecyclingList : public Component {
public:
    /// Shows item `index` and returns its element, a child of the content. `current` is the
    /// element that already shows the item when it is shown again in place (Show with the
    /// same heights), null when the item comes into view and needs an element.
    using Bind = std::function<Element*(int index, Element* current)>;
    /// The item left the kept range: its element is no longer the list's.
    using Release = std::function<void(int index, Element& element)>;

    /// The view whose content holds the items (the one on this element when not set).
    Ref<ScrollView> scroll;
    float paddingTop = 0;
    float paddingBottom = 0;
    float spacing = 0;
    /// Canvas units above and below the viewport whose items are kept bound, so a card is
    /// ready a little before it scrolls in.
    float margin = 300;
    Bind bind;
    Release release;

    /// Shows a list of items of these heights (canvas units, top to bottom). With the same
    /// heights as before, the bound items are bound again in place (a refresh); otherwise
    /// every bound item is released first. Items near the viewport are bound at once.
    void Show(std::vector<float> itemHeights);
    /// Releases every bound item and forgets the list (the content keeps its height).
    void Clear();

    int ItemCount() const { return static_cast<int>(heights_.size()); }
    /// Distance from the content's top to the item's top edge.
    float ItemTop(int index) const { return tops_[static_cast<std::size_t>(index)]; }
    float ItemHeight(int index) const { return heights_[static_cast<std::size_t>(index)]; }
    /// The content height the items need.
    float ContentHeight() const { return contentHeight_; }
    /// The first bound item (the bound items are first .. first + count - 1).
    int FirstBound() const { return first_; }
    int BoundCount() const { return static_cast<int>(bound_.size()); }
    /// The element showing the item, or null when the item is not bound.
    Element* BoundElement(int index) const;

    /// Binds and releases to match where the content is now.
    void Refresh();

protected:
    void LateUpdate() override;
    void OnSizeChanged() override;
    void OnDestroy() override;

private:
    ScrollView* View() const;
    Element* Content() const;
    void Listen();
    /// The items that should be bound now: [first, last), empty when first == last.
    std::pair<int, int> WantedRange() const;
    void ReleaseAll();
    void Place(Element& element, int index) const;
    /// Binds an item that comes into view and places its element.
    Element* BindNew(int index);

    std::vector<float> heights_;
    std::vector<float> tops_;
    float contentHeight_ = 0;
    bool shown_ = false;
    int first_ = 0;
    std::vector<Ref<Element>> bound_;
    Connection moved_;
    Ref<ScrollView> listening_;
    bool updating_ = false;
};

}  // namespace Lexora::Platform
