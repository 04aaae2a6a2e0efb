#include "common/ui/CaptionTable.h"

#include "common/globals.h"
#include "common/ui/Window.h"

void CaptionTable::Apply(Window& window) const {
    if (DCT::LANGUAGE != 1) return;
    if (!title_.isEmpty()) window.SetTitle(title_);
    for (const auto& [feq, caption] : captions_) window.SetText(feq, caption);
}
