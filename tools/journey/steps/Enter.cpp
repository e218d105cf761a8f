/*
 * Brings a player from the login window into the world by running other steps through Journey::Do
 * and waiting between them for the state that the next one needs. The login may end at the
 * character form or straight at an active client.
 */
#include "engine/net/Network.h"
#include "engine/net/NetworkIdentity.h"
#include "foundation/scenes/LoadingScreen.h"
#include "journey/Target.h"
#include "net/lobby/LobbyConnector.h"

namespace ebrin::journey {
namespace {

constexpr std::string_view kDefaultCharacterName = "Wren";

Target Named(std::string_view path) {
    Arguments arguments(path);
    return Target(arguments);
}

/// `enter [NAME]`: logs in as a guest, makes a character if asked, and waits until it stands in the world.
void Enter(Journey& journey, Arguments& arguments) {
    const std::string name = arguments.Word(kDefaultCharacterName);
    const Target nameField = Named("UICharacterCreation.m_NameInputField");

    journey.Await([] {
        if (!LobbyConnector::IsUp()) throw NotYet("the lobby link is down");
    });
    journey.Do("click UILogin.m_ButtonGuest");
    journey.Await([&] {
        if (!nameField.IsShown() && !Network::IsClientActive()) throw NotYet("the login has led nowhere");
    });
    // With the client already active there is no form to fill in, and NAME goes unused.
    if (!Network::IsClientActive()) {
        journey.Do(fmt::format("type {} \"{}\"", nameField.Name(), name));
        journey.Do("click UICharacterCreation.m_EnterButton");
    }
    journey.Await([] {
        // Both must hold in the same check: a player spawned, and no loading scene.
        if (!Network::LocalPlayer()) throw NotYet("the map server has not spawned the player");
        if (LoadingScreen::m_LoadingScene) throw NotYet("the loading screen is still up");
    });
}

}  // namespace

REGISTER_STEP("enter", Enter);

}  // namespace ebrin::journey
