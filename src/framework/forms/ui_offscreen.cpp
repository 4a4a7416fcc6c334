// The holder, and the component's side of rendering into it.
#include "framework/forms/ui_offscreen.h"

#include "framework/base/arithmetic.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/ui_component.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/image.h"

namespace brix {

void UIOffscreen::Release() {
    // object_ is emptied before the target is disposed, so code that runs during the disposal sees
    // no target.
    if (const Ref<Offscreen> target = std::exchange(object_, nullptr)) target->Dispose();
}

// The old target goes in any case; a new one follows only if enabled and held by a container.
void UIOffscreen::Reset() {
    Release();
    if (!enable_ || com_.ParentContainers.empty()) return;
    // The bounds are read when the layout is called, and OnOffscreenLayout may replace all four
    // values.
    const auto layout = [this] {
        Offscreen::Layout wanted{ToInt(com_.bounds_.width), ToInt(com_.bounds_.height), Image::Format::ARGB32,
                                 Image::Filter::Point};
        com_.OnOffscreenLayout(wanted.width, wanted.height, wanted.format, wanted.filterMode);
        return wanted;
    };
    // The callbacks hold a plain pointer to the component, so the target must be released before
    // the component goes, as the holder's destructor does.
    object_ = Offscreen::CreateOffscreen(std::bind_front(&UIComponent::DynamicRender, &com_),
                                         std::bind_front(&UIComponent::StaticRender, &com_), layout, order_, density_);
    object_->useLowDepthScaling_ = false;
}

Ref<Image> UIOffscreen::GetImage() const {
    return object_ ? object_->GetImage() : nullptr;
}

bool UIComponent::StaticRender(Graphics& g, brix::Offscreen& offscreen) {
    OnStaticRender(g, offscreen);
    return true;
}

bool UIComponent::NeedsDynamicRender(const brix::Offscreen& offscreen) const {
    const Ref<FormBase> form = Form.Lock();
    if (!form || drawCall_ == 0 || !RenderEnable) return false;
    // On the top form this is true without any request; elsewhere it takes a Refresh or an empty
    // target.
    return refresh_ != Redraw::None || offscreen.IsEmpty() || form == FormManagerBase::FindTopForm();
}

bool UIComponent::DynamicRender(Graphics& g, brix::Offscreen& offscreen) {
    OnPreDynamicRender(g, offscreen);
    // Tested after OnPreDynamicRender, so a Refresh made there still counts. A forced render skips
    // the test once, and a refused one leaves the request pending.
    if (!std::exchange(forceRender_, false) && !NeedsDynamicRender(offscreen)) return false;
    g.GLClear(true, true, true, BackColor);
    if (refresh_ == Redraw::All) offscreen.RenderStatics();
    OnDynamicRender(g, offscreen);
    // Cleared last, so a Refresh made inside OnDynamicRender is used up together with the one
    // being served.
    refresh_ = Redraw::None;
    return true;
}

void UIComponent::Refresh(bool dynamicOnly) {
    // A pending full redraw is not lowered: Refresh() followed by Refresh(true) stays at All,
    // while the reverse order rises to it.
    if (!RefreshLock && refresh_ != Redraw::All) refresh_ = dynamicOnly ? Redraw::Dynamics : Redraw::All;
}

bool UIComponent::IsBlur() const {
    return Offscreen.GetObject() && Offscreen.GetObject()->IsBlur();
}

void UIComponent::SetBlur(bool blur) {
    // IsBlur has to be read before the change below. Turning blur off forces one render, which
    // replaces the blurred picture.
    if (IsBlur() && !blur) forceRender_ = true;
    if (Offscreen.GetObject()) Offscreen.GetObject()->SetBlur(blur);
}

int UIComponent::GetBlurCount() const {
    constexpr int WITHOUT_TARGET = 2;
    return Offscreen.GetObject() ? Offscreen.GetObject()->GetBlurCount() : WITHOUT_TARGET;
}

void UIComponent::SetBlurCount(int count) {
    if (Offscreen.GetObject()) Offscreen.GetObject()->SetBlurCount(count);
}

}  // namespace brix
