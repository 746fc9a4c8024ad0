"""How the player's body moves. The motor carries it, so every clip stays on the spot."""

from models.skeleton import Pose, cycle, stepping, wave

STAND = Pose()
CROUCH = Pose(
    hips=(0, 0.52, -0.2),
    tilt=(28, 0, 0),
    back=(18, 0, 0),
    head=(-36, 0, 0),
    left_hand=(-0.26, 0.56, 0.28),
    right_hand=(0.26, 0.56, 0.28),
    left_foot=(-0.15, 0.09, 0),
    right_foot=(0.15, 0.09, 0),
)
RUN = Pose(
    hips=(0, 0.93, 0),
    tilt=(8, 0, 0),
    back=(5, 0, 0),
    head=(-10, 0, 0),
    left_hand=(-0.22, 1.1, 0.2),
    right_hand=(0.22, 1.1, 0.2),
)
AIRBORNE = Pose(
    back=(8, 0, 0),
    left_hand=(-0.42, 1.08, 0.16),
    right_hand=(0.42, 1.08, 0.16),
    palms=40,
    left_foot=(-0.12, 0.32, 0.12),
    right_foot=(0.12, 0.22, -0.18),
    left_toe=(20, 0, 0),
    right_toe=(40, 0, 0),
)


def breathing(pose):
    return cycle(3, lambda phase: pose.plus(back=(1.2 * wave(phase), 0, 0), hips=(0, 0.003 * wave(phase), 0)))


def gait(pose, length, stride, lift, planted=0.58):
    def pose_at(phase):
        swing = wave(phase + 0.25) * stride
        return stepping(pose, phase, stride, (lift, lift), planted).plus(
            hips=(-0.015 * wave(phase), -0.035 - 0.018 * wave(2 * phase + 0.2), 0),
            tilt=(0, 4 * swing, 0),
            back=(0, -6 * swing, 0),
            left_hand=(0, -0.01, -0.12 * swing),
            right_hand=(0, -0.01, 0.12 * swing),
        )

    return cycle(length, pose_at)


def climb(phase):
    """The hands take the rails and the feet the rungs of a ladder 0.5 m ahead; the hands reach up into view."""
    pull, out = 0.1 * wave(phase), 0.04 * wave(phase + 0.25)
    return Pose(
        hips=(0, 0.97, -0.05),
        head=(-15, 0, 0),
        palms=80,
        left_hand=(-0.24, 1.68 + pull, 0.43 - max(out, 0)),
        right_hand=(0.24, 1.68 - pull, 0.43 + min(out, 0)),
        left_foot=(-0.12, 0.32 - 1.2 * pull, 0.42 + min(out, 0)),
        right_foot=(0.12, 0.32 + 1.2 * pull, 0.42 - max(out, 0)),
    )


def turn_in_place(way):
    def pose_at(phase):
        step = way * wave(phase)
        return STAND.plus(
            hips=(-0.02 * step, -0.01, 0),
            left_foot=(0, 0.06 * max(-step, 0), 0),
            right_foot=(0, 0.06 * max(step, 0), 0),
            left_toe=(0, 12 * wave(phase + 0.25), 0),
            right_toe=(0, -12 * wave(phase + 0.25), 0),
        )

    return cycle(0.8, pose_at)


def clips():
    return {
        "Idle": breathing(STAND),
        "Walk": gait(STAND, 1, 1.3, 0.07),
        "WalkBack": gait(STAND, 1, -1, 0.06),
        "Run": gait(RUN, 0.7, 2.2, 0.24, 0.35),
        "CrouchIdle": breathing(CROUCH),
        "CrouchWalk": gait(CROUCH, 1.2, 0.8, 0.05),
        "CrouchWalkBack": gait(CROUCH, 1.2, -0.7, 0.05),
        "Jump": breathing(AIRBORNE),
        "Climb": cycle(1.2, climb),
        "TurnLeft": turn_in_place(-1),
        "TurnRight": turn_in_place(1),
    }
