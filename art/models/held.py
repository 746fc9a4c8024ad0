"""What the player holds, in the camera's space, with the arms that hold it and their clips."""

from functools import cache

import numpy as np

from kit.gltf import Node, key, keyed, write_model
from kit.mesh import projected, tube
from kit.sculpt import sculpt
from kit.space import X, Y, Z, facing, rotation, rounded, unit
from models import anatomy, gear

GRIP_CENTRE = np.array([-0.029, 0, 0.087])  # From the wrist.
CURLED = (58, 72, 50)
FIST = (
    ((52, 70, 48), CURLED, (60, 74, 50), (60, 72, 50)),
    ((-0.026, 0.036, 0.042), (-0.044, 0.052, 0.064), (-0.054, 0.058, 0.09)),
)
ON_TRIGGER = (
    ((14, 52, 45), CURLED, CURLED, CURLED),
    ((-0.034, 0.03, 0.04), (-0.055, 0.036, 0.068), (-0.054, 0.036, 0.1)),
)
CUPPED = (((38, 48, 30),) * 4, ((-0.03, 0.034, 0.04), (-0.056, 0.05, 0.052), (-0.072, 0.068, 0.064)))

LOWERED = dict(move=(0.04, -0.36, -0.1), turn=(40, 0, -10))


@cache
def hand(grasp):
    return projected(
        "skin",
        *sculpt(lambda points: anatomy.hand(points, *grasp), (-0.1, -0.06, -0.08), (0.04, 0.09, 0.19), 0.002, 1800),
    )


def sleeve(wrist, way, elbow):
    path = rounded(
        [wrist - way * 0.018, wrist - way * 0.085, wrist + (elbow - wrist) * 0.5, elbow, elbow + (elbow - wrist) * 0.8],
        3,
    )
    along = np.linalg.norm(path - path[0], axis=1)
    cloth = tube(
        "fabric_green",
        path,
        np.interp(along, (0, 0.025, 0.06, 0.3), (0.03, 0.033, 0.042, 0.057)) + 0.0015 * np.sin(along * 130),
        14,
    )
    cuff = tube(
        "leather",
        [wrist - way * depth for depth in (0.006, 0.008, 0.013, 0.04, 0.043)],
        [0.018, 0.033, 0.038, 0.04, 0.035],
        14,
    )
    return cloth + cuff


def arm(grasp, at, thumb, knuckles, elbow, side=1):
    """A right (side 1) or left (-1) arm whose fist closes around `at`, with its thumb and knuckles pointing as given."""
    frame = facing(np.cross(np.cross(thumb, knuckles), thumb), thumb) @ np.diag([side, 1, 1])
    wrist = at - frame @ GRIP_CENTRE
    forearm = unit(frame[:, 2] + 1.6 * unit(wrist - elbow))
    return hand(grasp).transformed(frame, wrist) + sleeve(wrist, forearm, np.array(elbow))


def trigger_arm(thumb=(0, 1, 0.25)):
    return arm(ON_TRIGGER, (0, -0.004, -0.002), thumb, (-0.12, 0, 1), (0.12, -0.14, -0.32))


def write_held(name, at, parts, clips, turn=(0, 0, 0)):
    """Every item hangs under Hands, which all clips move, and shares the clips that raise and lower it."""
    common = {
        "Draw": keyed(Hands=[key(0, **LOWERED), key(0.42, (0, 0.006, 0), (-2, 0, 1)), key(0.6)]),
        "Hide": keyed(Hands=[key(0), key(0.4, **LOWERED)]),
        "Idle": keyed(Hands=[key(0), key(1.5, (0, -0.002, 0), (0.25, 0, 0)), key(3)]),
    }
    write_model(f"held_{name}", Node("Hands", children=parts).transformed(rotation(*turn), at), clips=common | clips)


def flashlight():
    right = Node("RightArm", arm(FIST, (0, 0, -0.034), (0.18, 0, 1), (-0.8, -0.12, 0.3), (0.28, -0.1, -0.22)))
    aside = dict(move=(-0.05, -0.02, 0.02), turn=(-35, -40, 0))
    away = dict(move=(-0.05, -0.3, -0.04), turn=(20, -50, 0))
    jolts = [
        key(
            0.1 + 0.1 * index,
            (0.006 * (-1) ** index, 0.035 - 0.004 * index, -0.05),
            (-14 + 1.5 * index, 4 * (-1) ** index, 0),
        )
        for index in range(8)
    ]
    shakes = [
        key(0.4 + 0.13 * index, (-0.04, 0.02 * (-1) ** index, 0), (-15 - 9 * (-1) ** index, -35, 0))
        for index in range(6)
    ]
    write_held(
        "flashlight",
        (0.17, -0.145, 0.39),
        [gear.flashlight(), right],
        {
            "Reload": keyed(
                Hands=[key(0), key(0.25, **aside), key(0.55, **away), key(1.1, **away), key(1.45, **aside), key(1.8)]
            ),
            "Scare": keyed(Hands=[key(0), *jolts, key(1.3)]),
            "NoPower": keyed(Hands=[key(0), *shakes, key(1.6)]),
        },
    )


def lantern():
    right = Node("RightArm", arm(FIST, (0, 0.004, 0), -X, (-0.2, 0.1, 1), (0.22, -0.22, -0.26)))
    can = gear.oil_can().at(0, -0.06, 0) + arm(CUPPED, (0.006, 0, -0.008), Y, (-0.5, 0, 1), (0.3, -0.1, -0.22), -1)
    left = Node("LeftArm", can).at(-0.3, -0.72, -0.02)
    pouring = dict(move=(0.07, 0.55, 0), turn=(0, 0, -105))
    raised = dict(move=(-0.08, 0.06, 0))
    lowered = dict(move=(0.1, -0.5, -0.1))
    write_held(
        "lantern",
        (0.27, 0.03, 0.54),
        [gear.lantern(), right, left],
        {
            "Draw": keyed(
                Hands=[key(0, **lowered), key(0.6, (0, 0.01, 0)), key(0.9)],
                Lantern=[key(0, turn=(18, 0, 0)), key(0.6, turn=(-7, 0, 0)), key(0.9)],
            ),
            "Hide": keyed(Hands=[key(0), key(0.6, **lowered)]),
            "Reload": keyed(
                Hands=[key(0), key(0.5, **raised), key(1.9, **raised), key(2.4)],
                LeftArm=[
                    key(0),
                    key(0.5, (0.05, 0.52, 0), (0, 0, -30)),
                    key(0.8, **pouring),
                    key(1.8, **pouring),
                    key(2.4),
                ],
            ),
        },
    )


def candle():
    right = Node("RightArm", arm(FIST, (0, 0, 0), Y, (-0.45, 0, 1), (0.2, -0.14, -0.3)))
    near = dict(move=(-0.13, 0, -0.13), turn=(-8, 0, 5))
    write_held(
        "candle",
        (0.18, -0.19, 0.41),
        [gear.candle(), right],
        {
            "BlowOut": keyed(Hands=[key(0), key(0.45, **near), key(0.8, **near), key(1.3, **LOWERED)]),
        },
    )


def recoil(length, kick, climb):
    return [key(0), key(1 / 30, (0, kick * 0.2, -kick), (-climb, 0, 1)), key(length)]


def magazine_change(length, drop):
    """The tracks of a reload: out at a fifth of the way, home at 0.62, and the slide racked at 0.8."""
    tilted = dict(move=(-0.04, 0.06, 0.02), turn=(-20, -18, -28))
    bumped = dict(move=(-0.04, 0.072, 0.02), turn=(-24, -18, -28))
    return dict(
        Hands=[
            key(0),
            key(0.16 * length, **tilted),
            key(0.6 * length, **tilted),
            key(0.65 * length, **bumped),
            key(0.8 * length, (-0.02, 0.02, -0.01), (-8, -8, 8)),
            key(length),
        ],
        Magazine=[key(0.18 * length), key(0.34 * length, drop), key(0.44 * length, drop), key(0.62 * length)],
        Slide=[key(0.72 * length), key(0.79 * length, -0.035 * Z), key(0.83 * length, -0.035 * Z), key(0.86 * length)],
    )


def pistol():
    below = np.array([-0.03, -0.42, -0.1])
    left = Node(
        "LeftArm", arm(CUPPED, (0, -0.058, -0.012), (-0.7, 0, 0.7), (0.7, 0.1, 0.7), (-0.2, -0.2, -0.25), -1)
    ).at(*below)
    feeding = [key(0.79), key(1.12, -below), key(1.2, -below), key(1.6)]
    write_held(
        "pistol",
        (0.12, -0.14, 0.36),
        [gear.pistol(), Node("RightArm", trigger_arm()), left],
        {
            "Fire": keyed(Hands=recoil(0.27, 0.035, 11), Slide=[key(0), key(1 / 30, -0.035 * Z), key(0.12)]),
            "Reload": keyed(**magazine_change(1.8, below), LeftArm=feeding),
        },
    )


def automatic():
    gun = gear.automatic()
    magazine = next(node for node in gun.walk() if node.name == "Magazine")
    magazine.children.append(Node("LeftArm", arm(FIST, (0, -0.045, 0.17), Y, (0.55, 0, 1), (-0.26, -0.2, -0.12), -1)))
    write_held(
        "automatic",
        (0.13, -0.16, 0.32),
        [gun, Node("RightArm", trigger_arm())],
        {
            "Fire": keyed(Hands=recoil(0.1, 0.018, 2), Slide=[key(0), key(1 / 30, -0.06 * Z), key(0.1)]),
            "Reload": keyed(**magazine_change(2.2, (-0.05, -0.4, -0.1))),
        },
    )


def shotgun():
    def pumped(start):
        return [key(start), key(start + 0.12, -0.075 * Z), key(start + 0.26)]

    gun = gear.shotgun()
    pump = next(node for node in gun.walk() if node.name == "Pump")
    pump.children.append(
        Node("LeftArm", arm(FIST, (0, 0.035, 0.39), (-0.15, 0, 1), (1, 0.45, 0.2), (-0.24, -0.2, 0.1), -1))
    )
    tilted = dict(move=(-0.02, 0.04, 0.02), turn=(-14, -14, -35))
    loading = [
        step
        for time in (0.6, 1.05, 1.5)
        for step in (key(time - 0.22, (-0.03, -0.2, -0.26)), key(time, (0, -0.025, -0.2)))
    ]
    write_held(
        "shotgun",
        (0.13, -0.15, 0.26),
        [gun, Node("RightArm", trigger_arm((0, 1, 0.6)))],
        {
            "Fire": keyed(
                Hands=[*recoil(0.38, 0.07, 8), key(0.52, (0, -0.004, -0.012), (-3, 0, -4)), key(0.9)], Pump=pumped(0.38)
            ),
            "Reload": keyed(
                Hands=[key(0), key(0.35, **tilted), key(1.6, **tilted), key(2.05, turn=(-5, 0, 0)), key(2.5)],
                LeftArm=[key(0), *loading, key(1.85)],
                Pump=pumped(1.93),
            ),
        },
    )


def axe():
    right = Node("RightArm", arm(FIST, (0, 0.06, 0), (0, 1, -0.3), (0.1, 0, 1), (0.04, -0.25, -0.27)))
    write_held(
        "axe",
        (0.25, -0.28, 0.46),
        [gear.axe(), right],
        {
            "Draw": keyed(Hands=[key(0, (0.05, -0.5, -0.1), (50, 0, -20)), key(0.45, turn=(-4, 0, 0)), key(0.6)]),
            "Hide": keyed(Hands=[key(0), key(0.4, (0.05, -0.5, -0.1), (50, 0, -20))]),
            "Attack": keyed(
                Hands=[
                    key(0),
                    key(0.22, (0.04, 0.1, 0), (-28, 10, -12)),
                    key(0.36, (-0.17, 0.1, 0.08), (36, -6, 8)),
                    key(0.5, (-0.32, -0.12, 0), (62, -20, 30)),
                    key(0.95),
                ]
            ),
        },
        turn=(14, -28, 0),
    )


def build():
    for write in (flashlight, lantern, candle, pistol, automatic, shotgun, axe):
        write()
