"""Printed, woven and painted things, and the materials that need no texture."""

import numpy as np

from kit.canvas import CLEAR, SCRIPT, Canvas, polar
from kit.fields import blur, grid, mix, noise, ramp, shade
from kit.files import seeded, to_pixels, write_material, write_texture
from pictures.surfaces import grime

PAPER, INK = (200, 190, 160, 255), (48, 42, 52, 255)
GLOWING = ["_EMISSION"]

PLAIN = {
    "ink_light": dict(color=[0.82, 0.79, 0.7, 1]),
    "ink_dark": dict(color=[0.06, 0.055, 0.05, 1]),
    "wax": dict(color=[0.83, 0.77, 0.62, 1], roughness=0.45),
    "glass": dict(color=[0.55, 0.62, 0.6, 0.18], roughness=0.1, blend="Alpha"),
    "glass_green": dict(color=[0.1, 0.2, 0.11, 1], roughness=0.12),
    "glass_brown": dict(color=[0.36, 0.19, 0.06, 1], roughness=0.15),
    "night_glass": dict(color=[0.05, 0.07, 0.1, 1], roughness=0.15, emission=[0.1, 0.14, 0.21], keywords=GLOWING),
    "bulb": dict(color=[0.72, 0.69, 0.6, 1], roughness=0.25, emission=[1, 0.86, 0.6], keywords=GLOWING),
    "lampshade": dict(
        albedo="textures/fabric.png",
        color=[0.8, 0.68, 0.5, 1],
        tiling=[2.5, 2.5],
        emission=[0.8, 0.55, 0.28],
        emissionMap="textures/lampshade_glow.png",
        keywords=GLOWING,
    ),
    "led_off": dict(color=[0.16, 0.12, 0.1, 1], roughness=0.2),
    "led_red": dict(color=[0.25, 0.05, 0.04, 1], roughness=0.2, emission=[1, 0.1, 0.05], keywords=GLOWING),
    "led_green": dict(color=[0.05, 0.22, 0.08, 1], roughness=0.2, emission=[0.15, 1, 0.25], keywords=GLOWING),
    "screen_off": dict(color=[0.07, 0.085, 0.08, 1], roughness=0.15),
    "screen_on": dict(unlit=True),
    "screen_static": dict(albedo="textures/screen_static.png", unlit=True),
    "screen_blue": dict(color=[0.06, 0.1, 0.55, 1], unlit=True),
}


def note(rng):
    pen = Canvas(256, ground=PAPER)
    for row in range(12):
        x = 10
        while x < (80 if row % 5 != 4 else 45):
            t = np.linspace(0, rng.uniform(4, 12), 60)
            height = np.interp(t, np.arange(13), rng.choice([0.7, 0.9, 2], 13))
            pen.line(np.column_stack([x + t + 0.7 * np.cos(t * 4), 13 + row * 6.6 + height * np.sin(t * 4)]), 0.4, INK)
            x += t[-1] + 2.5
    x, y = grid(256)
    return shade(to_pixels(pen.image())[..., :3], 1 - 0.15 * ramp(np.minimum(abs(x - 0.5), abs(y - 0.5)), 0.012, 0))


def blank_page(_):
    x, y = grid(512)
    return mix(
        np.divide(PAPER[:3], 255), (0.5, 0.4, 0.26), 0.6 * ramp(np.maximum(abs(x - 0.5), abs(y - 0.5)), 0.4, 0.52)
    )


def tape_label(words):
    def paint(_):
        pen = Canvas(128, ground=PAPER).box(0, 8, 100, 18, 0, (150, 50, 40, 255))
        return to_pixels(pen.text(50, 58, words, 25, INK, SCRIPT).image())[..., :3]

    return paint


def rug(rng):
    red, blue, sand = (104, 46, 40, 255), (44, 52, 66, 255), (156, 134, 98, 255)
    pen = Canvas(512, ground=blue)

    def star(x, y, radius, ink):
        pen.polygon([polar(x, y, radius * (0.72 if corner % 2 else 1), corner * 22.5) for corner in range(16)], ink)

    for inset, ink in ((2, sand), (3, red), (4, blue), (13, sand), (14, blue), (15.5, red)):
        pen.box(inset, inset, 100 - inset, 100 - inset, 0, ink)
    for step in np.linspace(8.5, 91.5, 11):
        for x, y in ((step, 8.5), (step, 91.5), (8.5, step), (91.5, step)):
            star(x, y, 3.5, sand)
            star(x, y, 1.9, red)
    for x in np.linspace(20, 80, 11):
        for y in np.linspace(20, 80, 11):
            star(x, y, 1.6, sand if round((x + y) / 6) % 2 else blue)
    for radius, ink in ((25, sand), (23.5, blue), (17, sand), (15.5, red), (9, sand), (5, blue)):
        star(50, 50, radius, ink)
    return mix(
        shade(to_pixels(pen.image())[..., :3], 1 + 0.08 * noise(rng, 512, 150)),
        (0.42, 0.37, 0.3),
        0.5 * ramp(noise(rng, 512, 4), -1, 2.5),
    )


def landscape(rng):
    x, y = grid(256)
    colour = mix((0.2, 0.24, 0.26), (0.72, 0.58, 0.36), y * 1.7 + 0.13 * noise(rng, 256, 2, 8))
    for level, tone in ((0.55, (0.33, 0.34, 0.3)), (0.66, (0.21, 0.23, 0.17)), (0.82, (0.13, 0.13, 0.09))):
        colour = mix(colour, tone, ramp(y - level + 0.025 * noise(rng, 256, 2, falloff=3)[0], 0, 0.01))
    dark = (26, 24, 22, 255)
    pen = (
        Canvas(256)
        .polygon([(54, 72), (54, 54), (60, 45), (72, 45), (78, 54), (78, 72)], dark)
        .box(62, 39, 65, 46, 0, dark)
    )
    house = to_pixels(pen.box(69, 56, 72, 61, 0, (220, 170, 80, 255)).image())
    return shade(mix(colour, house[..., :3], house[..., 3]), 1 + 0.05 * noise(rng, 256, 25, 60))


def portrait(rng):
    """A lady whose face has been scratched out."""
    hair, skin, dress = (40, 28, 20, 255), (178, 148, 116, 255), (26, 28, 32, 255)
    pen = (
        Canvas(256, ground=(72, 64, 44, 255))
        .oval(50, 34, 19, 19, hair)
        .oval(50, 15, 10, 7, hair)
        .oval(50, 98, 40, 36, dress)
    )
    pen.box(43, 46, 57, 66, 3, skin).polygon([(39, 58), (61, 58), (64, 66), (50, 76), (36, 66)], PAPER).oval(
        50, 39, 14, 15, skin
    )
    x, y = grid(256)
    colour = np.dstack([blur(channel, 1.6) for channel in to_pixels(pen.image()).transpose(2, 0, 1)[:3]])
    scratches = to_pixels(Canvas(256).line(rng.normal((50, 38), (8, 4), (26, 2)), 0.8).image())[..., 3]
    return mix(
        shade(colour, (1.25 - 1.3 * np.hypot(x - 0.4, y - 0.35)) * (1 + 0.05 * noise(rng, 256, 50, 25))),
        (0.09, 0.06, 0.05),
        scratches,
    )


def cobweb(rng):
    """Spun from the top left corner."""
    pen, spokes = Canvas(256), np.linspace(90, 180, 8)
    for angle in spokes:
        pen.line([(0, 0), polar(0, 0, 98, angle)], 0.5)
    for radius in range(10, 92, 7):
        for first, second in zip(spokes, spokes[1:]):
            sag = polar(0, 0, radius * rng.uniform(0.9, 0.97), (first + second) / 2)
            pen.line(
                [polar(0, 0, radius, first), sag, polar(0, 0, radius, second)],
                0.4,
                CLEAR if rng.random() < 0.15 else (255,) * 4,
            )
    return pen.box(0, 0, 100, 0.8, 0, CLEAR).box(0, 0, 0.8, 100, 0, CLEAR).tintable()  # Or the edges would wrap round.


PRINTS = {
    "note": note,
    "page": blank_page,
    "rug": rug,
    "painting_landscape": landscape,
    "painting_portrait": portrait,
    "tape_label": tape_label(""),
    "tape_label_hallway": tape_label("14 Oct"),
    "tape_label_cellar": tape_label("2 Nov"),
}


STILLS = {
    "no_input": "NO INPUT",
    "insert_tape": "INSERT TAPE",
    "zero": "00:00",
    "pause": "PAUSE",
    "stop": "STOP",
    "rewind": "<< REWIND",
}


def still(words):
    """What a television shows while no tape plays: words on blue, with scan lines."""
    pixels = to_pixels(Canvas(256, 192, ground=(18, 30, 140, 255)).text(50, 37, words, 11).image())[..., :3]
    pixels[::3] *= 0.8
    return pixels


def build():
    for name, words in STILLS.items():
        write_texture(f"stills/{name}", still(words), palette=True)
    for name, properties in PLAIN.items():
        write_material(name, **properties)
    for name, paint in PRINTS.items():
        rng = seeded(name)
        albedo = write_texture(name, grime(rng, paint(rng), 0.2), palette=True)
        write_material(name, albedo=albedo, roughness=0.9, doubleSided=True)
    write_texture("screen_static", seeded("static").random((120, 80)).repeat(2, axis=1) * 0.7)
    write_texture("lampshade_glow", shade((0.85, 0.62, 0.36), 0.85 + 0.05 * noise(seeded("glow"), 64, 3)))
    write_material(
        "cobweb",
        albedo=write_texture("cobweb", cobweb(seeded("cobweb"))),
        color=[0.8, 0.8, 0.76, 0.6],
        blend="Alpha",
        doubleSided=True,
    )
