// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RecyclingList.h"

#include <algorithm>
#include <utility>

#include "platform/Element.h"
#include "platform/ScrollView.h"

namespace Lexora::Platform {

// Works out where each item of a list lies and keeps elements bound only for a window of items
// around the viewport. Show computes the tops and the content height, then Refresh compares the
// window wanted at the present scroll offset with the bound one, releases what left, binds what
// came and puts the elements in order. The bound window is first_ together with bound_, where slot
// k shows item first_ + k, so the two must change together. updating_ is set while callbacks run,
// so that a Refresh they set off returns at once.
ScrollView* RecyclingList::View() const {
    if (ScrollView* view = scroll.Get()) return view;
    const Element* element = GetElement();
    return element ? element->GetComponent<ScrollView>() : nullptr;
}

Element* RecyclingList::Content() const {
    const ScrollView* view = View();
    return view ? view->content.Get() : nullptr;
}

Element* RecyclingList::BoundElement(int index) const {
    // With first_ at 10, item 12 is in slot 2. The answer is also null when the element in the
    // slot has been removed.
    const int k = index - first_;
    if (k < 0 || k >= BoundCount()) return nullptr;
    return bound_[static_cast<std::size_t>(k)].Get();
}

void RecyclingList::Listen() {
    ScrollView* view = View();
    // Runs at each Show, so a view assigned later is listened to from the next Show on.
    if (view == listening_.Get()) return;
    listening_ = view;
    moved_ = view ? view->OnContentMoved().Connect([this] { Refresh(); }) : Connection();
}

void RecyclingList::Show(std::vector<float> itemHeights) {
    Listen();
    // shown_ makes a first list count as new even when it is empty and so equals the empty
    // heights_; its content still has to be sized.
    if (!shown_ || itemHeights != heights_) {
        shown_ = true;
        // Done before the heights change, so the release callback still sees the old items under
        // their old indices.
        ReleaseAll();
        heights_ = std::move(itemHeights);
        tops_.resize(heights_.size());
        // Summed in the order a layout group sums them, so the placements agree exactly.
        float pos = paddingTop;
        for (std::size_t i = 0; i < heights_.size(); ++i) {
            tops_[i] = pos;
            pos += heights_[i] + spacing;
        }
        // The loop leaves one spacing too many after the last item. With paddings of 10, spacing 5
        // and heights 100 and 50, the tops are 10 and 115, pos ends at 170 and the height is 175.
        contentHeight_ =
            heights_.empty() ? paddingTop + paddingBottom : pos - spacing + paddingBottom;
        if (Element* content = Content()) content->SetSizeWithCurrentAnchors(1, contentHeight_);
    } else if (bind) {
        // The same list again: what the items show may have changed, where they go has not
        // (placed again all the same, in case the set-up resized an element).
        updating_ = true;
        for (std::size_t k = 0; k < bound_.size(); ++k) {
            const int index = first_ + static_cast<int>(k);
            Element* element = bind(index, bound_[k].Get());
            // The callback may return another element than the one it was given, so the slot is
            // written again.
            bound_[k] = element;
            if (element) Place(*element, index);
        }
        updating_ = false;
    }
    Refresh();
}

void RecyclingList::Clear() {
    ReleaseAll();
    heights_.clear();
    tops_.clear();
    contentHeight_ = 0;
    // Makes the next Show start afresh even if it brings the same heights.
    shown_ = false;
}

std::pair<int, int> RecyclingList::WantedRange() const {
    const ScrollView* view = View();
    if (heights_.empty() || !view || !Content()) return {0, 0};
    const float offset = view->ScrollOffset().y;
    const float viewHeight = view->GetElement()->GetRect().height;
    // With offset 1000, a viewport of 800 and margin 300 the span is 700 to 2100. Items 100 high
    // without gaps then give [7, 21): item 6 ends exactly at 700 and is left out, and item 21
    // starts at 2100.
    const float from = offset - margin, to = offset + viewHeight + margin;
    // The first item whose bottom edge lies below `from`; the tops and bottoms both rise.
    int lo = 0, hi = ItemCount();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (ItemTop(mid) + ItemHeight(mid) > from)
            hi = mid;
        else
            lo = mid + 1;
    }
    const int last =
        static_cast<int>(std::lower_bound(tops_.begin(), tops_.end(), to) - tops_.begin());
    // The end is kept from falling below the start, as Refresh reserves last - first slots.
    return {lo, std::max(lo, last)};
}

void RecyclingList::Refresh() {
    if (updating_) return;
    const auto [first, last] = WantedRange();
    const int boundLast = first_ + BoundCount();
    bool intact = first == first_ && last == boundLast;
    // An element removed by other code leaves an empty slot, which forces a pass that binds the
    // item anew. A null from the bind callback does the same, so that item is tried again at the
    // next Refresh.
    for (const Ref<Element>& element : bound_) intact = intact && element.Get();
    if (intact) return;

    updating_ = true;
    // Released first, so the elements they free are there to be taken for the new items.
    for (int index = first_; index < boundLast; ++index)
        if (index < first || index >= last)
            if (Element* element = BoundElement(index); element && release)
                release(index, *element);
    std::vector<Ref<Element>> next;
    next.reserve(static_cast<std::size_t>(last - first));
    for (int index = first; index < last; ++index) {
        // Looked up through the old bound_ and first_, which is why both are replaced only after
        // the loop. An element that stays in the window is neither bound nor placed again.
        Element* kept = index >= first_ && index < boundLast ? BoundElement(index) : nullptr;
        next.emplace_back(kept ? kept : BindNew(index));
    }
    bound_ = std::move(next);
    first_ = first;
    // Items scrolled in at the top may have elements that come late among the children, so each is
    // moved to its slot's index; those already right are not touched.
    for (std::size_t k = 0; k < bound_.size(); ++k)
        if (Element* element = bound_[k].Get();
            element && element->GetSiblingIndex() != static_cast<int>(k))
            element->SetSiblingIndex(static_cast<int>(k));
    updating_ = false;
}

Element* RecyclingList::BindNew(int index) {
    Element* element = bind ? bind(index, nullptr) : nullptr;
    if (element) Place(*element, index);
    return element;
}

void RecyclingList::ReleaseAll() {
    updating_ = true;
    for (std::size_t k = 0; k < bound_.size(); ++k)
        if (Element* element = bound_[k].Get(); element && release)
            release(first_ + static_cast<int>(k), *element);
    bound_.clear();
    // An empty window at 0 equals the {0, 0} that WantedRange gives for an empty list, so Refresh
    // then has nothing to do.
    first_ = 0;
    updating_ = false;
}

void RecyclingList::Place(Element& element, int index) const {
    const Vec2 topCentre{0.5f, 1};
    // With both anchors on one point, the size delta is the element's size, which the lines below
    // rely on.
    if (element.AnchorMin() != topCentre || element.AnchorMax() != topCentre)
        element.SetAnchors(topCentre, topCentre);
    Vec2 size = element.SizeDelta();
    size.y = ItemHeight(index);
    if (size != element.SizeDelta()) element.SetSizeDelta(size);
    const Vec2 pivot = element.Pivot();
    // The position is that of the pivot, with y pointing up. An item with top 50 and height 100
    // goes to y -50 with its pivot at the top edge and to -100 with it in the middle; the x term
    // keeps the item centred for any pivot.
    const Vec2 position{(pivot.x - 0.5f) * size.x, -ItemTop(index) - size.y * (1 - pivot.y)};
    if (position != element.AnchoredPosition()) element.SetAnchoredPosition(position);
}

void RecyclingList::LateUpdate() {
    Refresh();
}

void RecyclingList::OnSizeChanged() {
    Refresh();
}

void RecyclingList::OnDestroy() {
    // The connected callback holds a bare pointer to this list, so it must not be called after the
    // list is gone.
    moved_.Disconnect();
}

}  // namespace Lexora::Platform
