/*
 * Each physics step turns overlaps into enter and exit notices. FollowObjects brings the tree's
 * boxes up to date, FindContacts lists the pairs that touch now, and Step compares that sorted
 * list with m_Contacts, the pairs already announced. Overlap queries the same tree and refreshes
 * it first, since Search itself works with whatever proxies and stored shapes it finds. Listeners
 * run in the middle of this and may change m_Contacts, so the loops that notify go over copies.
 */
#include "engine/physics/backend/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Find.h"

namespace ebrin {
namespace {

b2AABB ToBox(const Rect& rect) {
    return {{rect.m_Min.x, rect.m_Min.y}, {rect.m_Max.x, rect.m_Max.y}};
}

// Both sides must agree: if a's mask holds b's layer but b's mask lacks a's, the pair does not
// count.
bool MayMeet(const Collider2D& a, const Collider2D& b) {
    return (a.m_IsTrigger || b.m_IsTrigger) && &a.Object() != &b.Object() &&
           a.m_Touches.Contains(b.Object().GetLayer()) && b.m_Touches.Contains(a.Object().GetLayer());
}

void Tell(const Ref<Collider2D>& own, const Ref<Collider2D>& other, void (TriggerListener::*notice)(Collider2D&)) {
    if (!own) return;
    for (const Ref<Component>& component : own->Object().GetComponents<Component>()) {
        auto* listener = dynamic_cast<TriggerListener*>(component.Get());
        // Tested again for each listener, because the one before it may have destroyed `other` or
        // switched this one off.
        if (listener && other && component->IsEnabled() && component->Object().IsActiveInHierarchy()) {
            Guarded(component.Get(), [&] { (listener->*notice)(*other); });
        }
    }
}

}  // namespace

// Compares the first ids, then the second: (3, 9) comes before (4, 5). The binary searches below
// depend on this order and take two contacts as the same pair when neither is less.
bool PhysicsSystem::Contact::operator<(const Contact& other) const {
    return std::pair(m_First.InstanceId(), m_Second.InstanceId()) <
           std::pair(other.m_First.InstanceId(), other.m_Second.InstanceId());
}

void PhysicsSystem::Add(Collider2D& collider) {
    m_Colliders.push_back(&collider);
    // The proxy itself is made by the next FollowObjects.
    collider.m_IsProxyStale = true;
}

void PhysicsSystem::Remove(Collider2D& collider) {
    // Out of the list and the tree before anyone is told, so that a listener calling Overlap from
    // its exit notice no longer finds this collider.
    std::erase(m_Colliders, &collider);
    DropProxy(collider);
    for (const Contact& contact : std::vector(m_Contacts)) {
        if (contact.m_First == &collider || contact.m_Second == &collider) End(contact);
    }
}

void PhysicsSystem::DropProxy(Collider2D& collider) {
    if (collider.m_Proxy != b2_nullNode) m_Tree.DestroyProxy(std::exchange(collider.m_Proxy, b2_nullNode));
}

void PhysicsSystem::FollowObjects() {
    for (Collider2D* collider : m_Colliders) {
        // Asked before the flag is read, so that if the call marks the proxy stale, this pass
        // still sees it.
        const Shape2D& shape = collider->WorldShape();
        if (!std::exchange(collider->m_IsProxyStale, false)) continue;
        if (!shape.IsSound()) {
            DropProxy(*collider);
        } else if (collider->m_Proxy == b2_nullNode) {
            collider->m_Proxy = m_Tree.CreateProxy(ToBox(shape.Bounds()), collider);
        } else {
            // The tree stores a slightly enlarged box, so small moves cost little. Zero
            // displacement means no further stretching ahead of the motion.
            m_Tree.MoveProxy(collider->m_Proxy, ToBox(shape.Bounds()), b2Vec2_zero);
        }
    }
}

// The tree yields candidates by box, then `wanted` and the exact overlap test thin them out. An
// unsound shape finds nothing.
template <class Wanted>
std::vector<Ref<Collider2D>> PhysicsSystem::Search(const Shape2D& shape, Wanted wanted) const {
    struct {
        std::vector<int> m_Proxies;

        bool QueryCallback(int proxy) {
            m_Proxies.push_back(proxy);
            return true;
        }
    } nearby;
    if (shape.IsSound()) m_Tree.Query(&nearby, ToBox(shape.Bounds()));

    std::vector<Ref<Collider2D>> found;
    for (const int proxy : nearby.m_Proxies) {
        // The pointer given to CreateProxy, which is why Remove has to drop the proxy.
        auto* collider = static_cast<Collider2D*>(m_Tree.GetUserData(proxy));
        if (wanted(*collider) && shape.Overlaps(collider->m_Shape)) found.emplace_back(collider);
    }
    // Makes the result independent of how the tree happens to be arranged.
    std::ranges::sort(found, ByInstanceId());
    return found;
}

std::vector<Ref<Collider2D>> PhysicsSystem::Overlap(const Shape2D& shape, LayerMask layers) {
    FollowObjects();
    return Search(shape, [&](const Collider2D& collider) { return layers.Contains(collider.Object().GetLayer()); });
}

// Two touching bodies find the same pair twice, once from each side. With ids 4 and 9 both finds
// become (4, 9), and Begin ignores the second.
std::vector<PhysicsSystem::Contact> PhysicsSystem::FindContacts() const {
    std::vector<Contact> contacts;
    for (const Ref<Rigidbody2D>& body : FindAll<Rigidbody2D>()) {
        for (const Ref<Collider2D>& own : body->Object().GetComponentsInChildren<Collider2D>()) {
            if (!own->IsActiveAndEnabled()) continue;
            const auto meets = [&](const Collider2D& other) {
                return MayMeet(*own, other) && !other.Object().IsUnder(body->Object());
            };
            for (const Ref<Collider2D>& other : Search(own->m_Shape, meets)) {
                contacts.push_back(ByInstanceId()(own, other) ? Contact{own, other} : Contact{other, own});
            }
        }
    }
    std::sort(contacts.begin(), contacts.end());
    return contacts;
}

void PhysicsSystem::Step(Phase phase) {
    if (phase != Phase::Physics) return;
    FollowObjects();
    const std::vector<Contact> contacts = FindContacts();

    // Leaving comes first, so that a step from one zone into the next ends with the new zone in charge.
    for (const Contact& contact : std::vector(m_Contacts)) {
        // If A-B and A-C were announced and A-C and A-D touch now, A-B ends here, then Begin skips
        // A-C and announces A-D.
        if (!std::binary_search(contacts.begin(), contacts.end(), contact)) End(contact);
    }
    for (const Contact& contact : contacts) Begin(contact);
}

// A listener may switch off or destroy any collider, so both of these look again before they speak.

void PhysicsSystem::Begin(const Contact& contact) {
    const auto place = std::lower_bound(m_Contacts.begin(), m_Contacts.end(), contact);
    if (place != m_Contacts.end() && !(contact < *place)) return;
    const auto isLive = [](const Ref<Collider2D>& collider) { return collider && collider->IsActiveAndEnabled(); };
    if (!isLive(contact.m_First) || !isLive(contact.m_Second)) return;

    // Recorded before the notices, so that if a listener removes either collider, Remove finds the
    // pair and ends it.
    m_Contacts.insert(place, contact);
    Tell(contact.m_First, contact.m_Second, &TriggerListener::OnTriggerEnter);
    // The first notice may have ended the contact, and then the second side is not told of an
    // entry that is already over.
    if (!std::binary_search(m_Contacts.begin(), m_Contacts.end(), contact)) return;
    Tell(contact.m_Second, contact.m_First, &TriggerListener::OnTriggerEnter);
}

// `contact` must not refer into m_Contacts, since the erase would change it before the notices.
// Erasing first also keeps a nested Remove from announcing the same exit twice.
void PhysicsSystem::End(const Contact& contact) {
    const auto place = std::lower_bound(m_Contacts.begin(), m_Contacts.end(), contact);
    if (place == m_Contacts.end() || contact < *place) return;

    m_Contacts.erase(place);
    Tell(contact.m_First, contact.m_Second, &TriggerListener::OnTriggerExit);
    Tell(contact.m_Second, contact.m_First, &TriggerListener::OnTriggerExit);
}

}  // namespace ebrin
