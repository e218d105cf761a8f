#include "frontend/hairdresser/DisplayToggles.h"

#include "appearance/player/PlayerSkin.h"
#include "engine/scene/Register.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

struct DisplaySwitch {
    eEquipmentIndex m_Piece;
    bool& m_IsOn;
    SceneObject& m_On;
    SceneObject& m_Off;

    void Set(bool isOn) const {
        m_IsOn = isOn;
        m_On.SetActive(isOn);
        m_Off.SetActive(!isOn);
    }

    void Restore() const {
        const Ref<Player> player = Utils::ClientLocalPlayer();
        const bool isStored = player && Utils::HasDisplayPlayerPref(player->Name(), m_Piece);
        Set(isStored ? Utils::GetDisplayPlayerPref(player->Name(), m_Piece).first : m_IsOn);
    }

    void Flip() const {
        const Ref<Player> player = Utils::ClientLocalPlayer();
        if (!player) return;
        Set(!m_IsOn);
        Utils::SetDisplayPlayerPref(player->Name(), m_IsOn, m_Piece);
    }
};

}  // namespace

REGISTER_COMPONENT(UIDisplayCloak);
REGISTER_COMPONENT(UIDisplayHelmet);

void UIDisplayCloak::OnStart() {
    DisplaySwitch{eEquipmentIndex::Cloack, m_DisplayCloak, *m_CloakDisplayOn, *m_CloakDisplayOff}.Restore();
}

void UIDisplayCloak::SetDisplay() {
    DisplaySwitch{eEquipmentIndex::Cloack, m_DisplayCloak, *m_CloakDisplayOn, *m_CloakDisplayOff}.Flip();
}

void UIDisplayHelmet::OnStart() {
    DisplaySwitch{eEquipmentIndex::Head, m_DisplayHelmet, *m_HelmetDisplayOn, *m_HelmetDisplayOff}.Restore();
}

void UIDisplayHelmet::SetDisplay() {
    DisplaySwitch{eEquipmentIndex::Head, m_DisplayHelmet, *m_HelmetDisplayOn, *m_HelmetDisplayOff}.Flip();
}

}  // namespace ebrin
