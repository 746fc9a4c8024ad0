"""Things to pick up. Each lies as it would on a table, with its pivot in the middle of its bounds."""

import numpy as np

from kit.gltf import Node, key, keyed, write_model
from kit.mesh import Mesh, box, card, cushion, join, lathe, lettering, projected, rod, sheet, slab, tube
from kit.sculpt import ball, blend, carve, chain, folded, limb, sculpt
from kit.space import circle, rounded
from models import gear

EFFECTS = ("Flame", "MuzzleFlash")


def face_up(mesh, height):
    """Lays something that faces +z on its back, to be read from +z."""
    return mesh.turned(-90).at(0, height, 0)


def unlit(node):
    return join(part.mesh for part in node.walk() if part.name not in EFFECTS)


def on_its_side(node):
    return unlit(node).turned(roll=90).turned(0, 90)


def first_aid_kit():
    tin = box("enamel_green", (0.24, 0.05, 0.16), (0, 0.025, 0), 0.012) + box(
        "enamel_green", (0.246, 0.026, 0.166), (0, 0.06, 0), 0.01
    )
    cross = box("enamel_cream", (0.09, 0.002, 0.028), (0, 0.073, 0), 0) + box(
        "enamel_cream", (0.028, 0.0024, 0.09), (0, 0.073, 0), 0
    )
    handle = tube(
        "iron", rounded([(-0.04, 0.03, 0.078), (-0.04, 0.025, 0.105), (0.04, 0.025, 0.105), (0.04, 0.03, 0.078)]), 0.004
    )
    return tin + cross + handle + box("metal", (0.018, 0.03, 0.006), (0.08, 0.045, 0.084), 0.002).paired()


def bandage():
    layers = [(radius / 1000, 0.033 + 0.0015 * (radius % 2)) for radius in range(27, 5, -3)]
    roll = lathe("fabric", [(0.006, 0), (0.028, 0), (0.028, 0.031), *layers, (0.006, 0)], 16)
    return (roll + roll.scaled(y=-1)).turned(roll=90) + box("fabric", (0.062, 0.002, 0.08), (0, -0.027, 0.04))


def pills():
    bottle = lathe("glass_brown", [(0, 0), (0.02, 0), (0.022, 0.003), (0.022, 0.055), (0.016, 0.064), (0.016, 0.07)])
    label = lathe("plastic_cream", [(0.0224, 0.012), (0.0224, 0.046)]) + box(
        "plastic_red", (0.014, 0.004, 0.002), (0, 0.029, 0.022), 0
    )
    return (
        bottle
        + label
        + box("plastic_red", (0.004, 0.014, 0.0022), (0, 0.029, 0.022), 0)
        + rod("plastic_cream", (0, 0.066, 0), (0, 0.08, 0), 0.019, 14)
    )


def ammunition(material, words, size, rounds):
    width, height, depth = size
    label = box("plastic_cream", (width * 0.84, height * 0.6, depth + 0.001), (0, height / 2, 0), 0)
    return (
        box(material, size, (0, height / 2, 0), 0.002)
        + label
        + lettering("ink_dark", words, height * 0.32).at(0, height / 2, depth / 2 + 0.001)
        + rounds
    )


def cartridges(columns, y):
    return join(
        gear.cartridge().at((column - (columns - 1) / 2) * 0.013, y, z)
        for column in range(columns)
        for z in (-0.014, 0, 0.014)
    )


def door_key(material, loops):
    bow = join(
        tube(material, circle(0.016 - 0.002 * loops, steps=12), 0.003, 6)
        .at(0.009 * (loops > 1), 0, 0)
        .turned(roll=360 * loop / loops)
        for loop in range(loops)
    )
    shank = rod(material, (-0.012, 0, 0), (-0.09, 0, 0), 0.0035) + rod(material, (-0.022, 0, 0), (-0.027, 0, 0), 0.0055)
    bit = join(
        box(material, (0.0055, depth, 0.003), (x, -depth / 2, 0), 0.0007)
        for x, depth in ((-0.073, 0.018), (-0.078, 0.011), (-0.083, 0.02))
    )
    return face_up(bow + shank + bit, 0)


def keycard():
    printing = (
        box("plastic_red", (0.085, 0.013, 0.0022), (0, 0.016, 0), 0)
        + box("brass", (0.014, 0.016, 0.0022), (0.028, -0.009, 0), 0)
        + lettering("ink_dark", "STAFF", 0.009).at(-0.01, -0.009, 0.0012)
        + box("plastic_black", (0.085, 0.01, 0.001), (0, -0.012, -0.0008), 0)
    )
    return face_up(box("plastic_cream", (0.086, 0.054, 0.0016)) + printing, 0)


def tape():
    windows = (
        rod("screen_off", (0.06, 0, 0), (0.06, 0.0128, 0), 0.026, 16)
        + rod("plastic_cream", (0.06, 0, 0), (0.06, 0.0132, 0), 0.013, 12)
    ).paired()
    shell = box("plastic_black", (0.187, 0.025, 0.103), bevel=0.002) + box(
        "iron", (0.188, 0.026, 0.016), (0, 0, -0.045), 0.002
    )
    return Node("Tape", shell + windows, children=[Node("Label", face_up(card("tape_label", 0.066, 0.06), 0.0132))])


# Small things that the player must find are drawn larger than life, or they vanish into a table in a dim room.
SHOWN_ON_A_TABLE = 1.5


def fuse():
    caps = (
        rod("brass", (0.025, 0, 0), (0.042, 0, 0), 0.0145, 14)
        + box("brass", (0.022, 0.003, 0.015), (0.05, 0, 0), 0.001)
    ).paired()
    cartridge = (
        rod("enamel_cream", (-0.03, 0, 0), (0.03, 0, 0), 0.013, 14)
        + caps
        + rod("plastic_red", (-0.005, 0, 0), (0.005, 0, 0), 0.0134, 14)
    )
    return cartridge.scaled(*[SHOWN_ON_A_TABLE] * 3)


def crowbar():
    bar = tube(
        "enamel_red",
        rounded([(-0.28, 0, 0.012), (-0.22, 0, 0), (0.2, 0, 0), (0.29, 0, 0), (0.3, 0, 0.07), (0.25, 0, 0.1)]),
        0.01,
        6,
    )
    blade = slab("metal", [(-0.005, -0.009), (-0.005, 0.009), (0.045, 0.001), (0.045, -0.001)], 0.022).turned(roll=90)
    return bar + blade.turned(0, -76).at(-0.276, 0, 0.011) + blade.turned(0, -58).at(0.254, 0, 0.098)


def medallion_half(side):
    """The two halves meet along the same jagged break."""
    rim = circle(0.045, -90 * side, 90 * side if side > 0 else 270, 12)[:, :2]
    crack = [(0.006, 0.026), (-0.006, 0.01), (0.005, -0.008), (-0.005, -0.027)]
    plate = slab("brass", [*rim, *crack[::side]], 0.006, 0.001).turned(0, -90)
    rays = join(
        box("iron", (0.003, 0.016, 0.008), (0, 0.026, 0), 0.001).turned(roll=side * angle)
        for angle in range(30, 180, 30)
    )
    medallion = face_up(plate + rays + tube("brass", circle(0.042, 90, 90 + 180 * side, 12), 0.0045, 6), 0)
    return medallion.scaled(*[SHOWN_ON_A_TABLE] * 3)


def sack():
    outline = [(0, 0), (0.07, 0), (0.105, 0.025), (0.115, 0.07), (0.095, 0.125), (0.05, 0.165), (0.024, 0.185)]
    gathered = [(0.026, 0.2), (0.052, 0.24), (0.044, 0.24), (0, 0.205)]
    cord = rod("leather", (0, 0.178, 0), (0, 0.196, 0), 0.031, 12)
    ends = tube("leather", [(0.006, 0.187, 0.03), (0.02, 0.172, 0.055), (0.03, 0.13, 0.093)], 0.004, 6).paired()
    return lathe("fabric", outline + gathered) + cord + ends


def backpack():
    bag = cushion("fabric_green", (0.3, 0.4, 0.18), (0, 0.2, 0), 0.5) + cushion(
        "fabric_green", (0.29, 0.13, 0.2), (0, 0.36, 0.008), 0.5
    )
    pockets = (
        cushion("fabric_green", (0.2, 0.16, 0.08), (0, 0.12, 0.095))
        + cushion("fabric_green", (0.07, 0.17, 0.11), (0.16, 0.14, 0)).paired()
    )
    straps = box("leather", (0.022, 0.17, 0.012), (0.065, 0.3, 0.103)) + box(
        "brass", (0.032, 0.024, 0.008), (0.065, 0.26, 0.11), 0.002
    )
    harness = tube(
        "leather",
        rounded([(0.06, 0.37, -0.07), (0.08, 0.35, -0.16), (0.11, 0.12, -0.14), (0.1, 0.05, -0.06)]),
        0.011,
        6,
    )
    return (
        bag
        + pockets
        + (straps + harness).paired()
        + tube("leather", circle(0.04, 0, 180, 8), 0.006, 6).at(0, 0.415, -0.03)
    )


def note():
    rows = [[(x * 0.08, y * 0.11, 0.002 * abs(x) + 0.003 * abs(y)) for x in (1, 0, -1)] for y in (1, 0, -1)]
    return face_up(sheet("note", rows), 0)


def small_box():
    walls = box("wood_dark", (0.01, 0.06, 0.12), (0.085, 0.03, 0)).paired() + join(
        box("wood_dark", (0.17, 0.06, 0.01), (0, 0.03, z)) for z in (-0.055, 0.055)
    )
    base = box("wood_dark", (0.19, 0.01, 0.13), (0, 0.003, 0)) + box("fabric_red", (0.162, 0.01, 0.102), (0, 0.012, 0))
    lid = box("wood_dark", (0.186, 0.022, 0.126), (0, 0.071, 0), 0.007) + box(
        "brass", (0.02, 0.026, 0.004), (0, 0.06, 0.064), 0.002
    )
    inlay = tube("brass", circle(0.03), 0.002, 4).turned(90).scaled(1.7).at(0, 0.082, 0)
    return Node("Box", walls + base, children=[Node("Lid", lid + inlay, (0, 0.06, -0.06))])


def mourner(points):
    """A hooded figure at prayer."""
    p = folded(points)
    robe = limb(p * (1, 1, 1.2), (0, 0, 0), (0, 0.16, 0), 0.044, 0.026) + 0.002 * np.sin(
        np.arctan2(p[..., 0], p[..., 2]) * 11
    )
    hood = carve(
        0.004, ball(p, (0, 0.205, 0.006), (0.023, 0.029, 0.026)), ball(p, (0, 0.2, 0.03), (0.014, 0.018, 0.018))
    )
    arms = chain(
        p,
        [(0.025, 0.165, 0), (0.033, 0.125, 0.014), (0.004, 0.145, 0.036), (0.001, 0.162, 0.04)],
        [0.012, 0.012, 0.008, 0.004],
    )
    return np.maximum(
        blend(0.006, robe, hood, arms, ball(p, (0, 0.2, 0.011), (0.011, 0.014, 0.011))), 0.015 - p[..., 1]
    )


def statuette():
    figure = projected("brass", *sculpt(mourner, (-0.06, 0, -0.06), (0.06, 0.25, 0.06), 0.002, 1100))
    return figure + lathe("iron", [(0, 0), (0.054, 0), (0.054, 0.01), (0.048, 0.018), (0, 0.018)], 16)


def models():
    shells = join(gear.shell().at(x * 0.023, 0.012, z) for x in (-1.5, -0.5, 0.5, 1.5) for z in (-0.012, 0.012))
    return {
        "flashlight": unlit(gear.flashlight()).turned(0, 90),
        "lantern": unlit(gear.lantern()),
        "candle": unlit(gear.candle()),
        "pistol": on_its_side(gear.pistol()).turned(0, 180),
        "automatic": on_its_side(gear.automatic()).turned(0, 180),
        "shotgun": on_its_side(gear.shotgun()).turned(0, 180),
        "axe": unlit(gear.axe()).turned(roll=90),
        "battery": gear.battery(),
        "oil": gear.oil_can() + lettering("ink_dark", "OIL", 0.013).at(0, 0.055, 0.039),
        "ammo_pistol": ammunition("fabric_blue", "9 mm", (0.08, 0.035, 0.052), cartridges(5, 0.019)),
        "ammo_automatic": ammunition("enamel_green", "AUTO", (0.12, 0.055, 0.06), cartridges(8, 0.039)),
        "ammo_shotgun": ammunition("fabric_red", "12 GA", (0.105, 0.055, 0.056), shells.turned(180).at(0, 0.085, 0)),
        "key_brass": door_key("brass", 3),
        "key_iron": door_key("metal", 1),
        "key_rusty": door_key("rust", 2),
        "medallion_left": medallion_half(-1),
        "medallion_right": medallion_half(1),
        "medallion": medallion_half(-1) + medallion_half(1),
        **{
            make.__name__: make()
            for make in (
                first_aid_kit,
                bandage,
                pills,
                keycard,
                tape,
                fuse,
                crowbar,
                backpack,
                sack,
                note,
                small_box,
                statuette,
            )
        },
    }


def build():
    lid = {
        "Open": keyed(Lid=[key(0), key(0.7, turn=(-105, 0, 0))]),
        "Close": keyed(Lid=[key(0, turn=(-105, 0, 0)), key(0.5)]),
    }
    for name, model in models().items():
        node = Node("Body", model) if isinstance(model, Mesh) else model
        node = node.at(*(-sum(node.merged().bounds()) / 2))
        node.pivot = (0, 0, 0)
        write_model(f"item_{name}", node, clips=lid if name == "small_box" else None)
    write_model("casing", gear.casing().turned(90).centred())
    write_model("shell", gear.shell().turned(90).centred())
