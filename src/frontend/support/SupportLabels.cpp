/*
 * Writes the current bundle version into a label at start, and passes a layout's link to the
 * desktop to open.
 */
#include "frontend/support/SupportLabels.h"

#include "engine/platform/Desktop.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/content/TrackedBundleVersion.h"

namespace ebrin {

REGISTER_COMPONENT(UIVersion);
REGISTER_COMPONENT(UILinkToOut);

void UIVersion::OnStart() {
    m_Version->SetText(TrackedBundleVersion::Current().version);
}

void UILinkToOut::LinkTo(const std::string& url) {
    Desktop::OpenLink(url);
}

}  // namespace ebrin
