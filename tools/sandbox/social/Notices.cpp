/*
 * Registers sandbox commands that send one message each to the player who is current when the
 * command runs. The shared helper looks that player up and passes the remaining arguments on to a
 * small sender, which reads them in the order of the usage text.
 */
#include "foundation/records/Notices.h"

#include "sandbox/map/MapServer.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

/// The notices that nothing a player does brings about.
class Notices : public Topic {
public:
    explicit Notices(Sandbox& sandbox) {
        // The sender is a plain function pointer, so the lambdas below cannot capture anything.
        // The player is looked up at every call, not at registration, and so follows a change of
        // the current visitor.
        const auto add = [&sandbox](const char* usage, const char* summary, void (*send)(Player&, Arguments&)) {
            sandbox.AddCommand(usage, summary, [send, &maps = sandbox.Get<MapServer>()](Arguments& arguments) {
                send(maps.Current().As<Player>(), arguments);
            });
        };

        add("notice popup TEXT...", "announces that", [](Player& p, Arguments& a) { p.TargetShowPopUp(a.Text()); });
        add("notice panel SECONDS [TEXT...]", "shows that without a button; no text hides it",
            [](Player& p, Arguments& a) {
                // The seconds are read first, even when hiding: "notice panel 3" hides the panel,
                // and "notice panel 3 Hello" shows "Hello" with 3.
                const float seconds = a.Number<float>();
                a.Empty() ? p.TargetHidePanelWithoutButton() : p.TargetShowPanelWithoutButton(a.Text(), seconds);
            });
        add("notice banner [TEXT...]", "shows that at the top; no text hides it", [](Player& p, Arguments& a) {
            const std::string text = a.Empty() ? "" : a.Text();
            p.TargetSendGenericTextIndicator(!text.empty(), text);
        });
        // The type and title are read into locals first, since C++ leaves the order of evaluating
        // function arguments open. "2 Hello Come in" must give type 2, title "Hello" and the text
        // "Come in".
        add("notice bubble TYPE TITLE TEXT...", "adds a bubble of type 0 to 4", [](Player& p, Arguments& a) {
            const auto type = a.Number<std::uint8_t>();
            const std::string title = a.Word();
            p.TargetInfoBubble(type, title, a.Text());
        });
        add("notice honor AMOUNT", "announces so much honour",
            [](Player& p, Arguments& a) { p.TargetHonorReward(a.Number<std::uint16_t>()); });
        add("notice achievement TEXT...", "announces an achievement",
            [](Player& p, Arguments& a) { p.TargetShowAchivementText(a.Text()); });
        add("notice guest", "explains the guest mode", [](Player& p, Arguments&) { p.TargetPrintGuestMode(); });
        add("notice limited", "explains the limited mode", [](Player& p, Arguments&) { p.TargetPrintLimitedMode(); });
        add("notice loading SECONDS", "shows the loading screen",
            [](Player& p, Arguments& a) { p.TargetPrintLoadingScreenForTime(a.Number<float>()); });
        add("notice sound NUMBER", "plays an interface sound",
            [](Player& p, Arguments& a) { p.TargetPlayerSoundInterface(InterfaceSfxType{a.Number<std::uint8_t>()}); });
        add("notice leave AREA", "takes the player out of that area",
            [](Player& p, Arguments& a) { p.TargetExitArea(a.Number<std::uint16_t>()); });
    }
};

REGISTER_TOPIC(Notices);

}  // namespace
}  // namespace ebrin::sandbox
