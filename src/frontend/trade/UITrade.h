#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/WallClock.h"
#include "foundation/records/Trade.h"
#include "hud/items/UIItemInformation.h"

namespace ebrin {

class InputField;
class Player;

/// A trade between two players, the local one always as player 1. The server runs it: this sends commands and draws
/// the snapshots that come back.
class UITrade : public Component, public ITradeWindow {
public:
    // clang-format off
    COMPONENT(UITrade, Component,
              m_Panel, m_PortraitPlayer1, m_SlotsPlayer1, m_CrystalCoinsPlayer1, m_InputFiledCCAmount, m_LockedButton,
              m_LockedBackgroundPlayer1, m_UnlockedButton, m_ConfirmButton, m_ConfirmInfoPlayer1,
              m_BackgroundConfirmPlayer1, m_ButtonCCAdd, m_ButtonCCSub, m_NamePlayer1, m_PortraitPlayer2,
              m_SlotsPlayer2, m_CrystalCoinsPlayer2, m_NamePlayer2, m_LockedInfo, m_LockedBackgroundPlayer2,
              m_ConfirmInfoPlayer2, m_BackgroundConfirmPlayer2, m_UIItemInformationCache, m_CancelPanel, m_PanelFinish,
              m_FinishItems, m_FinishCrystalCoins, m_MilliSecToIncrementCrystalAmount, m_CrystalMultiplier,
              m_CrystalAmount, m_MaxCrystalAmount, m_ContainerBag)
    HANDLERS(Hide, ShowCancelTrade, HideCancelTrade, CancelTrade, Lock, Unlock, Confirm, AddCrystalCoin, SubCrystalCoin,
             OnChangedCCAmount, OnFinishedChangedCCAmount)
    // clang-format on

    void Show();
    void Hide();
    bool IsShown() const override { return m_Panel->IsActive(); }
    int NextAvalaibleSlot() const override;

    /// Opens the window when it is closed. Closes it for a trade of others, or with a partner who is not in view.
    void SetTrade(const TradeDatas& trade);
    void ShowPanelFinish(const TradeDatas& trade);

    void ShowCancelTrade() { m_CancelPanel->SetActive(true); }
    void HideCancelTrade() { m_CancelPanel->SetActive(false); }
    void CancelTrade();
    void Lock();
    void Unlock();
    void Confirm();

    // The coins (UITradeCoins.cpp). The first two are for the press of a button; its release sends what is shown.
    void AddCrystalCoin();
    void SubCrystalCoin();
    void SetCrystalCoin(std::uint32_t amount);
    void OnChangedCCAmount(const std::string& text);
    void OnFinishedChangedCCAmount(const std::string& text);

    void OnCreate() override;
    void OnUpdate() override;

    Ref<SceneObject> m_Panel;

private:
    enum class ButtonCrystalCoinAction { Add, Sub, Idle };

    void ShowOwnState(eTradeState state);
    void ShowPartnerState(eTradeState state);
    void FillItemsTrade(std::span<const Item> own, bool ownLocked, std::span<const Item> partners, bool partnerLocked);
    void FillFinishPanel(std::span<const Item> items, std::uint32_t coins);
    void TakeBack(int slot);

    std::uint32_t ShownCoins() const;
    void CountWhileHeld();
    void TakeCounterStep();
    void ResetCounter();

    Ref<UIPortrait> m_PortraitPlayer1;
    std::vector<Ref<UIBagSlot>> m_SlotsPlayer1;
    /// Also the working value of the hold counter.
    Ref<Text> m_CrystalCoinsPlayer1;
    OptionalRef<InputField> m_InputFiledCCAmount;
    Ref<SceneObject> m_LockedButton;
    Ref<SceneObject> m_LockedBackgroundPlayer1;
    Ref<SceneObject> m_UnlockedButton;
    Ref<SceneObject> m_ConfirmButton;
    Ref<SceneObject> m_ConfirmInfoPlayer1;
    Ref<SceneObject> m_BackgroundConfirmPlayer1;
    Ref<SceneObject> m_ButtonCCAdd;
    Ref<SceneObject> m_ButtonCCSub;
    Ref<Text> m_NamePlayer1;

    Ref<UIPortrait> m_PortraitPlayer2;
    std::vector<Ref<UIBagSlot>> m_SlotsPlayer2;
    Ref<Text> m_CrystalCoinsPlayer2;
    Ref<Text> m_NamePlayer2;
    Ref<SceneObject> m_LockedInfo;
    Ref<SceneObject> m_LockedBackgroundPlayer2;
    Ref<SceneObject> m_ConfirmInfoPlayer2;
    Ref<SceneObject> m_BackgroundConfirmPlayer2;

    /// Takes the place of m_ContainerBag while it is open.
    OptionalRef<UIItemInformation> m_UIItemInformationCache;
    Ref<SceneObject> m_ContainerBag;
    Ref<SceneObject> m_CancelPanel;
    Ref<SceneObject> m_PanelFinish;
    std::vector<Ref<UIBagSlot>> m_FinishItems;
    Ref<Text> m_FinishCrystalCoins;

    float m_MilliSecToIncrementCrystalAmount = 1500;
    float m_CrystalMultiplier = 1.3f;
    std::uint32_t m_CrystalAmount = 1;
    std::uint32_t m_MaxCrystalAmount = 250;
    ButtonCrystalCoinAction m_ButtonCrystalCoinAction = ButtonCrystalCoinAction::Idle;
    std::optional<WallClock::TimePoint> m_StartHoldingCrystalCoinButton;
    double m_ElapsedMilliSecHoldingButton = 0;
    /// The balance when the window opened: as far as the counter goes.
    std::uint32_t m_InitialPlayer1MaxCurrency = 0;
    Ref<Player> m_Player;
};

}  // namespace ebrin
