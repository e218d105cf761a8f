#pragma once

// The classes that the registry leads to. Some belong to the layers above, which alone can use their handles.

namespace ebrin {

class Canvas;
class InterfaceAudioManager;
class LoadingScreen;
class SceneObject;
class TutoNewPlayer;
class TutoNewPlayerPC;
class TutoUIManager;
class UIAchievements;
class UIActionByNamePopup;
class UIAreaIndicator;
class UIBag;
class UIBagPlugin;
class UIBoutique;
class UICharacterCreation;
class UIChat;
class UICurrenciesPlugin;
class UIDeliveryPlugin;
class UIEquipmentPlugin;
class UIFaq;
class UIFriendMenuMobile;
class UIFullMenu;
class UIGUICamera;
class UIGossip;
class UIGuildActionPannel;
class UIGuildPanel;
class UIHonorPopUp;
class UIHoverItemDetails;
class UIInfoFloatingText;
class UIItemAction;
class UILootReward;
class UILowLifeEffect;
class UIMap;
class UIMenu;
class UIMenuSkills;
class UIPopup;
class UIPortraitPlayer;
class UIQuestsFollow;
class UIQuestsInProgress;
class UIRegister;
class UIShop;
class UIShortCutBar;
class UISkillbar;
class UITopIndicatorGeneric;
class UIUtilsLinks;

}  // namespace ebrin
