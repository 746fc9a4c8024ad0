#include "engine/physics/walk.h"

#include "engine/physics/space.h"

namespace engine::collision {
namespace {

constexpr int maxSlides = 5;
constexpr int maxPushes = 8;
constexpr btScalar shortestMotion = 1e-5;
/// How much of the skin may be used up before the capsule is pushed out; rounding alone must not push it.
constexpr btScalar skinTolerance = 2e-3;
/// A surface whose normal has less y than this is a wall, on which nothing rests.
constexpr btScalar minSupportRise = 0.02;
/// How far in from an edge, and how far above it, the ray that finds the top of a step starts.
constexpr btScalar ledgeInset = 0.02;
constexpr btScalar ledgeLookDown = 0.05;

btVector3 Flat(const btVector3& v) {
    return {v.x(), 0, v.z()};
}
btVector3 Along(const btVector3& motion, const btVector3& normal) {
    return motion - normal * motion.dot(normal);
}

/// Follows a slope without being turned aside by it.
btVector3 Uphill(const btVector3& motion, const btVector3& normal) {
    const btVector3 level = Flat(motion);
    return (level - upward * (level.dot(normal) / normal.y())).safeNormalize() * motion.length();
}

}  // namespace

Walk::Walk(const Space& within, const Proxy& walker, const Gait& manner, std::pmr::vector<Bump>& found)
    : space(within), capsule(walker), gait(manner), bumps(found) {}

template <class Visit>
void Walk::ForEachObstacle(const Box& region, Visit visit) const {
    space.solids.Within(region, [&](const Proxy& obstacle) {
        if (!Intersect(obstacle.bounds, region) || !Interact(capsule, obstacle)) return;
        ForEachPiece(obstacle.placed, region, [&](const Placed& piece) { visit(obstacle, piece); });
    });
}

void Walk::StepClear() {
    for (int push = 0; push < maxPushes; ++push) {
        const Placed self = capsule.placed.MovedBy(offset);
        Touch deepest{zero, zero, gait.skin};
        ForEachObstacle(Grown(self.Bounds(), gait.skin), [&](const Proxy& obstacle, const Placed& piece) {
            // Loose bodies are the ones to give way, or a thrown can would shove the player through a wall.
            if (obstacle.role.carrier) return;
            const Touch gap = Gap(self, piece);
            if (gap.distance < deepest.distance) deepest = gap;
        });
        if (deepest.distance > gait.skin - skinTolerance) return;
        offset += deepest.normal * (gait.skin - deepest.distance);
    }
}

bool Walk::Go(const btVector3& motion, bool hadFooting) {
    const btVector3 across = Flat(motion);
    if (motion.y() > 0) {
        Rise(motion.y());
        Cross(across, false);
        return false;
    }
    Cross(across, hadFooting);
    const btScalar steepestDescent = btTan(btAcos(gait.minGroundRise));
    const btScalar reach = hadFooting ? gait.stepHeight + across.length() * steepestDescent : 0;
    return Land(reach - motion.y()) || Fall(-motion.y());
}

void Walk::Rise(btScalar height) {
    btVector3 motion = upward * height;
    for (int slide = 0; slide < maxSlides; ++slide) {
        const auto bump = Advance(motion);
        if (!bump) return;
        const btVector3& normal = bump->touch.normal;
        Record(*bump, normal.y() < -minSupportRise ? Side::Above : Side::Around);
        if (IsWalkable(-normal)) return;
        motion = Along(motion - bump->direction * bump->touch.distance, normal);
    }
}

void Walk::Cross(const btVector3& motion, bool mayStep) {
    const btVector3 start = offset;
    const size_t bumpsBefore = bumps.size();
    if (Slide(motion) || !mayStep) return;

    const btVector3 slid = offset;
    const size_t bumpsSliding = bumps.size();
    offset = start;
    if (StepOver(motion) && (offset - slid).dot(motion.normalized()) > shortestMotion) {
        bumps.erase(bumps.begin() + ptrdiff_t(bumpsBefore), bumps.begin() + ptrdiff_t(bumpsSliding));
    } else {
        offset = slid;
        bumps.erase(bumps.begin() + ptrdiff_t(bumpsSliding), bumps.end());
    }
}

/// Returns whether the way was free of walls. Whatever is too steep to walk on acts as an upright wall.
bool Walk::Slide(btVector3 motion) {
    const btVector3 wish = motion;
    std::optional<btVector3> lastWall;
    for (int slide = 0; slide < maxSlides; ++slide) {
        const auto bump = Advance(motion);
        if (!bump) break;
        motion -= bump->direction * bump->touch.distance;
        if (IsWalkable(bump->touch.normal)) {
            Record(*bump, Side::Below);
            motion = Uphill(motion, bump->touch.normal);
            continue;
        }
        Record(*bump, Side::Around);
        const btVector3 wall = Flat(bump->touch.normal).safeNormalize();
        motion = Along(Flat(motion), wall);
        const bool cornered = motion.dot(wish) <= 0 || (lastWall && motion.dot(*lastWall) < -shortestMotion);
        if (cornered) return false;
        lastWall = wall;
    }
    return !lastWall;
}

/// Makes the move a step higher. Returns whether it came down on something that may be stepped onto.
bool Walk::StepOver(const btVector3& motion) {
    const btScalar startSole = SoleHeight();
    Advance(upward * gait.stepHeight);
    Slide(motion);
    const auto ground = Advance(upward * (startSole - SoleHeight()));
    return !ground || (IsFooting(*ground, startSole) && ground->touch.point.y() <= startSole + gait.stepHeight);
}

/// Comes down on footing that lies no deeper than `maxDepth`, or else stays where it is.
bool Walk::Land(btScalar maxDepth) {
    const btVector3 start = offset;
    if (const auto ground = Advance(upward * -maxDepth); ground && IsFooting(*ground, SoleHeight())) {
        Record(*ground, Side::Below);
        return true;
    }
    offset = start;
    return false;
}

/// Slips down whatever is too steep to stand on. Returns whether that ended on footing.
bool Walk::Fall(btScalar depth) {
    btVector3 motion = upward * -depth;
    for (int slide = 0; slide < maxSlides && motion.y() < 0; ++slide) {
        const auto bump = Advance(motion);
        if (!bump) break;
        Record(*bump, bump->touch.normal.y() > minSupportRise ? Side::Below : Side::Around);
        if (IsFooting(*bump, SoleHeight())) return true;
        motion = Along(motion - bump->direction * bump->touch.distance, bump->touch.normal);
    }
    return false;
}

/// Moves as far as it can in a straight line.
std::optional<Bump> Walk::Advance(const btVector3& motion) {
    btScalar length = motion.length();
    if (length < shortestMotion) return {};
    const btVector3 direction = motion / length;
    const Placed self = capsule.placed.MovedBy(offset);
    std::optional<Bump> first;
    ForEachObstacle(Grown(Swept(self.Bounds(), motion), gait.skin), [&](const Proxy& obstacle, const Placed& piece) {
        if (const auto touch = Sweep(self, direction, length, gait.skin, piece)) {
            first = Bump{&obstacle, *touch, direction};
            length = touch->distance;
        }
    });
    offset += direction * length;
    return first;
}

void Walk::Record(Bump bump, Side side) {
    bump.side = side;
    bumps.push_back(bump);
}

/// The round foot meets the edge of a step at a steep angle although the step is level, so the top is looked at too.
bool Walk::IsFooting(const Bump& bump, btScalar soleHeight) const {
    const Touch& touch = bump.touch;
    if (IsWalkable(touch.normal)) return true;
    if (touch.normal.y() < minSupportRise || touch.point.y() > soleHeight + gait.stepHeight) return false;
    const btVector3 above = touch.point - Flat(touch.normal).normalized() * ledgeInset + upward * ledgeLookDown;
    const auto top = Pierce(above, -upward, 2 * ledgeLookDown, bump.obstacle->placed);
    return top && IsWalkable(top->normal);
}

/// The height of level ground that the capsule would be standing on, rounded up.
btScalar Walk::SoleHeight() const {
    return capsule.bounds.Mins().y() + offset.y() - gait.skin + skinTolerance;
}

}  // namespace engine::collision
