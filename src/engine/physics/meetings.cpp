/*
 * Turns the overlaps and contacts of each physics step into enter, stay and exit calls. Gather
 * sets the last step's pairs aside, collects the new ones and sorts them by key. Announce then
 * compares the two lists: a pair found only in the new one has begun, one found only in the old
 * has ended. Gather must run once per step and before Announce, since it is what makes the
 * previous results the old ones.
 */
#include "engine/physics/meetings.h"

#include "engine/physics/audience.h"
#include "engine/physics/listeners.h"
#include "engine/physics/rigid.h"

namespace engine::collision {
namespace {

// Without a loose body to carry it a collider counts as standing still, even on a kinematic body.
btVector3 VelocityOf(const Proxy& proxy) {
    return proxy.role.carrier ? proxy.role.carrier->VelocityBeforeStep() : zero;
}

/// Visits the pairs of one sorted list whose colliders still exist, saying whether the other list has them too.
template <class Pair, class Visit>
void Compare(const std::vector<Pair>& list, const std::vector<Pair>& other, Visit visit) {
    // One pass is enough because both lists ascend by key: for 2 and 5 against 3 and 5, the search
    // stops at 3 for 2, which is missing, then finds 5.
    auto match = other.begin();
    for (const Pair& pair : list) {
        while (match != other.end() && match->key < pair.key) ++match;
        if (pair.first && pair.second) visit(pair, match != other.end() && match->key == pair.key);
    }
}

template <class Listener>
void TellBoth(Collider& a, Collider& b, void (Listener::*hook)(Collider&)) {
    Tell<Listener>(a, [&](Listener& listener) { (listener.*hook)(b); });
    Tell<Listener>(b, [&](Listener& listener) { (listener.*hook)(a); });
}

}  // namespace

void Meetings::Pairs::BeginStep() {
    before.swap(now);
    now.clear();
}

void Meetings::Pairs::Sort() {
    // Two watched triggers each find the other, so a pair can be in twice; unique drops only
    // neighbours, hence the sort first.
    std::ranges::sort(now, {}, &Pair::key);
    // Not std::ranges::unique: clang 14 cannot use the subrange that it returns.
    now.erase(std::unique(now.begin(), now.end(), [](const Pair& a, const Pair& b) { return a.key == b.key; }),
              now.end());
}

Meetings::Pair Meetings::MakePair(const Proxy& a, const Proxy& b) {
    // Both orders give one key: ids 7 and 3 become 3 << 32 | 7. The ids must differ, or the swap
    // would never end.
    return a.id < b.id ? Pair{uint64_t(a.id) << 32 | b.id, a.collider, b.collider} : MakePair(b, a);
}

void Meetings::Gather(Space& space) {
    overlaps.BeginStep();
    for (const Proxy* watcher : space.watchers) GatherOverlaps(space, *watcher);
    overlaps.Sort();

    contacts.BeginStep();
    space.dynamics.ForEachContact(
        [this](const Proxy& a, const Proxy& b, const Touch& touch) { GatherContact(a, b, touch); });
    contacts.Sort();
}

/// Only colliders that someone listens to look around, so the triggers on a crowd's bones cost nothing here.
void Meetings::GatherOverlaps(const Space& space, const Proxy& watcher) {
    const auto consider = [&](const Proxy& other) {
        if ((watcher.role.scenery && other.role.scenery) || !Intersect(watcher.bounds, other.bounds)) return;
        if (Interact(watcher, other) && Overlap(watcher.placed, other.placed))
            overlaps.now.push_back(MakePair(watcher, other));
    };
    space.triggers.Within(watcher.bounds, consider);
    // A watched solid looks for triggers only; solids that touch are found as contacts.
    if (watcher.role.trigger) space.solids.Within(watcher.bounds, consider);
}

void Meetings::GatherContact(const Proxy& a, const Proxy& b, const Touch& touch) {
    // MakePair may have swapped the two, and then the normal and velocity must be reversed to
    // match.
    const btScalar order = a.id < b.id ? 1 : -1;
    Pair& pair = contacts.now.emplace_back(MakePair(a, b));
    pair.point = FromBullet(touch.point);
    pair.normal = FromBullet(touch.normal * order);
    pair.velocity = FromBullet((VelocityOf(b) - VelocityOf(a)) * order);
}

void Meetings::Announce() {
    AnnounceOverlaps();
    AnnounceContacts();
}

void Meetings::AnnounceOverlaps() const {
    Compare(overlaps.before, overlaps.now, [](const Pair& pair, bool lasts) {
        if (!lasts) TellBoth(*pair.first, *pair.second, &TriggerListener::OnTriggerExit);
    });
    Compare(overlaps.now, overlaps.before, [](const Pair& pair, bool known) {
        if (!known) TellBoth(*pair.first, *pair.second, &TriggerListener::OnTriggerEnter);
        // An enter hook may just have switched one of them off, which rules out a stay.
        if (pair.first->IsLive() && pair.second->IsLive())
            TellBoth(*pair.first, *pair.second, &TriggerListener::OnTriggerStay);
    });
}

void Meetings::AnnounceContacts() const {
    Compare(contacts.before, contacts.now, [](const Pair& pair, bool lasts) {
        if (!lasts) TellBoth(*pair.first, *pair.second, &ContactListener::OnContactExit);
    });
    const auto tell = [](Collider& collider, const Contact& contact) {
        Tell<ContactListener>(collider, [&](ContactListener& listener) { listener.OnContactEnter(contact); });
    };
    Compare(contacts.now, contacts.before, [&](const Pair& pair, bool known) {
        if (known) return;
        tell(*pair.first, {*pair.second, pair.point, pair.normal, pair.velocity});
        tell(*pair.second, {*pair.first, pair.point, -pair.normal, -pair.velocity});
    });
}

}  // namespace engine::collision
