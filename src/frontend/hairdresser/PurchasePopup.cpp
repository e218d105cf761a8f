#include "frontend/hairdresser/PurchasePopup.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(PurchasePopup);

void PurchasePopup::Show() {
    if (m_Panel->IsActive()) return;
    Object().SetParent(m_LockingBackground->Parent(), Keep::Local);
    m_Panel->SetActive(true);
    m_LockingBackground->SetActive(true);
}

void PurchasePopup::Hide() {
    if (!m_Panel->IsActive()) return;
    Object().SetParent(m_Parent, Keep::Local);
    m_Panel->SetActive(false);
    m_LockingBackground->SetActive(false);
}

}  // namespace ebrin
