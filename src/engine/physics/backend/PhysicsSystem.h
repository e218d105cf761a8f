#pragma once

#include <vector>

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"

namespace ebrin {

/// Keeps the enabled colliders in a tree, and tells triggers who comes and goes. Only colliders with a body look for
/// triggers, so a crowd without bodies costs no more than keeping its places in the tree.
class PhysicsSystem : public System {
public:
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

    std::vector<Ref<Collider2D>> Overlap(const Shape2D& shape, LayerMask layers);

    void Step(Phase phase) override;

private:
    /// The older collider first.
    struct Contact {
        Ref<Collider2D> m_First;
        Ref<Collider2D> m_Second;

        bool operator<(const Contact& other) const;
    };

    void FollowObjects();
    void DropProxy(Collider2D& collider);
    template <class Wanted>
    std::vector<Ref<Collider2D>> Search(const Shape2D& shape, Wanted wanted) const;
    std::vector<Contact> FindContacts() const;
    void Begin(const Contact& contact);
    void End(const Contact& contact);

    b2DynamicTree m_Tree;
    std::vector<Collider2D*> m_Colliders;
    /// Those that have been announced, sorted.
    std::vector<Contact> m_Contacts;
};

}  // namespace ebrin
