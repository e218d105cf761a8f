/*
 * Registers two handlers on the MapServer that feed the client's help screens. One answers a
 * choice of language, the other runs once a client reports its local player initialised and sends
 * that player the constant tables below. The handlers hold no state, so each player gets the same
 * data. The tables point at each other by number, so an id changed in one must be changed in the
 * others.
 */
#include "foundation/records/Help.h"
#include "sandbox/Sandbox.h"
#include "sandbox/map/MapServer.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

// The first number is the id that an article names in its second field. The texts run French,
// English, Spanish, Portuguese.
const NullableArray<ServerScriptableFaqCategory> kHelpCategories{
    {1, 0, "Aide", "Help", "Ayuda", "Ajuda"},
    {2, 1, "Premiers pas", "First steps", "Primeros pasos", "Primeiros passos"},
    {3, 1, "Combat", "Fighting", "Combate", "Combate"},
};

const NullableArray<ServerScriptableFaqArticle> kHelpArticles{
    {10, 1, "Qui suis-je ?", "Who am I?", "¿Quién soy?", "Quem sou eu?",
     "Une braise échappée de la forge d'Ebrin. Appelle-moi quand tu es perdu !",
     "An ember that hopped out of Ebrin's forge. Call me whenever you are lost!",
     "Una brasa que saltó de la forja de Ebrin. ¡Llámame cuando te pierdas!",
     "Uma brasa que saltou da forja de Ebrin. Chame-me quando se perder!"},
    {20, 2, "Se déplacer", "Getting around", "Moverse", "Movimentar-se",
     "Marche avec <b>les flèches</b> ou le joystick. La route de l'est mène au bois.",
     "Walk with <b>the arrow keys</b> or the joystick. The east road leads to the wood.",
     "Camina con <b>las flechas</b> o el joystick. El camino del este lleva al bosque.",
     "Ande com <b>as setas</b> ou o joystick. A estrada do leste leva ao bosque."},
    {30, 3, "Les talents", "Talents", "Los talentos", "Os talentos",
     "Chaque niveau te donne un point de talent. Dépense-le dans ton <b>grimoire</b>.",
     "Each level gives you a talent point. Spend it in your <b>spell book</b>.",
     "Cada nivel te da un punto de talento. Gástalo en tu <b>libro de hechizos</b>.",
     "Cada nível dá um ponto de talento. Gaste-o no seu <b>livro de feitiços</b>."},
};

// Its m_TriggerTutoId of 1 picks the row of kHints that starts with 1.
const NullableArray<ServerScriptableTutoTrigger> kHintTriggers{
    {.m_TriggerId = 101, .m_TriggerName = "Level 2", .m_TriggerData0 = "2", .m_TriggerTutoId = 1, .m_TriggerCount = 1},
};

// The 30 is the id of the article on talents, which the text invites the player to ask about. The
// texts run English, Spanish, French, Portuguese here, not in the order of the articles.
const NullableArray<ServerScriptableTutoFaq> kHints{
    {1, 30, "Level 2! Ask me what talent points are for.", "¡Nivel 2! Pregúntame para qué sirven los talentos.",
     "Niveau 2 ! Demande-moi à quoi servent les talents.", "Nível 2! Pergunte-me para que servem os talentos."},
};

/// Sends the help articles and the hints to each player who arrives.
class HelpDesk : public Topic {
public:
    explicit HelpDesk(Sandbox& sandbox) {
        MapServer& maps = sandbox.Get<MapServer>();
        maps.On(&Player::CmdSendLanguage,
                [](Player& player, std::uint8_t language) { player.TargetSendLangToFaq(language); });
        maps.On(&Player::CmdLocalPlayerIsInit, [](Player& player) {
            player.TargetSendTutoTrigger(kHintTriggers);
            player.TargetSendFaqCategories(kHelpCategories);
            player.TargetSendFaqArticles(kHelpArticles);
            // It carries no data of its own, so it comes after the categories and articles.
            player.TargetBuildTreeAt();
            player.TargetSendTutoFaq(kHints, Local::EN);
        });
    }
};

}  // namespace

REGISTER_TOPIC(HelpDesk);

}  // namespace ebrin::sandbox
