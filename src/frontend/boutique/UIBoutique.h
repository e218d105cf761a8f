#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/records/BoutiqueItem.h"
#include "hud/menu/IFullMenuInterface.h"

namespace ebrin {

class Animator;
class Image;
class Text;
class UIResumeBuy;
class UISlotBoutique;

/// The shop of the premium coin, a tab of the full-screen menu. It switches its own object.
class UIBoutique : public Component, public IFullMenuInterface {
public:
    // clang-format off
    COMPONENT(UIBoutique, Component,
              m_Accueil, m_AccueilActivated, m_PanelAccueil, m_Apparence, m_ApparenceActivated, m_PanelApparence,
              m_Utilitaires, m_UtilitairesActivated, m_PanelUtilitaires, m_Montures, m_MonturesActivated,
              m_PanelMontures, m_Consommables, m_ConsommablesActivated, m_PanelConsommables, m_Pets, m_PetsActivated,
              m_PanelPets, m_PanelToys, m_PanelTC_Pass, m_PanelTC_Pass_Toys, m_RowPrefab, m_SlotPrefab, m_AccueilSlots,
              m_Slider, m_StarterPack, m_ArrowTop, m_ArrowBottom, m_PlayerMoney, m_FinalScreen, m_NotEnoughTC,
              m_ServerError, m_PanelItemToDelivery, m_OneItemReward, m_ManyItemsReward, m_ImageItem, m_Anim, m_Title,
              m_NewSoldPlayer, m_PanelItemToTransmo, m_ImageVisu, m_AnimVisu, m_Weapon, m_Stuff, m_Chroma, m_Other,
              m_Permanent, m_Duration, m_Instant)
    HANDLERS(Show, Hide, Close, ShowAccueil, ShowApparence, ShowUtilitaires, ShowMontures, ShowConsommables, ShowPets,
             ScrollUp, ScrollDown, NextSlide, PreviousSlide, ShowStarterPack, OnBackFromStarterPack, BuyStartPack,
             CloseNotEnoughTC, CloseServerError, HideEndPanel, ShowDelivery)
    // clang-format on

    /// Asks for the catalogue: the window opens with the answer.
    void Show() override;
    void Hide() override;
    /// Also while the answer is awaited, so that the menu stays open for it.
    bool IsShown() const override { return m_AwaitsCatalogue || Object().IsActive(); }
    /// With the menu around it.
    void Close();

    void InitBoutique(const std::vector<BoutiqueItem>& entries, bool boughtStarterPack);
    /// Null for an id that the catalogue lacks.
    const BoutiqueItem* GetBoutiqueItem(std::uint32_t id) const;

    // Pages (BoutiquePages.cpp)
    void ShowAccueil();
    void ShowApparence() { ShowCategory(m_PanelApparence, eTypeItemBoutique::Apparence); }
    void ShowUtilitaires() { ShowCategory(m_PanelUtilitaires, eTypeItemBoutique::Utilitarian); }
    void ShowMontures() { ShowCategory(m_PanelMontures, eTypeItemBoutique::Mount); }
    void ShowConsommables(bool toys) { ShowCategory(m_PanelConsommables, eTypeItemBoutique::Consumable, toys); }
    void ShowPets() { ShowCategory(m_PanelPets, eTypeItemBoutique::Pet); }
    void ShowToys();
    void ScrollUp();
    void ScrollDown();
    void ShowStarterPack();
    void OnBackFromStarterPack();

    // Banners (BoutiqueSlider.cpp)
    void NextSlide(bool automatic);
    void PreviousSlide();
    void AnimSlider() { NextSlide(true); }

    // Purchases
    void BuyStartPack(std::uint32_t id) { Buy(id, true); }
    /// The thanks follow once the balance falls: the server answers only a refusal.
    void Buy(std::uint32_t id, bool severalItems);
    void ShowNotEnoughTC();
    void CloseNotEnoughTC() { m_NotEnoughTC->SetActive(false); }
    void ShowServerError();
    void CloseServerError() { m_ServerError->SetActive(false); }
    void CloseResumeScreen();
    /// Thanks the player for a purchase.
    void ShowFinalScreenBuy(std::uint32_t id, bool severalItems);
    void HideEndPanel();
    void ShowDelivery();

    void OnCreate() override;
    void OnUpdate() override;
    /// However the window goes, with its menu say, the purchases that it waits for are forgotten.
    void OnDisable() override { m_Purchases.clear(); }

    Ref<UIResumeBuy> m_FinalScreen;
    // The slots' badges
    AssetRef<Sprite> m_Weapon;
    AssetRef<Sprite> m_Stuff;
    AssetRef<Sprite> m_Chroma;
    AssetRef<Sprite> m_Other;
    AssetRef<Sprite> m_Permanent;
    AssetRef<Sprite> m_Duration;
    AssetRef<Sprite> m_Instant;

private:
    struct Tab {
        Ref<SceneObject> m_Button;
        /// Takes the button's place while the tab is open.
        Ref<SceneObject> m_ActiveButton;
        Ref<SceneObject> m_Panel;
    };

    std::array<Tab, 6> Tabs() const;
    /// Closes every other page.
    void OpenPage(const Ref<SceneObject>& panel);
    void ShowCategory(const Ref<SceneObject>& panel, eTypeItemBoutique type, bool toys = false);
    void FillHomeSlots();
    void BuildRows(eTypeItemBoutique type, bool toys);
    void ShowRows();
    bool CanScrollDown() const;

    void UpdateSlider(bool boughtStarterPack);
    Routine RestartSlider();

    void ShowDeliveryThanks(const std::string& title, bool severalItems);
    void OnCurrenciesChanged();
    /// False when no purchase waited for an answer.
    bool ForgetFirstPurchase();

    struct Purchase {
        std::uint32_t m_Id = 0;
        bool m_SeveralItems = false;
    };

    Ref<SceneObject> m_Accueil;
    Ref<SceneObject> m_AccueilActivated;
    Ref<SceneObject> m_PanelAccueil;
    Ref<SceneObject> m_Apparence;
    Ref<SceneObject> m_ApparenceActivated;
    Ref<SceneObject> m_PanelApparence;
    Ref<SceneObject> m_Utilitaires;
    Ref<SceneObject> m_UtilitairesActivated;
    Ref<SceneObject> m_PanelUtilitaires;
    Ref<SceneObject> m_Montures;
    Ref<SceneObject> m_MonturesActivated;
    Ref<SceneObject> m_PanelMontures;
    Ref<SceneObject> m_Consommables;
    Ref<SceneObject> m_ConsommablesActivated;
    Ref<SceneObject> m_PanelConsommables;
    Ref<SceneObject> m_Pets;
    Ref<SceneObject> m_PetsActivated;
    Ref<SceneObject> m_PanelPets;
    Ref<SceneObject> m_PanelToys;
    /// Shown with a category's page, and with the toys.
    Ref<SceneObject> m_PanelTC_Pass;
    Ref<SceneObject> m_PanelTC_Pass_Toys;
    Ref<SceneObject> m_RowPrefab;
    Ref<UISlotBoutique> m_SlotPrefab;
    std::vector<Ref<UISlotBoutique>> m_AccueilSlots;
    /// Four banners, the starter pack's first.
    std::vector<Ref<SceneObject>> m_Slider;
    Ref<SceneObject> m_StarterPack;
    Ref<SceneObject> m_ArrowTop;
    Ref<SceneObject> m_ArrowBottom;
    Ref<Text> m_PlayerMoney;
    Ref<SceneObject> m_NotEnoughTC;
    Ref<SceneObject> m_ServerError;

    Ref<SceneObject> m_PanelItemToDelivery;
    Ref<SceneObject> m_OneItemReward;
    Ref<SceneObject> m_ManyItemsReward;
    Ref<Image> m_ImageItem;
    Ref<Animator> m_Anim;
    Ref<Text> m_Title;
    Ref<Text> m_NewSoldPlayer;
    Ref<SceneObject> m_PanelItemToTransmo;
    Ref<Image> m_ImageVisu;
    Ref<Animator> m_AnimVisu;

    std::vector<BoutiqueItem> m_Items;
    /// The page that has rows: none at home.
    Ref<SceneObject> m_CurrentRect;
    std::vector<Ref<SceneObject>> m_Rows;
    /// The first row in view.
    std::int32_t m_CurrentHorizontal = 0;
    std::int32_t m_CurrentIndexSlider = 0;
    bool m_BoughtSP = false;
    bool m_AwaitsCatalogue = false;
    /// Sent and neither refused nor thanked for, in the order sent, which is the order of the server's answers.
    std::deque<Purchase> m_Purchases;
    /// The premium coins last seen while purchases are awaited: a fall below it answers the first of them.
    std::uint32_t m_Balance = 0;
};

/// Hears the server for the boutique, which is inactive until the first answer.
class BoutiqueCalls : public Component {
public:
    COMPONENT(BoutiqueCalls, Component, m_Boutique)

    void OnCreate() override;

private:
    Ref<UIBoutique> m_Boutique;
};

}  // namespace ebrin
