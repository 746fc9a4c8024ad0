"""The skeleton that the zombie and the player share, and how a few controls pose it."""

from dataclasses import astuple, dataclass, replace

import numpy as np

from kit.fields import ramp
from kit.gltf import Clip, Node
from kit.sculpt import limb
from kit.space import X, Z, ease, facing, rotation, unit

SIDES = {"Left": -1, "Right": 1}
SHOULDER, ELBOW, WRIST = np.array([(0.175, 1.415, -0.01), (0.31, 1.17, -0.035), (0.425, 0.945, 0.01)])
HIP, KNEE, ANKLE = np.array([(0.09, 0.93, 0), (0.11, 0.51, 0.02), (0.125, 0.09, -0.02)])
HEAD_CENTRE = np.array([0, 1.675, 0.02])

# Name: (parent, pivot, far end, radius of the flesh around it). Parents come first, each followed by its branch.
BONES = {
    "Root": (None, (0, 0, 0), None, None),
    "Hips": ("Root", (0, 0.98, 0), (0, 1.04, 0), 0.125),
    "Spine": ("Hips", (0, 1.1, 0), (0, 1.22, 0), 0.125),
    "Chest": ("Spine", (0, 1.27, 0), (0, 1.38, 0), 0.135),
    "Neck": ("Chest", (0, 1.5, -0.015), (0, 1.57, 0), 0.05),
    "Head": ("Neck", (0, 1.6, 0), (0, 1.7, 0.02), 0.075),
    "Jaw": ("Head", (0, 1.645, 0.02), None, None),
}
for side, sign in SIDES.items():
    flip = np.array([sign, 1, 1])
    BONES[f"{side}UpperArm"] = ("Chest", SHOULDER * flip, ELBOW * flip, 0.052)
    BONES[f"{side}Forearm"] = (f"{side}UpperArm", ELBOW * flip, WRIST * flip, 0.045)
    BONES[f"{side}Hand"] = (f"{side}Forearm", WRIST * flip, (WRIST + 0.6 * (WRIST - ELBOW)) * flip, 0.045)
for side, sign in SIDES.items():
    flip = np.array([sign, 1, 1])
    BONES[f"{side}Thigh"] = ("Hips", (HIP * flip), KNEE * flip, 0.07)
    BONES[f"{side}Shin"] = (f"{side}Thigh", KNEE * flip, ANKLE * flip, 0.06)
    BONES[f"{side}Foot"] = (f"{side}Shin", ANKLE * flip, (0.135 * sign, 0.02, 0.13), 0.06)
PIVOTS = {name: np.array(pivot, dtype=float) for name, (_, pivot, *_) in BONES.items()}


def bone_nodes(name="Root"):
    return Node(name, pivot=PIVOTS[name], children=[bone_nodes(child) for child in BONES if BONES[child][0] == name])


def weigh(points):
    """Each point follows the bones whose flesh is nearest; the head is rigid but for its jaw."""
    distances = np.column_stack(
        [
            limb(points, pivot, end, radius, radius) if radius else np.ones(len(points))
            for _, pivot, end, radius in BONES.values()
        ]
    )
    weights = np.exp((distances.min(axis=1, keepdims=True) - distances) / 0.014)
    weights /= weights.sum(axis=1, keepdims=True)
    _, y, z = (points - HEAD_CENTRE).T
    skull = ramp(y + 0.55 * z, -0.11, -0.075) * (abs(points[:, 0]) < 0.12) * (y > -0.14)
    jaw = skull * ramp(y, -0.058, -0.072) * ramp(z, -0.01, 0.04)
    weights *= 1 - skull[:, None]
    weights[:, list(BONES).index("Head")] += skull - jaw
    weights[:, list(BONES).index("Jaw")] += jaw
    return weights


@dataclass
class Pose:
    """Places are in the root's space. Angles are (pitch, yaw, roll); a positive pitch bows forward."""

    travel: float = 0  # Of the root, along z.
    heading: float = 0
    hips: tuple = (0, 0.97, 0)
    tilt: tuple = (0, 0, 0)
    back: tuple = (0, 0, 0)
    head: tuple = (0, 0, 0)
    jaw: float = 0
    left_hand: tuple = (-0.25, 0.9, 0.04)
    right_hand: tuple = (0.25, 0.9, 0.04)
    wrists: float = 0  # Bent back.
    palms: float = 0  # Turned from facing the body to facing down.
    left_foot: tuple = (-0.12, 0.09, 0)
    right_foot: tuple = (0.12, 0.09, 0)
    left_toe: tuple = (0, -8, 0)
    right_toe: tuple = (0, 8, 0)

    def but(self, **changes):
        return replace(self, **changes)

    def plus(self, **changes):
        return replace(self, **{name: np.add(getattr(self, name), change) for name, change in changes.items()})

    def mirrored(self):
        def place(value):
            return np.multiply(value, (-1, 1, 1))

        def angles(value):
            return np.multiply(value, (1, -1, -1))

        return self.but(
            heading=-self.heading,
            hips=place(self.hips),
            tilt=angles(self.tilt),
            back=angles(self.back),
            head=angles(self.head),
            left_hand=place(self.right_hand),
            right_hand=place(self.left_hand),
            left_foot=place(self.right_foot),
            right_foot=place(self.left_foot),
            left_toe=angles(self.right_toe),
            right_toe=angles(self.left_toe),
        )


class Placement:
    """Where a pose puts each bone, and how it turns it, in the root's space."""

    def __init__(self, pose):
        self.places = {"Root": np.zeros(3), "Hips": np.array(pose.hips)}
        self.turns = {"Root": np.eye(3), "Hips": rotation(*pose.tilt)}
        for name, angles in (("Spine", pose.back), ("Chest", pose.back), ("Neck", pose.head), ("Head", pose.head)):
            self.attach(name, rotation(*np.divide(angles, 2)))
        self.attach("Jaw", rotation(pose.jaw))
        for (side, sign), hand, foot, toe in zip(
            SIDES.items(),
            (pose.left_hand, pose.right_hand),
            (pose.left_foot, pose.right_foot),
            (pose.left_toe, pose.right_toe),
        ):
            self.reach(
                f"{side}UpperArm", f"{side}Forearm", f"{side}Hand", hand, self.turns["Chest"] @ (1, 0.55 * sign, 0), -1
            )
            arm = facing(PIVOTS[f"{side}Hand"] - PIVOTS[f"{side}Forearm"], Z)
            self.turns[f"{side}Forearm"] = (
                self.turns[f"{side}Forearm"] @ arm @ rotation(roll=sign * pose.palms / 2) @ arm.T
            )
            self.attach(
                f"{side}Hand", arm @ rotation(roll=sign * pose.palms / 2) @ rotation(yaw=sign * pose.wrists) @ arm.T
            )
            self.reach(f"{side}Thigh", f"{side}Shin", f"{side}Foot", foot, self.turns["Hips"] @ (1, 0, -0.12 * sign), 1)
            self.attach(f"{side}Foot", self.turns[f"{side}Shin"].T @ rotation(*toe))

    def attach(self, name, turn):
        parent = BONES[name][0]
        self.places[name] = self.places[parent] + self.turns[parent] @ (PIVOTS[name] - PIVOTS[parent])
        self.turns[name] = self.turns[parent] @ turn

    def reach(self, upper, lower, tip, target, hinge, bend):
        """Folds a limb about `hinge` to touch the target: forwards like a knee (bend 1) or back like an elbow (-1)."""
        self.attach(upper, np.eye(3))
        rests = PIVOTS[lower] - PIVOTS[upper], PIVOTS[tip] - PIVOTS[lower]
        first, second = np.linalg.norm(rests, axis=1)
        way = np.subtract(target, self.places[upper])
        hinge = hinge - unit(way) * (hinge @ unit(way))
        span = np.clip(np.linalg.norm(way), 0.08, (first + second) * 0.998)
        along = (first**2 - second**2 + span**2) / (2 * span)
        joint = unit(way) * along + bend * unit(np.cross(way, hinge)) * np.sqrt(max(first**2 - along**2, 0))
        self.turns[upper] = facing(joint, hinge) @ facing(rests[0], X).T
        self.attach(lower, self.turns[upper].T @ facing(unit(way) * span - joint, hinge) @ facing(rests[1], X).T)


def local_pose(pose):
    turns = Placement(pose).turns
    bones = {name: (np.zeros(3), turns[parent].T @ turns[name]) for name, (parent, *_) in BONES.items() if parent}
    return bones | {
        "Root": (Z * pose.travel, rotation(yaw=pose.heading)),
        "Hips": (pose.hips - PIVOTS["Hips"], turns["Hips"]),
    }


def sequence(*keys):
    """A clip through (time, pose) keys."""
    times, poses = zip(*keys)
    controls = [np.reshape(values, (len(keys), -1)) for values in zip(*map(astuple, poses))]
    return Clip(times[-1], lambda time: local_pose(Pose(*[ease(times, values, time).squeeze() for values in controls])))


def cycle(length, pose_at):
    """A loop from a function of its phase, 0 to 1."""
    return Clip(length, lambda time: local_pose(pose_at(time / length)))


def wave(phase):
    return np.sin(2 * np.pi * phase)


def stepping(pose, phase, stride, lifts, planted=0.6):
    """Moves the feet as in a walk that covers `stride` a cycle. The left lands at phase 0 and the right at 0.5."""
    changes = {}
    for side, own_phase, lift in zip(("left", "right"), (phase % 1, (phase + 0.5) % 1), lifts):
        swing = max(own_phase - planted, 0) / (1 - planted)
        heel = ramp(own_phase, planted * 0.65, planted) * ramp(swing, 0.8, 0.1)
        height = lift * np.sin(np.pi * swing) + 0.06 * heel
        changes[f"{side}_foot"] = (0, height, stride * (planted / 2 - own_phase + ramp(swing, 0, 1)))
        changes[f"{side}_toe"] = (28 * heel, 0, 0)
    return pose.plus(**changes)


def turning(pose, degrees, length):
    """Turns on the spot in four steps, head first. The root carries the yaw."""

    def pose_at(phase):
        lead = np.sign(degrees) * np.sin(np.pi * phase**0.6)
        step = wave(2 * phase)
        return pose.plus(
            heading=degrees * ramp(phase, 0.1, 0.95),
            head=(0, 35 * lead, 0),
            back=(0, 18 * lead, 0),
            hips=(0.025 * step, 0, 0),
            left_foot=(0, 0.07 * max(step, 0), 0),
            right_foot=(0, 0.07 * max(-step, 0), 0),
        )

    return cycle(length, pose_at)
