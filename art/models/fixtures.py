"""Things that open, turn, break or are climbed."""

import numpy as np

from kit.files import seeded
from kit.gltf import Node, key, keyed, write_model
from kit.mesh import box, join, lathe, rod, slab, tube
from kit.space import Z, circle, rounded
from models.joinery import (
    at_corners,
    border,
    carcass,
    grille,
    knob,
    panel,
    pull,
    screws,
    standing,
    tray,
    turned_leg,
    wall_box,
)


def opening(node, seconds, **opened):
    return {
        "Open": keyed(**{node: [key(0), key(seconds, **opened)]}),
        "Close": keyed(**{node: [key(0, **opened), key(seconds * 0.8)]}),
    }


def door_frame(material):
    """Lines a hole 1.1 m by 2.15 m in a wall 0.2 m thick."""
    lining = standing(material, (0.05, 2.1, 0.21), 0.525).paired() + standing(material, (1.1, 0.05, 0.21), y=2.1)
    trim = (
        standing(material, (0.1, 2.12, 0.025), 0.565, z=0.11) + standing(material, (0.115, 0.2, 0.036), 0.568, z=0.112)
    ).paired()
    return lining + (trim + standing(material, (1.27, 0.11, 0.034), y=2.12, z=0.112)).paired(Z)


def write_door(name, frame_material, leaf, metal):
    plate = box(metal, (0.045, 0.2, 0.056), (0.42, 0.98, 0)) + box(
        "ink_dark", (0.008, 0.024, 0.058), (0.42, 0.93, 0), 0
    )
    hinges = join(rod("iron", (-0.495, y, 0.024), (-0.495, y + 0.1, 0.024), 0.008, 6) for y in (0.25, 1.75))
    grip = tube(
        metal,
        rounded(
            [(0.42, 1.03, 0.02), (0.42, 1.03, 0.068), (0.39, 1.03, 0.068), (0.31, 1.028, 0.066), (0.3, 1.028, 0.066)], 1
        ),
        [0.009] * 7 + [0.001],
    ).paired(Z)
    rattle = keyed(Handle=[key(0), key(0.1, turn=(0, 0, 22)), key(0.2), key(0.3, turn=(0, 0, 22)), key(0.5)])
    write_model(
        name,
        Node("Frame", door_frame(frame_material)),
        Node("Leaf", leaf + plate + hinges, (-0.49, 0, 0), [Node("Handle", grip, (0.42, 1.03, 0))]),
        clips=opening("Leaf", 1, turn=(0, 95, 0)) | {"Rattle": rattle},
    )


def doors():
    def panelled(material):
        panels = join(
            panel(material, 0.44, height, 0.04, 0.05).at(0.215, y, 0) for y, height in ((0.53, 0.74), (1.52, 0.94))
        ).paired()
        rails = join(
            box(material, (0.88, height, 0.044), (0, y, 0)) for y, height in ((0.1, 0.18), (0.975, 0.19), (2.03, 0.12))
        )
        return panels + rails + standing(material, (0.07, 2.08, 0.046), 0.457, 0.01).paired()

    write_door("door", "wood_dark", panelled("wood"), "brass")
    write_door("door_painted", "paint", panelled("paint"), "brass")
    rivets = join(rod("iron", (0.455, y, -0.028), (0.455, y, 0.028), 0.009, 6) for y in np.linspace(0.1, 2, 8)).paired()
    plates = standing("enamel_green", (0.98, 2.08, 0.036), y=0.01) + border("rust", 0.984, 2.084, 0.07, 0.048).at(
        0, 1.05
    )
    write_door("door_metal", "rust", plates + rivets + grille(0.4, 6, 0.035).at(0, 1.65, 0.018).paired(Z), "metal")


def drawer(name, width, height, depth, y):
    front = box("wood", (width, height, 0.02), (0, y, depth / 2), 0.007)
    knobs = knob().at(width * 0.28, y, depth / 2 + 0.01).paired() if width > 0.5 else knob().at(0, y, depth / 2 + 0.01)
    return Node(
        name, tray("wood_pale", (width - 0.03, height - 0.03, depth - 0.04)).at(0, y, 0.015) + front + knobs, (0, y, 0)
    )


def drawers():
    rails = join(box("wood_dark", (0.96, 0.02, 0.46), (0, y, 0)) for y in (0.365, 0.615))
    feet = at_corners(lathe("wood_dark", [(0.025, 0), (0.042, 0.04), (0.028, 0.08), (0.04, 0.11)], 10), 0.44, 0.18)
    body = (
        carcass("wood_dark", (1, 0.78, 0.48), 0.1)
        + rails
        + feet
        + standing("wood_dark", (1.06, 0.03, 0.53), y=0.88, bevel=0.012)
    )
    write_model(
        "chest_of_drawers",
        body,
        *[drawer(f"Drawer{index + 1}", 0.95, 0.225, 0.48, 0.74 - 0.25 * index) for index in range(3)],
    )
    stand = carcass("wood_dark", (0.46, 0.19, 0.4), 0.44) + standing(
        "wood_dark", (0.5, 0.025, 0.45), y=0.63, bevel=0.01
    )
    stand += at_corners(turned_leg("wood_dark", 0.44, 0.022), 0.205, 0.175) + standing(
        "wood_dark", (0.41, 0.015, 0.35), y=0.15
    )
    write_model(
        "nightstand", stand, drawer("Drawer", 0.415, 0.145, 0.4, 0.535), clips=opening("Drawer", 0.5, move=(0, 0, 0.28))
    )


def lever():
    cheeks = rod("iron", (0.018, 0, 0.05), (0.03, 0, 0.05), 0.055, 14).paired() + box(
        "ink_dark", (0.03, 0.2, 0.002), (0, 0, 0.04), 0
    )
    arm = (
        rod("metal", (0, 0, 0.06), (0, 0, 0.33), 0.011)
        + rod("plastic_red", (0, 0, 0.28), (0, 0, 0.39), 0.02)
        + rod("metal", (-0.038, 0, 0.06), (0.038, 0, 0.06), 0.016)
    )
    arm = arm.at(z=-0.06).turned(-45).at(z=0.06)
    write_model(
        "lever",
        wall_box("enamel_green", 0.16, 0.32, 0.04) + cheeks,
        Node("Arm", arm, (0, 0, 0.06)),
        clips=opening("Arm", 0.5, turn=(90, 0, 0)),
    )


def flange(y, z=0):
    bolts = rod("iron", (0.068, -0.028, 0), (0.068, 0.028, 0), 0.008, 6).ringed(6)
    return (rod("rust", (0, -0.018, 0), (0, 0.018, 0), 0.085, 14) + bolts).at(0, y, z)


def plumbing():
    """Pipes run 0.1 m out from the wall."""
    body = rod("rust", (0, -0.5, 0.1), (0, 0.5, 0.1), 0.05, 12) + lathe(
        "rust", rounded([(0.05, -0.12), (0.095, 0), (0.05, 0.12)])
    ).at(z=0.1)
    body += (
        flange(-0.14, 0.1)
        + flange(0.14, 0.1)
        + rod("rust", (0, 0, 0.1), (0, 0, 0.23), 0.04)
        + rod("brass", (0, 0, 0.2), (0, 0, 0.325), 0.012, 6)
    )
    wheel = (
        tube("enamel_red", circle(0.16, steps=24), 0.014)
        + rod("enamel_red", (0, 0, -0.015), (0, 0.16, 0), 0.01, 6).ringed(5, Z)
        + rod("enamel_red", (0, 0, -0.03), (0, 0, 0.01), 0.03)
    )
    write_model("valve", body, Node("Wheel", wheel.at(z=0.3), (0, 0, 0.3)))
    bracket = box("iron", (0.03, 0.03, 0.1), (0, 1, 0.05)) + rod("iron", (0, 0.98, 0.1), (0, 1.02, 0.1), 0.056, 12)
    write_model(
        "pipe", rod("rust", (0, 0, 0.1), (0, 2, 0.1), 0.05, 12) + flange(0.018, 0.1) + flange(1.982, 0.1) + bracket
    )
    bend = tube("rust", circle(0.25, 180, 90, 6) + (0.25, 0, 0.1), 0.05, 12)
    write_model("pipe_bend", bend + flange(0.018, 0.1) + flange(0).turned(roll=90).at(0.232, 0.25, 0.1))


def ladder():
    rails = standing("wood_grey", (0.045, 3, 0.08), 0.25).paired()
    write_model(
        "ladder", rails + join(rod("wood_pale", (-0.28, y, 0), (0.28, y, 0), 0.018, 8) for y in np.arange(0.15, 3, 0.3))
    )


def crate():
    boards = join(box("wood_pale", (0.57, 0.138, 0.014), (0, y, 0.273), 0.003) for y in (-0.213, -0.071, 0.071, 0.213))
    brace = box("wood", (0.68, 0.06, 0.014), (0, 0, 0.287)).turned(roll=45)
    side = boards + border("wood", 0.596, 0.596, 0.06, 0.022).at(z=0.289) + brace + screws(0.268, 0.268, 0.3)
    turns = [(0, 0), (0, 90), (0, 180), (0, 270), (90, 0), (-90, 0)]
    write_model("crate", join(side.turned(*turn) for turn in turns) + box("ink_dark", (0.53, 0.53, 0.53), bevel=0))
    rng, pieces = seeded("crate"), []
    for turn in turns:
        for y in (-0.145, 0.145):
            tips = [(0.28 - rng.uniform(0, 0.16), height) for height in np.linspace(-0.13, 0.13, 7)]
            piece = slab("wood_pale", [(-0.26, -0.13), *tips, (-0.26, 0.13)], 0.016).turned(0, 90) + box(
                "wood", (0.06, 0.26, 0.02), (-0.23, 0, 0.014)
            )
            piece = piece.at(0, y * 0.93, 0.285).turned(*turn)
            pieces.append(Node(f"Piece{len(pieces) + 1}", piece, sum(piece.bounds()) / 2))
    write_model("crate_broken", *pieces)


def loose_props():
    outline = [(-0.66, -0.07), (0.63, -0.07), (0.67, -0.03), (0.64, 0), (0.68, 0.07), (-0.64, 0.07), (-0.67, 0.02)]
    write_model("plank", slab("wood_grey", outline, 0.025).turned(0, 90) + screws(0.58, 0.03, 0.013, 0.007))

    def girth(y):
        return 0.31 - 0.33 * y * y

    staves = lathe(
        "wood",
        [
            (0, -0.42),
            (0.225, -0.42),
            (0.225, -0.44),
            *[(girth(y), y) for y in np.linspace(-0.44, 0.44, 9)],
            (0.225, 0.44),
            (0.225, 0.41),
            (0, 0.41),
        ],
        18,
    )
    seams = tube("ink_dark", [(girth(y) - 0.001, y, 0) for y in np.linspace(-0.43, 0.43, 9)], 0.0025, 3).ringed(18)
    hoops = join(
        lathe(
            "rust",
            [
                (girth(y + step) + out, y + step)
                for step, out in ((-0.025, 0), (-0.025, 0.006), (0.025, 0.006), (0.025, 0))
            ],
            18,
        )
        for y in (-0.38, -0.16, 0.16, 0.38)
    )
    write_model("barrel", staves + seams + hoops)
    glass = lathe(
        "glass_green",
        [
            (0, 0),
            (0.034, 0),
            (0.038, 0.006),
            (0.038, 0.17),
            (0.032, 0.195),
            (0.016, 0.225),
            (0.013, 0.285),
            (0.016, 0.287),
            (0.016, 0.3),
            (0, 0.3),
        ],
    )
    write_model("bottle", (glass + lathe("plastic_cream", [(0.0386, 0.05), (0.0386, 0.13)])).centred())


def chest():
    bands = box("iron", (0.05, 0.4, 0.006), (0.3, 0.21, 0.251), 0.002).paired().paired(Z)
    body = (
        tray("wood", (0.9, 0.42, 0.5), 0.025).at(0, 0.21)
        + bands
        + pull("iron", 0.14).turned(0, 90).at(0.45, 0.28).paired()
    )
    body += border("wood_dark", 0.92, 0.52, 0.03, 0.06).turned(90).at(0, 0.03)
    arch = circle(1, 0, 180, 10)[:, :2]
    lid = (
        slab("wood", arch * (0.255, 0.14), 0.91, 0.006)
        + slab("iron", arch * (0.26, 0.146) - (0, 0.002), 0.05).at(0.3).paired()
    )
    lid += box("brass", (0.06, 0.1, 0.012), (0, -0.015, 0.258))
    write_model(
        "chest", body, Node("Lid", lid.at(0, 0.42), (0, 0.42, -0.25)), clips=opening("Lid", 0.7, turn=(-100, 0, 0))
    )


def locker():
    body = (
        carcass("enamel_green", (0.5, 1.8, 0.48), 0.06)
        + standing("iron", (0.47, 0.06, 0.44))
        + join(box("enamel_green", (0.46, 0.012, 0.42), (0, y, 0)) for y in (0.9, 1.45))
    )
    vents = join(grille(0.24, 5, 0.028).at(0, y, 0.25) for y in (0.3, 1.62))
    door = (
        standing("enamel_green", (0.46, 1.76, 0.018), 0, 0.08, 0.241)
        + vents
        + pull("metal", 0.12).turned(roll=90).at(-0.17, 1, 0.25)
        + box("brass", (0.08, 0.04, 0.004), (0, 1.45, 0.251))
    )
    write_model("locker", body, Node("Door", door, (0.23, 0, 0.245)), clips=opening("Door", 0.6, turn=(0, 105, 0)))


def build():
    for write in (doors, drawers, lever, plumbing, ladder, crate, loose_props, chest, locker):
        write()
