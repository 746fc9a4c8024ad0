"""Lights and weapons, each around the place where it is gripped and pointing along +z."""

from kit.gltf import Node
from kit.mesh import box, card, join, lathe, rod, slab, tube
from kit.space import Y, circle, rounded

WICK_HEIGHT = 0.19


def flame(height, foot):
    """Two crossed cards standing on `foot`."""
    one = card("particle_flame", height * 0.6, height).at(0, height * 0.45, 0)
    return Node("Flame", (one + one.turned(0, 90)).at(*foot), foot)


def muzzle(at, size):
    star = card("particle_muzzle_flash", size, size).at(0, 0, size * 0.2)
    tongue = card("particle_flame", size * 0.7, size * 1.4).turned(90).at(0, 0, size * 0.6)
    return Node(
        "Muzzle", pivot=at, children=[Node("MuzzleFlash", (star + tongue + tongue.turned(roll=90)).at(*at), at)]
    )


def flashlight():
    ribs = [point for y in range(-60, 50, 10) for point in ((0.018, y / 1000), (0.0192, y / 1000 + 0.005))]
    barrel = lathe(
        "metal",
        [
            (0, -0.09),
            (0.017, -0.09),
            (0.02, -0.086),
            (0.02, -0.07),
            *ribs,
            (0.018, 0.075),
            (0.021, 0.08),
            (0.031, 0.115),
        ],
        18,
    )
    bezel = lathe(
        "plastic_red",
        [(0.03, 0.113), (0.034, 0.115), (0.034, 0.138), (0.032, 0.141), (0.029, 0.141), (0.028, 0.135)],
        18,
    )
    switch = box("plastic_black", (0.014, 0.008, 0.032), (0, 0.02, 0.06), 0.002) + box(
        "plastic_red", (0.009, 0.006, 0.011), (0, 0.025, 0.064), 0.002
    )
    lens = Node("Lens", rod("bulb", (0, 0, 0.13), (0, 0, 0.136), 0.029, 18), (0, 0, 0.14))
    return Node("Flashlight", (barrel + bezel).turned(90) + switch, children=[lens])


def lantern():
    """It hangs from the origin."""
    tank = lathe(
        "enamel_red",
        [
            (0, -0.3),
            (0.062, -0.3),
            (0.064, -0.294),
            (0.058, -0.29),
            (0.058, -0.265),
            (0.05, -0.255),
            (0.026, -0.247),
            (0, -0.247),
        ],
        18,
    )
    hood = lathe(
        "enamel_red",
        [(0, -0.135), (0.036, -0.135), (0.026, -0.12), (0.024, -0.096), (0.04, -0.094), (0.03, -0.083), (0, -0.076)],
        18,
    )
    pipes = tube(
        "enamel_red", rounded([(0.052, -0.265, 0), (0.068, -0.24, 0), (0.066, -0.115, 0), (0.02, -0.108, 0)]), 0.0065
    ).paired()
    bail = tube(
        "iron",
        rounded(
            [
                (-0.066, -0.13, 0),
                (-0.076, -0.06, 0),
                (-0.055, 0, 0),
                (0.055, 0, 0),
                (0.076, -0.06, 0),
                (0.066, -0.13, 0),
            ]
        ),
        0.002,
        5,
    )
    guard = tube("iron", circle(0.05), 0.0013, 4).turned(90).turned(roll=24).at(0, -0.19, 0).paired()
    burner = lathe("brass", [(0.028, -0.248), (0.03, -0.235), (0.014, -0.23), (0.008, -0.218), (0, -0.218)]) + rod(
        "brass", (0.03, -0.258, -0.03), (0.033, -0.245, -0.033), 0.009
    )
    globe = lathe("glass", rounded([(0.028, -0.236), (0.05, -0.21), (0.044, -0.165), (0.028, -0.135)]), 18)
    body = tank + hood + pipes + bail + guard + burner + rod("wood_dark", (-0.045, 0, 0), (0.045, 0, 0), 0.012)
    return Node("Lantern", body, children=[Node("Globe", globe, (0, -0.19, 0)), flame(0.05, (0, -0.22, 0))])


def candle():
    holder = lathe(
        "brass",
        [
            (0, -0.075),
            (0.04, -0.075),
            (0.04, -0.069),
            (0.016, -0.058),
            (0.011, -0.04),
            (0.015, 0),
            (0.01, 0.045),
            (0.016, 0.055),
            (0.036, 0.061),
            (0.038, 0.066),
            (0.016, 0.063),
            (0.016, 0.08),
            (0, 0.08),
        ],
        18,
    )
    wax = lathe("wax", [(0.012, 0.078), (0.0115, 0.178), (0.0095, 0.183), (0.006, 0.179), (0, 0.179)]) + rod(
        "ink_dark", (0, 0.178, 0), (0.001, 0.193, 0), 0.0009, 5
    )
    runs = join(
        tube(
            "wax",
            [(0.009, 0.182, 0), (0.011, 0.172, 0), (0.0115, end + 0.005, 0), (0.011, end, 0)],
            [0.001, 0.002, 0.003, 0.0005],
            6,
        ).turned(0, yaw)
        for yaw, end in ((70, 0.14), (125, 0.16), (170, 0.115), (290, 0.15))
    )
    stick = Node("Wax", wax + runs, (0, 0.08, 0), [Node("FlamePosition", pivot=Y * WICK_HEIGHT)])
    return Node("Candle", holder, children=[stick, flame(0.042, Y * WICK_HEIGHT)])


def trigger(y, z):
    guard = tube(
        "iron", rounded([(0, y - 0.028, z - 0.022), (0, y - 0.032, z + 0.026), (0, y + 0.002, z + 0.03)]), 0.003, 6
    )
    return guard + tube(
        "metal", rounded([(0, y, z), (0, y - 0.014, z - 0.003), (0, y - 0.023, z + 0.005)], 1), 0.0028, 6
    )


def sights(height, rear, front, depth):
    """The line of sight runs at `height`."""
    y = height - depth / 2
    return box("iron", (0.006, depth, 0.006), (0.0058, y, rear), 0.001).paired() + box(
        "metal", (0.003, depth, 0.008), (0, y, front), 0.001
    )


def pistol_grip(material):
    outline = [
        (-0.022, 0.04),
        (-0.022, 0.018),
        (-0.04, -0.04),
        (-0.038, -0.056),
        (0.006, -0.056),
        (0.012, -0.02),
        (0.026, 0.04),
    ]
    return slab(material, outline, 0.031, 0.007)


def pistol():
    frame = slab("iron", [(-0.046, 0.052), (-0.044, 0.043), (-0.022, 0.035), (0.115, 0.04), (0.12, 0.052)], 0.023)
    hammer = slab("metal", [(-0.038, 0.052), (-0.05, 0.068), (-0.046, 0.073), (-0.034, 0.064)], 0.007, 0.001)
    barrel = rod("metal", (0, 0.066, 0.05), (0, 0.066, 0.152), 0.0075) + rod(
        "ink_dark", (0, 0.066, 0.15), (0, 0.066, 0.1526), 0.005
    )
    slide = box("iron", (0.025, 0.028, 0.185), (0, 0.065, 0.055), 0.006) + box(
        "metal", (0.012, 0.009, 0.03), (0.0075, 0.0745, 0.045), 0.002
    )
    slide += join(
        box("plastic_black", (0.0262, 0.016, 0.0018), (0, 0.064, z / 1000), 0) for z in range(-28, 0, 4)
    ) + sights(0.086, -0.028, 0.138, 0.008)
    magazine = slab("metal", [(-0.015, 0.03), (-0.034, -0.061), (0.003, -0.061), (0.016, 0.03)], 0.02)
    catch = box("metal", (0.004, 0.005, 0.022), (-0.013, 0.048, 0.025), 0.001)
    return Node(
        "Gun",
        frame + hammer + barrel + catch + pistol_grip("wood_dark") + trigger(0.04, 0.046),
        children=[
            Node("Slide", slide, (0, 0.065, 0)),
            Node("Magazine", magazine, (0, -0.02, -0.008)),
            muzzle((0, 0.066, 0.155), 0.12),
            Node("Ejector", pivot=(0.015, 0.075, 0.045)),
        ],
    )


def automatic():
    receiver = (
        rod("iron", (0, 0.075, -0.07), (0, 0.075, 0.22), 0.02, 14)
        + box("iron", (0.03, 0.03, 0.24), (0, 0.05, 0.07))
        + rod("metal", (0, 0.075, -0.078), (0, 0.075, -0.06), 0.0215, 14)
    )
    jacket = rod("iron", (0, 0.075, 0.22), (0, 0.075, 0.36), 0.016, 14) + rod(
        "metal", (0, 0.075, 0.35), (0, 0.075, 0.41), 0.008
    )
    vents = join(
        rod("ink_dark", (-0.0162, 0, z / 100), (0.0162, 0, z / 100), 0.0045, 8).turned(roll=roll).at(0, 0.075, 0)
        for z in range(24, 36, 2)
        for roll in (0, 60, 120)
    )
    stock = tube(
        "iron",
        rounded(
            [
                (0.013, 0.05, -0.05),
                (0.013, 0.045, -0.25),
                (0.013, 0.04, -0.27),
                (0.008, -0.05, -0.27),
                (0, -0.055, -0.27),
            ],
            1,
        ),
        0.0045,
        6,
    ).paired()
    well = box("iron", (0.031, 0.04, 0.048), (0, 0.025, 0.17))
    magazine = box("metal", (0.022, 0.18, 0.035), (0, -0.06, 0.17)) + box(
        "iron", (0.026, 0.007, 0.04), (0, -0.15, 0.17), 0.002
    )
    bolt = rod("metal", (-0.015, 0.08, 0.12), (-0.042, 0.084, 0.12), 0.0055)
    slot = box("ink_dark", (0.003, 0.006, 0.11), (-0.0185, 0.08, 0.07), 0)
    body = (
        receiver
        + jacket
        + vents
        + stock
        + well
        + slot
        + sights(0.11, -0.03, 0.345, 0.021)
        + pistol_grip("plastic_black")
        + trigger(0.036, 0.046)
    )
    return Node(
        "Gun",
        body,
        children=[
            Node("Slide", bolt, (0, 0.08, 0.12)),
            Node("Magazine", magazine, (0, 0, 0.17)),
            muzzle((0, 0.075, 0.41), 0.16),
            Node("Ejector", pivot=(0.022, 0.08, 0.15)),
        ],
    )


def shotgun():
    stock = slab(
        "wood",
        [
            (0.04, 0.062),
            (-0.01, 0.045),
            (-0.05, 0.018),
            (-0.08, 0.024),
            (-0.3, -0.005),
            (-0.305, -0.125),
            (-0.085, -0.04),
            (-0.04, -0.052),
            (-0.015, -0.04),
            (0.008, 0),
            (0.04, 0.02),
        ],
        0.036,
        0.01,
    )
    receiver = slab(
        "iron",
        [(0.035, 0.018), (0.035, 0.062), (0.055, 0.075), (0.085, 0.08), (0.22, 0.08), (0.22, 0.018)],
        0.034,
        0.007,
    )
    barrels = rod("iron", (0, 0.067, 0.2), (0, 0.067, 0.68), 0.0115, 12) + rod(
        "iron", (0, 0.038, 0.2), (0, 0.038, 0.57), 0.011, 12
    )
    details = (
        box("metal", (0.016, 0.045, 0.012), (0, 0.052, 0.55))
        + rod("brass", (0, 0.075, 0.665), (0, 0.086, 0.665), 0.0025, 6)
        + box("metal", (0.003, 0.018, 0.06), (0.0165, 0.06, 0.16), 0)
        + rod("ink_dark", (0, 0.067, 0.67), (0, 0.067, 0.6806), 0.009)
        + join(rod("metal", (-0.0176, 0.032, z), (0.0176, 0.032, z), 0.003) for z in (0.07, 0.125))
    )
    grooves = [
        point
        for y in range(320, 460, 14)
        for point in ((0.0225, y / 1000), (0.0225, y / 1000 + 0.009), (0.02, y / 1000 + 0.0115))
    ]
    pump = lathe("wood", [(0, 0.3), (0.018, 0.3), *grooves, (0.018, 0.475), (0, 0.475)], 12).turned(90).at(0, 0.035, 0)
    return Node(
        "Gun",
        stock + receiver + barrels + details + trigger(0.02, 0.055),
        children=[
            Node("Pump", pump, (0, 0.035, 0.38)),
            muzzle((0, 0.067, 0.68), 0.24),
            Node("Ejector", pivot=(0.02, 0.06, 0.16)),
        ],
    )


def axe():
    haft = tube(
        "wood",
        rounded([(0, -0.13, -0.016), (0, -0.06, 0.004), (0, 0.12, -0.004), (0, 0.3, 0.01), (0, 0.46, 0)]),
        0.017,
        10,
    ).scaled(0.8)
    knob = box("wood", (0.032, 0.024, 0.044), (0, -0.13, -0.016), 0.01) + box(
        "wood", (0.026, 0.012, 0.033), (0, 0.458, 0)
    )
    head = slab("enamel_red", [(-0.04, 0.385), (-0.04, 0.45), (0.03, 0.452), (0.03, 0.378)], 0.034, 0.005)
    cheek = slab(
        "enamel_red",
        [(0.02, 0.38), (0.02, 0.451), (0.06, 0.453), (0.105, 0.463), (0.11, 0.405), (0.098, 0.345), (0.06, 0.372)],
        0.02,
        0.008,
    )
    edge = slab(
        "metal",
        [(0.08, 0.364), (0.085, 0.456), (0.128, 0.47), (0.137, 0.43), (0.137, 0.39), (0.129, 0.355), (0.116, 0.33)],
        0.007,
        0.0033,
    )
    return Node("Axe", haft + knob + head + cheek + edge)


def cartridge():
    """Standing on the origin, as is the shell."""
    return casing() + lathe("rust", [(0.0045, 0.019), (0.004, 0.025), (0.002, 0.029), (0, 0.03)], 8)


def casing():
    return lathe("brass", [(0, 0), (0.005, 0), (0.004, 0.002), (0.005, 0.003), (0.0048, 0.019), (0, 0.017)], 8)


def shell():
    return rod("brass", (0, 0, 0), (0, 0.014, 0), 0.0108) + rod("plastic_red", (0, 0.012, 0), (0, 0.062, 0), 0.01)


def battery():
    body = rod("plastic_black", (0, 0, 0), (0, 0.04, 0), 0.0165, 14) + rod(
        "plastic_red", (0, 0.038, 0), (0, 0.058, 0), 0.0166, 14
    )
    return (
        body + rod("metal", (0, 0.05, 0), (0, 0.0586, 0), 0.014, 14) + rod("metal", (0, 0.05, 0), (0, 0.062, 0), 0.005)
    )


def oil_can():
    can = lathe(
        "enamel_green",
        [(0, 0), (0.04, 0), (0.04, 0.004), (0.038, 0.006), (0.038, 0.1), (0.04, 0.104), (0.012, 0.128), (0, 0.128)],
        16,
    )
    return (
        can
        + lathe("brass", [(0.013, 0.125), (0.013, 0.137), (0.005, 0.14), (0.002, 0.19), (0, 0.19)], 10)
        + lathe("enamel_cream", [(0.0386, 0.03), (0.0386, 0.08)], 16)
    )
