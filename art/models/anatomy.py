"""The shapes of a man: trunk and limbs, head, and hand. `wasted` runs from 0 for the living to 1 for the dead."""

import numpy as np

from kit.sculpt import ball, blend, carve, chain, folded, limb, lumps
from kit.space import rotation
from models.skeleton import ANKLE, ELBOW, HIP, KNEE, SHOULDER, WRIST

EYE = np.array([0.031, 0.008, 0.071])
MOUTH_HEIGHT = -0.064

# Index to little finger: (height of the knuckle, its distance from the wrist, finger length).
FINGERS = ((0.029, 0.094, 0.088), (0.009, 0.097, 0.096), (-0.011, 0.093, 0.09), (-0.029, 0.085, 0.072))
OPEN_THUMB = ((-0.02, 0.048, 0.05), (-0.033, 0.06, 0.08), (-0.045, 0.06, 0.104))


def body(points, wasted):
    p, thin = folded(points), 1 - 0.14 * wasted
    trunk = blend(
        0.06,
        ball(p, (0, 1.32, 0.005), (0.152, 0.175, 0.108)),
        ball(p, (0, 1.12, 0), (0.128 * thin, 0.14, 0.095 * thin)),
        ball(p, (0, 0.97, -0.008), (0.148, 0.11, 0.1)),
        limb(p, (0.02, 1.495, -0.03), SHOULDER - (0.03, 0, 0), 0.036, 0.028),
    )
    arm = blend(
        0.02,
        chain(
            p,
            [SHOULDER, (SHOULDER + ELBOW) / 2, ELBOW, ELBOW * 0.7 + WRIST * 0.3, WRIST],
            np.array([0.046, 0.045, 0.037, 0.041, 0.026]) * thin,
        ),
        ball(p, ELBOW - (0, 0, 0.012), 0.026),
    )
    leg = chain(
        p, [HIP, KNEE, KNEE * 0.7 + ANKLE * 0.3 - (0, 0, 0.014), ANKLE], np.array([0.084, 0.054, 0.057, 0.036]) * thin
    )
    shoe = blend(
        0.04, ball(p, (0.125, 0.05, -0.025), (0.04, 0.07, 0.052)), ball(p, (0.132, 0.022, 0.085), (0.047, 0.042, 0.1))
    )
    return np.maximum(blend(0.022, trunk, arm, leg, shoe), -p[..., 1])


def head(points, wasted):
    """Around the middle of the head, with the neck."""
    p = folded(points)
    skull = blend(
        0.03, ball(p, (0, 0.035, -0.008), (0.072, 0.078, 0.094)), ball(p, (0, -0.03, 0.034), (0.053, 0.066, 0.056))
    )
    jaw = chain(p, [(0.049, -0.03, -0.005), (0.044, -0.075, 0.012), (0.003, -0.1, 0.068)], [0.011, 0.012, 0.015])
    cheekbone = limb(p, (0.058, -0.006, 0.02), (0.044, -0.016, 0.062), 0.009, 0.013)
    brow = chain(p, [(0, 0.024, 0.08), (0.028, 0.03, 0.078), (0.052, 0.025, 0.058)], [0.008, 0.009, 0.007])
    neck = blend(
        0.012,
        limb(p, (0, -0.04, -0.02), (0, -0.2, -0.04), 0.044 - 0.005 * wasted, 0.052 - 0.005 * wasted),
        limb(p, (0.042, -0.04, -0.025), (0.014, -0.19, 0.008), 0.01, 0.008),
    )
    face = blend(0.014, skull, jaw, cheekbone, brow, neck, ball(p, (0, MOUTH_HEIGHT, 0.07), (0.028, 0.024, 0.022)))
    face = carve(
        0.012,
        face,
        ball(p, EYE + (0, 0, 0.016), (0.018, 0.009 + 0.005 * wasted, 0.014 + 0.003 * wasted)),
        ball(p, (0.078 - 0.014 * wasted, -0.05, 0.058), 0.02),
        ball(p, (0.092 - 0.006 * wasted, 0.028, 0.042), 0.022),
    )
    nose = blend(
        0.008,
        limb(p, (0, 0.014, 0.08), (0, -0.024, 0.104 - 0.005 * wasted), 0.005, 0.008),
        ball(p, (0.011, -0.03, 0.09), 0.007),
    )
    ear = carve(
        0.004,
        ball(p, (0.072, -0.005, -0.008), (0.008, 0.027, 0.016)),
        ball(p, (0.081, -0.006, -0.004), (0.006, 0.015, 0.008)),
    )
    mouth = ball(p, (0, MOUTH_HEIGHT, 0.088), (0.026, 0.001 + 0.011 * wasted, 0.005 + 0.036 * wasted))
    return carve(0.004, blend(0.007, face, nose, ear), mouth) + 0.0006 * wasted * lumps(points, 70)


def finger_joints(knuckle_height, reach, size, bends):
    joints, yaw = [np.array([0, knuckle_height, reach])], 0
    for share, bend in zip((0.45, 0.3, 0.22), bends):
        yaw -= bend
        joints.append(
            joints[-1]
            + rotation(yaw=yaw) @ (0, 0, size * share)
            + (0, knuckle_height * share * (60 - bends[0]) / 120, 0)
        )
    return joints


def hand(points, bends, thumb, wasted=0):
    """A right hand held out to shake: wrist at the origin, fingers along +z, palm towards -x.

    `bends` holds the three joint angles of each finger, and `thumb` the places of its joints and tip.
    """
    thin = 1 - 0.2 * wasted
    wrist = limb(points * (1.25, 1, 1), (0, 0, -0.016), (0, 0, 0.01), 0.029 * thin, 0.026 * thin)
    bones = [
        limb(points, (0, height * 0.45, 0.015), (0.001, height, reach), 0.012 * thin, 0.0108 * thin)
        for height, reach, _ in FINGERS
    ]
    pads = ball(points, (-0.008, -0.016, 0.045), (0.014, 0.019, 0.038)), limb(
        points, (-0.008, 0.012, 0.02), thumb[0], 0.018 * thin, 0.013 * thin
    )
    palm = blend(0.012, blend(0.007, *bones), wrist, *pads)
    fingers = [
        chain(points, finger_joints(*finger, angles), np.array([0.0105, 0.0097, 0.0086, 0.0074]) * thin)
        for finger, angles in zip(FINGERS, bends)
    ]
    return blend(0.005, palm, np.min(fingers, axis=0), chain(points, thumb, np.array([0.0125, 0.011, 0.009]) * thin))
