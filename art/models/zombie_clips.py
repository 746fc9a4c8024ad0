"""How the zombie moves: stooped, head lolling, dragging its right foot."""

import numpy as np

from models.skeleton import Pose, cycle, sequence, stepping, turning, wave

WALK_SPEED, WALK_CYCLE = 0.6, 1.6
RUN_SPEED, RUN_CYCLE = 3.0, 0.7

STAND = Pose(
    hips=(0, 0.94, -0.02),
    tilt=(5, 0, 3),
    back=(20, 6, -9),
    head=(-16, -5, 14),
    jaw=5,
    palms=35,
    left_hand=(-0.21, 0.89, 0.2),
    right_hand=(0.27, 0.84, 0.12),
    left_foot=(-0.13, 0.09, 0.06),
    right_foot=(0.15, 0.09, -0.08),
    right_toe=(0, -14, 0),
)
ON_BACK = Pose(
    hips=(0, 0.12, 0),
    tilt=(-90, 0, 0),
    head=(-4, 40, 0),
    jaw=8,
    palms=40,
    left_hand=(-0.42, 0.05, -0.02),
    right_hand=(0.33, 0.05, 0.04),
    left_foot=(-0.17, 0.08, 0.88),
    right_foot=(0.22, 0.08, 0.86),
    left_toe=(-65, -25, 0),
    right_toe=(-60, 35, 0),
)
ON_FRONT = Pose(
    hips=(0, 0.13, 0),
    tilt=(90, 0, 0),
    head=(-8, 70, 0),
    palms=60,
    left_hand=(-0.36, 0.05, 0.72),
    right_hand=(0.34, 0.05, -0.02),
    left_foot=(-0.15, 0.1, -0.88),
    right_foot=(0.24, 0.1, -0.86),
    left_toe=(150, 0, 0),
    right_toe=(150, -20, 0),
)
SQUAT = STAND.but(
    hips=(0, 0.45, -0.16),
    tilt=(35, 0, 0),
    back=(35, 0, 0),
    head=(-15, 0, 10),
    left_hand=(-0.27, 0.16, 0.35),
    right_hand=(0.28, 0.14, 0.3),
)
KNEEL = Pose(
    hips=(0, 0.44, -0.18),
    tilt=(55, 0, 0),
    back=(42, 0, 0),
    head=(5, 0, 0),
    palms=80,
    wrists=30,
    left_hand=(-0.2, 0.24, 0.5),
    right_hand=(0.2, 0.24, 0.48),
    left_foot=(-0.15, 0.13, -0.42),
    right_foot=(0.15, 0.13, -0.42),
    left_toe=(115, 0, 0),
    right_toe=(115, 0, 0),
)
REACH = STAND.but(
    back=(22, 0, 0), head=(-25, 0, 6), jaw=14, palms=80, left_hand=(-0.22, 1.22, 0.58), right_hand=(0.24, 1.15, 0.54)
)
LUNGE = REACH.but(hips=(0, 0.88, 0.2), tilt=(14, 0, 0), left_foot=(-0.13, 0.09, 0.38), jaw=22)


def swaying(pose, phase):
    sway, breath = wave(phase), wave(2 * phase)
    return pose.plus(
        hips=(0.018 * sway, 0.004 * breath, 0),
        back=(2.5 * breath, 3 * sway, 2 * sway),
        jaw=3 * breath,
        head=(3 * wave(3 * phase), 6 * sway, -4 * sway),
        left_hand=(0.02 * sway, 0, 0.02 * breath),
        right_hand=(0.02 * sway, 0, -0.015 * breath),
    )


def looking_around(phase):
    look = np.tanh(2.5 * wave(phase))
    return swaying(STAND, phase).plus(
        head=(-8 * look**2, 42 * look, -8 * look),
        back=(-6 * look**2, 26 * look, 0),
        left_hand=(0.04 * look, 0, 0.07 * look),
        right_hand=(0.04 * look, 0, -0.07 * look),
    )


def walk(phase):
    side, swing = wave(phase), wave(phase + 0.25)
    pose = STAND.but(left_foot=(-0.11, 0.09, 0), right_foot=(0.14, 0.09, -0.03), left_hand=(-0.2, 1.05, 0.44), palms=60)
    return stepping(pose, phase, WALK_SPEED * WALK_CYCLE, (0.07, 0.015), 0.62).plus(
        travel=WALK_SPEED * WALK_CYCLE * phase,
        hips=(-0.04 * side, -0.025 - 0.018 * wave(2 * phase + 0.15), 0.02),
        tilt=(0, 8 * swing, -4 * side),
        back=(3 * wave(2 * phase), -10 * swing, 7 * side),
        jaw=4 * side,
        head=(5 * wave(2 * phase - 0.15), 3 * swing, -6 * wave(phase - 0.1)),
        left_hand=(-0.04 * side, 0.03 * wave(2 * phase), -0.04 * swing),
        right_hand=(-0.04 * side, 0, 0.06 + 0.11 * swing),
    )


def run(phase):
    swing = wave(phase + 0.25)
    pose = REACH.but(
        hips=(0, 0.89, 0.04),
        tilt=(16, 0, 0),
        head=(-34, 0, 8),
        left_foot=(-0.1, 0.09, -0.04),
        right_foot=(0.11, 0.09, -0.04),
        right_toe=(0, 4, 0),
    )
    return stepping(pose, phase, RUN_SPEED * RUN_CYCLE, (0.24, 0.2), 0.34).plus(
        hips=(-0.02 * wave(phase), -0.03 * wave(2 * phase - 0.05), 0),
        tilt=(0, 10 * swing, 0),
        back=(0, -22 * swing, 5 * wave(phase)),
        head=(4 * wave(2 * phase), 10 * swing, 0),
        left_hand=(0, -0.1 * swing, 0.08 - 0.14 * swing),
        right_hand=(0, 0.1 * swing, 0.08 + 0.14 * swing),
    )


def shaking(pose, start, end, **tremor):
    """Keys that throw a pose back and forth."""
    times = np.arange(start, end, 0.1)
    return [
        (time, pose.plus(**{name: np.multiply(amount, (-1) ** index) for name, amount in tremor.items()}))
        for index, time in enumerate(times)
    ]


def attack(wind_up, blow, follow_through):
    """The blow lands at 0.55 s."""
    return sequence((0, STAND), (0.36, wind_up), (0.55, blow), (0.72, follow_through), (1.3, STAND))


def attacks():
    swipe = (
        REACH.but(back=(4, 38, 8), head=(-8, -28, 0), right_hand=(0.5, 1.62, -0.08), left_hand=(-0.15, 1.1, 0.4)),
        LUNGE.but(back=(16, -18, -4), head=(-25, 14, 0), right_hand=(0.06, 1.36, 0.9), left_hand=(-0.35, 0.95, 0.3)),
        LUNGE.but(back=(30, -42, -8), head=(-25, 25, 0), right_hand=(-0.3, 0.95, 0.68), left_hand=(-0.38, 0.92, 0.1)),
    )
    hammer = (
        REACH.but(back=(-14, 0, 0), head=(0, 0, 0), left_hand=(-0.2, 1.85, 0.1), right_hand=(0.2, 1.87, 0.08)),
        LUNGE.but(left_hand=(-0.12, 1.4, 0.88), right_hand=(0.12, 1.42, 0.88)),
        LUNGE.but(back=(42, 0, 0), left_hand=(-0.12, 0.8, 0.72), right_hand=(0.12, 0.8, 0.72)),
    )
    bite = (
        REACH.but(
            back=(0, 0, 0), head=(-18, 0, 0), jaw=24, left_hand=(-0.5, 1.4, 0.32), right_hand=(0.5, 1.4, 0.32), palms=20
        ),
        LUNGE.but(head=(-36, 0, 22), jaw=26, left_hand=(-0.2, 1.35, 0.86), right_hand=(0.2, 1.35, 0.86), palms=10),
        LUNGE.but(
            back=(28, 0, 0),
            head=(-25, 0, 30),
            jaw=-4,
            left_hand=(-0.15, 1.25, 0.68),
            right_hand=(0.15, 1.25, 0.68),
            palms=10,
        ),
    )
    backhand = (
        REACH.but(back=(26, -42, 0), head=(-22, 32, 0), right_hand=(-0.25, 1.2, 0.34), left_hand=(-0.3, 0.9, 0)),
        LUNGE.but(back=(12, 0, 0), right_hand=(0.12, 1.4, 0.88), left_hand=(-0.3, 0.92, 0.3)),
        LUNGE.but(back=(4, 36, 6), head=(-14, -26, 0), right_hand=(0.64, 1.48, 0.4), left_hand=(-0.2, 1, 0.5)),
    )
    kinds = (swipe, [pose.mirrored() for pose in swipe], hammer, bite, backhand)
    return {f"Attack{index}": attack(*poses) for index, poses in enumerate(kinds)}


def stand_ups():
    sitting = ON_BACK.but(
        tilt=(-25, 0, 0),
        back=(38, 0, 6),
        head=(22, 10, 12),
        left_hand=(-0.3, 0.08, -0.16),
        right_hand=(0.3, 0.08, -0.16),
        left_foot=(-0.17, 0.09, 0.62),
        wrists=50,
    )
    tucked = sitting.but(
        hips=(0, 0.17, -0.1),
        tilt=(-5, 0, 0),
        back=(45, 0, 0),
        left_foot=(-0.15, 0.09, 0.25),
        right_foot=(0.17, 0.09, 0.2),
        left_toe=(0, -8, 0),
        right_toe=(0, 0, 0),
        left_hand=(-0.3, 0.3, 0.3),
        right_hand=(0.33, 0.09, -0.1),
    )
    braced = ON_FRONT.but(head=(-20, 20, 0), left_hand=(-0.33, 0.05, 0.46), right_hand=(0.33, 0.05, 0.42), wrists=50)
    pushed = braced.but(hips=(0, 0.24, -0.04), tilt=(72, 0, 0), back=(-14, 0, 0), head=(10, 0, 0), wrists=70)
    on_knees = KNEEL.but(left_hand=(-0.3, 0.07, 0.42), right_hand=(0.3, 0.07, 0.4), wrists=70)
    rising = STAND.but(
        hips=(0, 0.82, -0.12),
        tilt=(25, 0, 0),
        back=(42, 0, -6),
        head=(10, 0, 10),
        left_hand=(-0.2, 0.58, 0.3),
        right_hand=(0.25, 0.5, 0.3),
    )
    return {
        "StandUpBack": sequence(
            (0, ON_BACK),
            (0.3, ON_BACK.but(head=(25, 0, 0))),
            (1, sitting),
            (1.55, tucked),
            (2.05, SQUAT),
            (2.55, rising),
            (3, STAND),
        ),
        "StandUpFront": sequence(
            (0, ON_FRONT), (0.45, braced), (1, pushed), (1.55, on_knees), (2.1, SQUAT), (2.55, rising), (3, STAND)
        ),
    }


def scream():
    gather = STAND.but(back=(38, 0, 0), head=(12, 0, 0), left_hand=(-0.14, 1, 0.3), right_hand=(0.14, 1, 0.3))
    howl = STAND.but(
        hips=(0, 0.9, 0.05),
        tilt=(10, 0, 0),
        back=(2, 0, 0),
        head=(-28, 0, 0),
        jaw=27,
        palms=-20,
        wrists=25,
        left_hand=(-0.55, 1.12, 0.02),
        right_hand=(0.55, 1.12, 0.02),
    )
    return sequence((0, STAND), (0.3, gather), *shaking(howl, 0.6, 1.75, head=(0, 4, 3), jaw=1.5), (2.2, STAND))


def eat():
    biting = KNEEL.plus(back=(12, 0, 0), head=(8, 0, 0), jaw=22)
    tearing = KNEEL.but(back=(16, 10, 0), head=(-14, 20, 14), jaw=-3, right_hand=(0.08, 0.55, 0.5))
    mouthfuls = [
        key
        for start in (1.2, 2.5, 3.8)
        for key in (
            (start, biting),
            *shaking(biting.but(jaw=0), start + 0.2, start + 0.55, head=(0, 10, 4)),
            (start + 0.8, tearing),
            (start + 1, tearing.but(jaw=12)),
        )
    ]
    return sequence((0, STAND), (0.5, SQUAT), (0.9, KNEEL), *mouthfuls, (5.1, KNEEL), (5.5, SQUAT), (6, STAND))


def agony():
    clutch = STAND.but(
        hips=(0, 0.86, -0.06),
        back=(42, 0, 0),
        head=(14, 0, 0),
        jaw=16,
        palms=0,
        left_hand=(-0.12, 1.2, 0.35),
        right_hand=(0.12, 1.2, 0.35),
    )
    arch = STAND.but(
        back=(-20, 0, 0),
        head=(-24, 0, 0),
        jaw=26,
        palms=0,
        left_hand=(-0.13, 1.53, -0.03),
        right_hand=(0.13, 1.53, -0.03),
    )
    return sequence(
        (0, STAND),
        *shaking(clutch, 0.5, 1.35, head=(0, 7, 0), back=(0, 2, 0)),
        *shaking(arch, 1.9, 2.65, head=(0, 6, 4)),
        (3.1, clutch),
        (3.6, STAND),
    )


def clips():
    struck = STAND.plus(
        hips=(0, -0.02, -0.08),
        back=(-30, 16, 8),
        head=(-14, 18, -20),
        jaw=14,
        left_hand=(-0.14, 0.25, 0),
        right_hand=(0.14, 0.22, -0.1),
    )
    dozing = STAND.but(back=(28, 0, -5), head=(38, 0, 10), left_hand=(-0.2, 0.82, 0.2), right_hand=(0.23, 0.8, 0.18))
    return {
        "Idle": cycle(4, lambda phase: swaying(STAND, phase)),
        "SleepBack": sequence((0, ON_BACK), (1.5, ON_BACK.plus(back=(2, 0, 0), jaw=3)), (3, ON_BACK)),
        "SleepFront": sequence((0, ON_FRONT), (1.5, ON_FRONT.plus(back=(-2, 0, 0))), (3, ON_FRONT)),
        "SleepStanding": cycle(4, lambda phase: swaying(dozing, phase)),
        **stand_ups(),
        "Patrol": cycle(5, looking_around),
        "Walk": cycle(WALK_CYCLE, walk),
        "Run": cycle(RUN_CYCLE, run),
        "Scream": scream(),
        **attacks(),
        "Hit": sequence((0, STAND), (0.12, struck), (0.4, STAND.plus(back=(8, -4, 0))), (0.7, STAND)),
        "TurnLeft": turning(STAND, -90, 1.5),
        "TurnRight": turning(STAND, 90, 1.5),
        "TurnAroundLeft": turning(STAND, -175, 2),
        "TurnAroundRight": turning(STAND, 175, 2),
        "Eat": eat(),
        "Agony": agony(),
    }
