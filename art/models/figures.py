"""The zombies, the player's body, Marit and a corpse: sculpted, painted and bound to one skeleton."""

import numpy as np

from kit.fields import shade
from kit.files import write_material, write_texture
from kit.gltf import Node, write_model
from kit.mesh import NORMAL, POSITION, UV, Mesh, box, card, cushion, join
from kit.sculpt import folded, openness, sculpt, texel_values, unwrap
from kit.space import Z, facing, unit
from models import anatomy, player_clips, zombie_clips
from models.outfits import Doctor, Eleanor, Footman, Lady, Living, Maid, Nurse, Undead, Victim
from models.skeleton import BONES, ELBOW, HEAD_CENTRE, PIVOTS, WRIST, Placement, bone_nodes, weigh

CLAW = ((12, 32, 25), (16, 38, 28), (22, 40, 28), (28, 42, 30))
HAND_FRAME = facing(WRIST - ELBOW, Z)
FACE_MAGNIFICATION = 2.6  # The face gets this much more of the picture than its size would give it.


class Figure:
    def __init__(self, outfit):
        self.outfit = outfit
        body = sculpt(outfit.shape, (-0.5, -0.016, -0.17), (0.5, 1.6, 0.22), 0.007, 3600)
        hand = sculpt(self.hand_shape, WRIST - (0.1, 0.22, 0.08), WRIST + (0.13, 0.08, 0.14), 0.003, 520)
        behind = outfit.room_behind_head
        head = sculpt(
            self.head_shape, HEAD_CENTRE - (0.09, 0.22, behind), HEAD_CENTRE + (0.09, 0.13, 0.13), 0.0025, 1700
        )
        other_hand = [values[:, ::-1] * (-1, 1, 1) for values in hand]
        positions, normals = map(np.concatenate, zip(body, hand, other_hand, head))
        self.on_head = np.arange(len(positions)) >= len(positions) - len(head[0])
        uv = unwrap(positions * np.where(self.on_head, FACE_MAGNIFICATION, 1)[:, None, None])
        self.corners = np.dstack([positions, normals, uv])

    def head_shape(self, points):
        return self.outfit.head(points - HEAD_CENTRE)

    def hand_shape(self, points):
        return anatomy.hand((folded(points) - WRIST) @ HAND_FRAME, CLAW, anatomy.OPEN_THUMB, self.outfit.wasted)

    def shape(self, points):
        return np.min([self.outfit.shape(points), self.head_shape(points), self.hand_shape(points)], axis=0)

    def painted(self, name, outfit, size):
        """Writes the texture and material, and returns the body and the head."""
        texels = texel_values(self.corners[..., UV], self.corners[..., :6], size).reshape(-1, 6)
        used = texels.any(axis=1)
        points, normals = texels[used, POSITION], texels[used, NORMAL]
        picture = np.full((size * size, 3), 0.25)
        picture[used] = shade(outfit.colour(points), 0.4 + 0.65 * openness(self.shape, points, normals, 0.016))
        write_material(name, albedo=write_texture(name, picture.reshape(size, size, 3), palette=True), roughness=0.72)
        return Mesh({name: self.corners[~self.on_head]}), Mesh({name: self.corners[self.on_head]})


def eyes(material, width):
    return cushion(material, (width, width * 0.7, 0.014), HEAD_CENTRE + anatomy.EYE - (0, 0, 0.003), 1).paired()


def teeth():
    def tooth(angle, height, size):
        return (
            box("teeth", (0.0052, size, 0.004), (0, 0, 0.026), 0).turned(0, angle, angle % 13 - 6).at(0, height, 0.058)
        )

    upper = [tooth(angle, -0.0545, 0.008 + angle % 4 * 0.001) for angle in (-47, -33, -20, -7, 6, 33, 46)]
    lower = [tooth(angle, -0.0765, 0.008) for angle in (-40, -14, -1, 12, 25, 39)]
    return join(upper + lower).at(*HEAD_CENTRE)


def posed(mesh, pose):
    """A mesh bent for good into a pose."""
    placement = Placement(pose)

    def bend(corners):
        flat = corners.reshape(-1, 8)
        moved = np.zeros((len(flat), 6))
        for name, weight in zip(BONES, weigh(flat[:, POSITION]).T):
            turn = placement.turns[name].T
            moved += weight[:, None] * np.hstack(
                [(flat[:, POSITION] - PIVOTS[name]) @ turn + placement.places[name], flat[:, NORMAL] @ turn]
            )
        return np.hstack([moved[:, POSITION], unit(moved[:, NORMAL]), flat[:, UV]]).reshape(corners.shape)

    return Mesh({material: bend(corners) for material, corners in mesh.triangles.items()})


def build():
    write_material(
        "zombie_eyes", color=[0.62, 0.6, 0.48, 1], roughness=0.2, emission=[1, 0.72, 0.25], keywords=["_EMISSION"]
    )
    write_material("eyes", color=[0.2, 0.16, 0.13, 1], roughness=0.2)
    write_material("teeth", color=[0.6, 0.54, 0.38, 1], roughness=0.4)

    body, head = Figure(Undead()).painted("zombie", Undead(), 1024)
    write_model(
        "zombie",
        Node("Body", body + head + teeth(), weigh=weigh),
        Node("Eyes", eyes("zombie_eyes", 0.016), weigh=weigh),
        skeleton=bone_nodes(),
        clips=zombie_clips.clips(),
    )

    # The household share the zombie's eyes, clips and bones, so each brings only its body.
    household = ("footman", Footman()), ("maid", Maid()), ("lady", Lady()), ("eleanor", Eleanor()), ("vane", Doctor())
    for name, outfit in household:
        body, head = Figure(outfit).painted(f"zombie_{name}", outfit, 512)
        write_model(f"zombie_{name}", Node("Body", body + head + teeth(), weigh=weigh), skeleton=bone_nodes())

    man = Figure(Living())
    body, head = man.painted("player", Living(), 512)
    write_model(
        "player_body",
        Node("Body", body, weigh=weigh),
        Node("Face", head + eyes("eyes", 0.02), weigh=weigh),
        skeleton=bone_nodes(),
        clips=player_clips.clips(),
    )

    # Marit stands on the player's bones and takes the player's clips.
    body, head = Figure(Nurse()).painted("marit", Nurse(), 512)
    write_model("marit", Node("Body", body + head + eyes("eyes", 0.02), weigh=weigh), skeleton=bone_nodes())

    sprawled = zombie_clips.ON_BACK.but(
        head=(-6, -55, 0), jaw=3, right_hand=(0.52, 0.05, -0.72), left_foot=(-0.3, 0.08, 0.8)
    )
    pool = card("blood_stain", 1.7, 1.7).turned(-90).at(0, 0.004, -0.2)
    write_model("corpse", posed(join(man.painted("corpse", Victim(), 512)), sprawled), Node("Blood", pool))
