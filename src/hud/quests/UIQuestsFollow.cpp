/*
 * Shows one regular quest at a time with its open objectives, and turns an arrow towards the next
 * place. The arrow buttons, the server's notice and the first update with a local player all lead
 * to UpdateCurrentQuest, which takes the player anew and copies the chosen quest into
 * m_CurrentQuestInProgress. The rows, the icons and the endless arrow routine work from that copy
 * and m_Player.
 */
#include "hud/quests/UIQuestsFollow.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/geometry/Angles.h"
#include "hud/quests/QuestLists.h"
#include "hud/quests/QuestRows.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr float kArrowPeriod = 0.01f;
/// The arrow's picture points up, and angles count from the right.
constexpr float kArrowPictureAngle = 90;
constexpr float kArrivalDistance = 5;
// The search for the nearest place starts from this, so a place this far off or further is never
// chosen.
constexpr float kFarthestPlace = 99999;

}  // namespace

REGISTER_COMPONENT(UIQuestsFollow);

void UIQuestsFollow::OnCreate() {
    Listen(&Entity::TargetUpdateUIFollowQuest, this, &UIQuestsFollow::UpdateCurrentQuest);
}

void UIQuestsFollow::OnStart() {
    StartRoutine(UpdateDirectionArrow());
}

void UIQuestsFollow::OnUpdate() {
    // While m_Player is set this does nothing, so later changes to the quests do not arrive this
    // way.
    if (!m_Player && Utils::ClientLocalPlayer()) UpdateCurrentQuest();
}

void UIQuestsFollow::ArrowUp() {
    // This may leave the range; UpdateCurrentQuest brings the position back into it.
    --m_CurrentQuest;
    UpdateCurrentQuest();
}

void UIQuestsFollow::ArrowDown() {
    ++m_CurrentQuest;
    UpdateCurrentQuest();
}

void UIQuestsFollow::UpdateCurrentQuest() {
    ClearObjectif();
    m_Player = Utils::ClientLocalPlayer();
    const std::vector<Quest> quests = m_Player ? QuestLists::Regular(*m_Player) : std::vector<Quest>();
    const int count = static_cast<int>(quests.size());
    m_Panel->SetActive(count > 0);
    // The copied quest keeps its old content here, but the arrow routine does not use it while the
    // panel is hidden.
    if (count == 0) return;

    m_UIArrowUp->SetActive(count > 1);
    m_UIArrowDown->SetActive(count > 1);
    // With three quests, a step back from 0 gives -1 and lands on 2, and a step on from 2 gives 3
    // and lands on 0. A position left past the end by a shorter list also goes to 0.
    if (m_CurrentQuest < 0) m_CurrentQuest = count - 1;
    if (m_CurrentQuest >= count) m_CurrentQuest = 0;

    m_CurrentQuestInProgress = quests[m_CurrentQuest];
    m_CurrentQuestTitle->SetText(m_CurrentQuestInProgress.m_Title.Localised());
    ShowState();
    ShowOpenObjectives();
}

void UIQuestsFollow::ClearObjectif() {
    m_CurrentQuestTitle->SetText("");
    for (const Ref<UIObjectifQuestFollow>& row : m_UIObjectifQuestFollow) row->Clear();
}

void UIQuestsFollow::ShowState() {
    // Exactly one of the three icons is on, and being fulfilled outranks being a main quest.
    const bool isFulfilled = m_CurrentQuestInProgress.IsFulfilledClientSide(*m_Player);
    const bool isMain = HasAny(m_CurrentQuestInProgress.m_Flag, eQuestFlags::Main);
    m_IconQuestFinished->SetActive(isFulfilled);
    m_IconQuestInProgress->SetActive(!isFulfilled && isMain);
    m_IconMainQuest->SetActive(!isFulfilled && !isMain);
}

void UIQuestsFollow::ShowOpenObjectives() {
    const Quest& quest = m_CurrentQuestInProgress;
    auto row = m_UIObjectifQuestFollow.begin();
    // Done objectives use up no row, so the open ones stand without gaps. Those beyond the last
    // row are not shown, and unused rows stay as ClearObjectif left them.
    for (int i = 0; i < std::ssize(quest.m_ObjectifsProgress) && row != m_UIObjectifQuestFollow.end(); ++i) {
        if (!QuestLists::IsObjectiveOpen(quest, *m_Player, i)) continue;
        (*row++)->Show(quest.m_ObjectifsProgress[i].m_ObjectiveTitle.Localised(),
                       QuestLists::ProgressText(quest, *m_Player, i));
    }
}

Routine UIQuestsFollow::UpdateDirectionArrow() {
    while (true) {
        // The wait opens each turn, so that the continue below cannot loop without giving up
        // control.
        co_await Seconds{kArrowPeriod};
        if (!m_Player || !m_Panel->IsActive()) {
            m_ArrowDirection->SetActive(false);
            continue;
        }
        const Vec2 from = m_Player->m_Agent ? m_Player->m_Agent->truePosition() : m_Player->Position();
        const std::optional<Vec2> to = Destination(from);
        m_ArrowDirection->SetActive(to.has_value());
        // A target straight above is at 90 degrees and gives 0, the picture unturned; one to the
        // right is at 0 and gives -90, a quarter turn clockwise.
        if (to) m_ArrowDirection->SetLocalRotation({0, 0, Utils::FullAngleInDeg(from, *to) - kArrowPictureAngle});
    }
}

std::optional<Vec2> UIQuestsFollow::Destination(Vec2 from) const {
    std::optional<Vec2> nearest;
    float best = kFarthestPlace;
    float lastRadius = 0;
    const auto examine = [&](Vec2 place, float radius) {
        lastRadius = radius;
        // This measures to the edge of the area and is negative inside it: 8 away from the centre
        // of a radius of 10 gives -2.
        const float distance = glm::distance(place, from) - radius;
        if (distance >= best) return;
        best = distance;
        nearest = place;
    };

    const Quest& quest = m_CurrentQuestInProgress;
    for (int i = 0; i < std::ssize(quest.m_ObjectifsProgress); ++i) {
        if (!QuestLists::IsObjectiveOpen(quest, *m_Player, i)) continue;
        for (const QuestObjectivePosition& place : quest.m_QuestObjectivePositions) {
            if (place.m_ObjectiveId != quest.m_ObjectifsProgress[i].m_ObjectiveId) continue;
            examine(Vec2(place.m_X, place.m_Y), place.m_Radius);
        }
    }
    // The finishers count only when no place was found for an open objective.
    if (!nearest) {
        for (const Vec2& finisher : quest.m_QuestFinisherLocations) examine(finisher, 0);
    }
    // The radius counts twice, so that the arrow goes well before the edge of a wide area.
    return best - lastRadius > kArrivalDistance ? nearest : std::nullopt;
}

}  // namespace ebrin
