#include "platform/LayoutElement.h"

#include "platform/Element.h"

namespace Lexora::Platform {

bool LayoutElement::Ignores(const Element& element) {
    for (auto* e : element.GetComponents<LayoutElement>())
        if (e->IsActiveAndEnabled() && e->IgnoreLayout()) return true;
    return false;
}

}  // namespace Lexora::Platform
