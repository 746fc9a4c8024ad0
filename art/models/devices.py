"""Lamps, switches, locks, riddles and machines. Whatever lights up or shows a picture is a node of its own."""

import numpy as np

from kit.gltf import Node, key, keyed, write_model
from kit.mesh import box, card, cushion, join, lathe, lettering, rod, slab, tube
from kit.space import Z, circle, rounded
from models import items
from models.joinery import at_corners, border, grille, knob, pull, standing, wall_box


def part(name, mesh):
    """A node with its pivot in the middle of its mesh."""
    return Node(name, mesh, sum(mesh.bounds()) / 2)


def led(name, x, y, z, radius=0.005, material="led_red"):
    return part(name, rod(material, (x, y, z - 0.002), (x, y, z + 0.004), radius, 8))


def display(name, width, height, at):
    """Its pivot floats just in front of the glass, where text belongs."""
    return Node(name, box("screen_off", (width, height, 0.004), at, 0.001), np.add(at, 0.003 * Z))


def switching(node, seconds, **thrown):
    return {
        "On": keyed(**{node: [key(0), key(seconds, **thrown)]}),
        "Off": keyed(**{node: [key(0, **thrown), key(seconds)]}),
    }


def shell(material, profile, sides=16):
    """A thin turned wall, seen from both sides."""
    return lathe(material, profile, sides) + lathe(
        material, [(radius - 0.002, y) for radius, y in reversed(profile)], sides
    )


def bulb():
    """Hanging from the origin."""
    return lathe("bulb", rounded([(0, -0.1), (0.03, -0.098), (0.034, -0.055), (0.014, -0.03), (0.013, 0)], 1), 10)


def lamps():
    cord = (
        lathe("iron", [(0.005, -0.04), (0.045, -0.025), (0.05, 0)])
        + rod("plastic_black", (0, -0.4, 0), (0, 0, 0), 0.004, 5)
        + rod("brass", (0, -0.45, 0), (0, -0.38, 0), 0.02)
    )
    write_model(
        "ceiling_lamp",
        cord + shell("enamel_green", [(0.2, -0.5), (0.19, -0.485), (0.06, -0.425), (0.022, -0.41)]),
        part("Bulb", bulb().at(0, -0.45)),
    )
    cage = tube("iron", rounded([(0.05, -0.03, 0), (0.058, -0.15, 0), (0, -0.175, 0)]), 0.0025, 4).ringed(6) + tube(
        "iron", circle(0.054), 0.0025, 4
    ).turned(90).at(0, -0.09)
    write_model("cage_lamp", cage + rod("rust", (0, -0.04, 0), (0, 0, 0), 0.07, 14), part("Bulb", bulb().at(0, -0.04)))
    bracket = rod("brass", (0, 0, 0), (0, 0, 0.015), 0.055, 14) + tube(
        "brass", rounded([(0, 0, 0), (0, 0, 0.06), (0, -0.08, 0.1), (0, -0.06, 0.17), (0, 0.03, 0.16)]), 0.007
    )
    write_model(
        "wall_lamp",
        bracket + rod("brass", (0, 0.02, 0.16), (0, 0.06, 0.16), 0.022),
        part("Bulb", (bulb().scaled(y=-1) + shell("lampshade", [(0.1, 0), (0.055, 0.15)])).at(0, 0.06, 0.16)),
    )
    stem = lathe(
        "brass",
        [
            (0, 0),
            (0.075, 0),
            (0.075, 0.012),
            *rounded([(0.02, 0.025), (0.075, 0.12), (0.015, 0.19), (0.012, 0.29)], 1),
            (0, 0.29),
        ],
    )
    write_model(
        "table_lamp",
        stem,
        part("Bulb", bulb().scaled(y=-1).at(0, 0.29) + shell("lampshade", [(0.17, 0.26), (0.09, 0.47)])),
    )


def switches():
    toggle = rod("brass", (0, 0, 0.014), (0, 0.014, 0.04), 0.0045, 8)
    write_model(
        "wall_switch",
        wall_box("plastic_cream", 0.085, 0.11, 0.014) + rod("plastic_black", (0, 0, 0.01), (0, 0, 0.021), 0.018, 12),
        Node("Toggle", toggle, (0, 0, 0.014)),
        clips=switching("Toggle", 0.1, turn=(56, 0, 0)),
    )
    sign = slab("brass", [(-0.05, 0), (0.05, 0), (0, 0.085)], 0.003, 0).turned(0, 90) + lettering(
        "ink_dark", "!", 0.045
    ).at(0, 0.032, 0.002)
    socket = box("ink_dark", (0.15, 0.06, 0.004), (0.07, -0.12, 0.14), 0) + box(
        "brass", (0.016, 0.03, 0.03), (0.052, -0.12, 0.15)
    ).paired().at(0.07)
    body = (
        wall_box("enamel_green", 0.38, 0.5, 0.14)
        + sign.at(0.07, 0.02, 0.141)
        + socket
        + rod("iron", (0.1, 0.24, 0.04), (0.1, 1.2, 0.04), 0.014).paired()
    )
    body += box("iron", (0.09, 0.2, 0.02), (-0.1, -0.02, 0.145)) + lettering("ink_light", "MAINS", 0.028).at(
        0.05, 0.18, 0.141
    )
    handle = rod("metal", (0.028, 0, 0), (0.028, -0.11, 0.07), 0.007, 6).paired() + rod(
        "plastic_red", (-0.05, -0.11, 0.07), (0.05, -0.11, 0.07), 0.015
    )
    write_model(
        "power_switch",
        body,
        Node("Handle", handle).at(-0.1, -0.02, 0.155),
        led("Indicator", -0.1, 0.18, 0.143, 0.016, "led_green"),
        part("Fuse", items.fuse().at(0.07, -0.12, 0.16)),
        clips=switching("Handle", 0.3, turn=(-115, 0, 0)),
    )


def keypad():
    keys = []
    for index, label in enumerate(("1", "2", "3", "4", "5", "6", "7", "8", "9", "C", "0", "OK")):
        cap = box("plastic_cream" if label.isdigit() else "metal", (0.036, 0.031, 0.012), bevel=0.003) + lettering(
            "ink_dark", label, 0.017 if label != "OK" else 0.013
        ).at(z=0.0064)
        name = {"C": "KeyBack", "OK": "KeyEnter"}.get(label, f"Key{label}")
        keys.append(Node(name, cap).at(0.043 * (1 - index % 3), 0.022 - 0.038 * (index // 3), 0.038))
    write_model(
        "keypad",
        wall_box("iron", 0.17, 0.26, 0.035),
        Node("Keys", children=keys),
        display("Display", 0.12, 0.04, (0, 0.072, 0.035)),
        led("Led", 0, 0.109, 0.035, 0.007, "led_off"),
    )


def keycard_reader():
    jaws = box("plastic_black", (0.022, 0.1, 0.025), (0.014, -0.03, 0.04)).paired()
    write_model(
        "keycard_reader",
        wall_box("metal", 0.13, 0.2, 0.03) + jaws,
        display("Display", 0.1, 0.032, (0, 0.055, 0.03)),
        led("Led", -0.043, -0.01, 0.03),
    )


def padlock():
    def wheel(index):
        digits = join(lettering("ink_light", str(digit), 0.007).at(z=0.0183).turned(-36 * digit) for digit in range(10))
        return Node(f"Wheel{index + 1}", rod("plastic_black", (-0.006, 0, 0), (0.006, 0, 0), 0.018, 20) + digits).at(
            0.0207 - 0.0138 * index, -0.008, 0
        )

    shackle = tube("metal", [(0.022, 0.01, 0), *(circle(0.022, 0, 180, 10) + (0, 0.052, 0)), (-0.022, 0.024, 0)], 0.005)
    write_model(
        "padlock",
        box("brass", (0.074, 0.062, 0.024), bevel=0.006),
        Node("Shackle", shackle, (0.022, 0.03, 0)),
        *map(wheel, range(4)),
        clips={"Unlock": keyed(Shackle=[key(0), key(0.15, (0, 0.013, 0)), key(0.6, (0, 0.013, 0), (0, 70, 0))])},
    )


def riddles():
    """At rest the inlay of the four tiles closes into one sun."""
    tiles = []
    for index, (x, y, angle) in enumerate(((1, 1, 0), (-1, 1, 90), (1, -1, 270), (-1, -1, 180))):
        inlay = tube("brass", circle(0.12, 3, 87, 8), 0.009, 6) + tube("brass", circle(0.06, 6, 84, 6), 0.006, 6)
        inlay += join(
            tube("brass", [(0.14, 0, 0), (reach, 0, 0)], [0.012, 0.001], 6).turned(roll=ray)
            for ray, reach in ((15, 0.22), (45, 0.3), (75, 0.22))
        )
        stone = box("rock", (0.25, 0.25, 0.04), (0.13 * x, 0.13 * y, 0.06), 0.008)
        tiles.append(Node(f"Tile{index + 1}", stone + inlay.turned(roll=angle).at(z=0.08), (0.13 * x, 0.13 * y, 0.06)))
    write_model(
        "riddle_tiles",
        wall_box("iron", 0.66, 0.66, 0.02) + border("wood_dark", 0.76, 0.76, 0.06, 0.04).at(z=0.02),
        *tiles,
    )
    column = lathe(
        "rock", [(0.19, 0.1), (0.19, 0.14), (0.14, 0.19), (0.125, 0.8), (0.15, 0.83), (0.135, 0.86), (0.18, 0.93)], 16
    )
    plinths = standing("rock", (0.44, 0.1, 0.44), bevel=0.012) + standing("rock", (0.4, 0.07, 0.4), y=0.93, bevel=0.012)
    write_model(
        "pedestal",
        column + plinths + tube("brass", circle(0.07), 0.006, 6).turned(90).at(0, 1),
        Node("Socket", pivot=(0, 1, 0)),
    )


def tape_player():
    body = (
        standing("plastic_black", (0.43, 0.1, 0.3), y=0.008)
        + box("metal", (0.426, 0.03, 0.006), (0, 0.027, 0.15), 0.002)
        + at_corners(rod("iron", (0, 0, 0), (0, 0.01, 0), 0.018), 0.18, 0.12)
    )
    slot = part(
        "Slot",
        box("ink_dark", (0.2, 0.034, 0.003), (0.085, 0.075, 0.15), 0)
        + border("metal", 0.21, 0.044, 0.004, 0.005).at(0.085, 0.075, 0.151),
    )
    buttons = [
        Node(
            f"{name}Button", box("iron", (0.05, 0.018, 0.01)) + lettering("ink_light", name.upper(), 0.007).at(z=0.0054)
        ).at(x, 0.027, 0.154)
        for name, x in (("Power", 0.17), ("Eject", 0.05), ("Play", -0.07))
    ]
    out = dict(move=(0, 0, 0.12))
    write_model(
        "tape_player",
        body,
        slot,
        *buttons,
        display("Display", 0.15, 0.042, (-0.12, 0.075, 0.15)),
        led("PowerDiode", 0.13, 0.027, 0.153, 0.004),
        items.tape().at(0.085, 0.075, 0.07),
        clips={
            "Insert": keyed(Tape=[key(0, (0, 0, 0.2)), key(0.45, (0, 0, 0.06)), key(1)]),
            "Eject": keyed(Tape=[key(0), key(0.4), key(1, **out)]),
            "Take": keyed(Tape=[key(0, **out), key(0.3, (0, 0, 0.22))]),
        },
    )


def screen(width, x, y, z):
    height = width * 0.75
    bezel = border("plastic_black", width + 0.05, height + 0.05, 0.027, 0.03).at(x, y, z)
    return bezel, Node("Screen", card("screen_off", width, height, 0.012)).at(x, y, z + 0.002)


def television():
    bezel, picture = screen(0.48, 0.07, 0.25, 0.2)
    cabinet = standing("wood", (0.72, 0.46, 0.36), y=0.02, z=0.02, bevel=0.015) + box(
        "plastic_black", (0.5, 0.34, 0.16), (0.03, 0.23, -0.2), 0.05
    )
    controls = (
        box("iron", (0.125, 0.41, 0.01), (-0.275, 0.25, 0.2))
        + grille(0.095, 9, 0.014).at(-0.275, 0.17, 0.205)
        + join(knob("metal", 0.017).at(-0.275, y, 0.2) for y in (0.4, 0.32))
    )
    aerial = rod("metal", (0, 0.5, -0.05), (0.2, 0.85, -0.08), 0.003, 5).paired() + cushion(
        "plastic_black", (0.1, 0.06, 0.08), (0, 0.485, -0.05), 1
    )
    feet = at_corners(rod("iron", (0, 0, 0), (0, 0.03, 0), 0.022), 0.3, 0.13)
    write_model(
        "television",
        cabinet + bezel + controls + aerial + feet,
        picture,
        led("PowerButton", -0.275, 0.075, 0.206, 0.01),
    )


def surveillance():
    bezel, picture = screen(0.3, 0, 0.2, 0.16)
    case = standing("enamel_cream", (0.38, 0.35, 0.32), bevel=0.015) + lettering("ink_dark", "CHANNEL", 0.011).at(
        0.04, 0.035, 0.161
    )
    write_model(
        "cctv_monitor",
        case + bezel,
        picture,
        led("PowerButton", -0.13, 0.035, 0.162, 0.012, "led_green"),
        part("ChannelButton", knob("plastic_black", 0.013).at(0.125, 0.035, 0.16)),
    )
    mount = wall_box("iron", 0.08, 0.12, 0.012) + tube(
        "iron", rounded([(0, 0, 0), (0, 0, 0.16), (0, 0.08, 0.16)]), 0.012
    )
    head = box("enamel_cream", (0.09, 0.08, 0.22), (0, 0.115, 0.19), 0.01) + box(
        "enamel_cream", (0.1, 0.008, 0.28), (0, 0.158, 0.215)
    )
    head += rod("plastic_black", (0, 0.11, 0.29), (0, 0.11, 0.34), 0.028, 14) + rod(
        "screen_off", (0, 0.11, 0.33), (0, 0.11, 0.342), 0.02, 14
    )
    write_model(
        "cctv_camera",
        mount,
        Node("Head", head, (0, 0.08, 0.16), [Node("Lens", pivot=(0, 0.11, 0.36)), led("Led", 0.034, 0.14, 0.3, 0.004)]),
    )


def radio():
    case = standing("wood_dark", (0.38, 0.22, 0.15), bevel=0.018) + box(
        "fabric", (0.18, 0.17, 0.004), (0.075, 0.11, 0.075)
    )
    bars = join(box("brass", (0.18, 0.004, 0.004), (0.075, y, 0.078), 0.001) for y in np.linspace(0.04, 0.18, 6))
    scale = (
        box("plastic_cream", (0.13, 0.06, 0.004), (-0.1, 0.155, 0.075))
        + grille(0.02, 11, 0.01).turned(roll=90).at(-0.1, 0.16, 0.077)
        + box("plastic_red", (0.003, 0.05, 0.003), (-0.083, 0.155, 0.079), 0)
    )
    fittings = (
        pull("leather", 0.2, 0.04).turned(-90).at(0, 0.22)
        + rod("metal", (-0.15, 0.21, -0.05), (-0.02, 0.55, -0.06), 0.0025, 5)
        + knob("plastic_cream").at(-0.135, 0.06, 0.075)
    )
    write_model(
        "radio",
        case + bars + scale + fittings,
        part("Knob", knob("plastic_cream").at(-0.065, 0.06, 0.075)),
        led("Led", -0.1, 0.102, 0.076),
        clips=switching("Knob", 0.2, turn=(0, 0, 60)),
    )


def typewriter():
    body = slab(
        "plastic_black",
        [(-0.15, 0), (0.17, 0), (0.17, 0.022), (0.04, 0.06), (0.03, 0.115), (-0.02, 0.13), (-0.15, 0.12)],
        0.31,
        0.012,
    )
    keys = join(
        rod("plastic_cream", (0, 0, 0), (0, 0.012, 0), 0.0085, 6).at(
            (column - 4.75 + row % 2 / 2) * 0.025, 0.033 + 0.01 * row, 0.135 - 0.026 * row
        )
        for row in range(4)
        for column in range(10)
    )
    carriage = (
        rod("iron", (-0.18, 0.145, -0.09), (0.18, 0.145, -0.09), 0.022, 12)
        + knob("plastic_black").turned(0, 90).at(0.18, 0.145, -0.09).paired()
    )
    carriage += tube("metal", rounded([(0.17, 0.16, -0.09), (0.18, 0.18, -0.03), (0.2, 0.17, 0.04)]), 0.004, 5) + rod(
        "metal", (-0.16, 0.165, -0.066), (0.16, 0.165, -0.066), 0.003, 5
    )
    trim = (
        box("metal", (0.16, 0.008, 0.012), (0, 0.03, 0.158))
        + rod("metal", (0.09, 0.12, -0.02), (0.09, 0.138, -0.02), 0.028, 12).paired()
        + box("brass", (0.1, 0.016, 0.004), (0, 0.09, 0.035))
    )
    write_model("typewriter", body + keys + carriage + trim + card("note", 0.2, 0.2).turned(-18).at(0, 0.24, -0.1))


def build():
    for write in (
        lamps,
        switches,
        keypad,
        keycard_reader,
        padlock,
        riddles,
        tape_player,
        television,
        surveillance,
        radio,
        typewriter,
    ):
        write()
