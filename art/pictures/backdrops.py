"""The pictures behind the main menu and the loading screens, staged with the game's own models."""

import numpy as np
from PIL import Image

from kit import studio
from kit.fields import blur, grid, mix, noise, ramp
from kit.files import seeded, to_image, to_pixels, write_texture
from kit.mesh import POSITION, Mesh, box, card, join, slab
from kit.studio import camera, light, place

WIDTH, HEIGHT, SAMPLES = 1280, 720, 20
LAMPLIGHT, MOONLIGHT = (1, 0.66, 0.36), (0.55, 0.7, 1)


def wall(material, size, at):
    """A box whose texture stands upright whatever its proportions."""
    corners = box(material, size, at, 0).triangles[material]
    x, y, z = np.moveaxis(corners[..., POSITION], 2, 0)
    level = abs(corners[..., 4]) > 0.5
    return Mesh({material: np.dstack([corners[..., :6], np.where(level, z, x + z), np.where(level, x, -y)])})


def room(walls, floor, ceiling, width, height, depth):
    sides = wall(walls, (0.2, height, 2 * depth), (width / 2 + 0.1, height / 2, 0)).paired() + wall(
        walls, (width, height, 0.2), (0, height / 2, depth + 0.1)
    )
    return (
        sides
        + wall(floor, (width, 0.2, 2 * depth), (0, -0.1, 0))
        + wall(ceiling, (width, 0.2, 2 * depth), (0, height + 0.1, 0))
    )


def night_sky():
    rng = seeded("sky")
    x, y = grid(WIDTH)
    from_moon = np.hypot(x - 0.385, y - 0.11)
    clouds = ramp(noise(rng, WIDTH, 2.5, 11, 2.1), -1, 2)
    sky = mix((0.03, 0.045, 0.07), (0.27, 0.32, 0.38), 0.75 * np.exp(-from_moon * 5) + 0.55 * ramp(y, 0.1, 0.48))
    return mix(mix(sky, (0.85, 0.87, 0.82), ramp(from_moon, 0.024, 0.021)), (0.05, 0.06, 0.085), 0.7 * clouds)[:HEIGHT]


def house():
    """Seen from the gate, with the left third left quiet for the menu."""
    roof = slab("iron", [(-4.5, 6), (4.5, 6), (0, 9.3)], 12.8).at(0, 0, 4)
    gable = slab("stone", [(-2, 0), (2, 0), (2, 6.5), (0, 8.8), (-2, 6.5)], 5).turned(0, 90).at(0, 0, 1.7)
    eaves = box("wood_grey", (3.6, 0.16, 5.5)).turned(roll=-49).at(1.13, 7.62, 1.7).paired()
    porch = (
        slab("wood_grey", [(-1.4, 2.6), (1.4, 2.6), (0, 3.5)], 1.6).turned(0, 90).at(z=-1.5)
        + box("paint", (0.16, 2.6, 0.16), (1.15, 1.3, -2.1)).paired()
    )
    chimneys = (wall("brick", (0.9, 3, 0.9), (4.8, 9.2, 4)) + box("rust", (0.3, 0.6, 0.3), (4.8, 11, 4))).paired()
    ground = wall("grass", (160, 0.2, 100), (0, -0.1, 0)) + wall("gravel", (2.2, 0.2, 30), (0, -0.09, -15))
    lit_room = card("lampshade", 0.9, 1.3).turned(0, 180).at(0, 4.8, -0.816)
    studio.scenery(wall("stone", (12, 6, 8), (0, 3, 4)) + roof + gable + eaves + porch + chimneys + ground + lit_room)
    for x, y, z in [(x, y, 0) for x in (-4.9, -3.1, 3.1, 4.9) for y in (1.8, 4.6)] + [(0, 4.8, -0.8)]:
        place("window", (x, y, z), (0, 180, 0))
    place("door", (0, 0, -0.8))
    for x in (-12.2, -10.2, -8.2, -6.2, -4.2, -2.2, 2.2, 4.2):
        place("fence", (x, 0, -12), (0, 180, 0))
    for index, (x, z) in enumerate(
        ((4.6, -7), (-9.5, 3), (-13, 16), (11, 2), (-19, 22), (-9, 27), (-24, 14), (-16, 34), (17, 9))
    ):
        place("dead_tree", (x, 0, z), (0, index * 77, 0))
    place("zombie", (-2.2, 0, -4.5), (0, 195, 0), "Idle")
    light("SUN", (-1, 0.8, 0.1), 1.1, MOONLIGHT)
    light("POINT", (0, 2.35, -1.7), 70, LAMPLIGHT)
    camera((-5, 1.5, -19.5), (-4.8, 4.1, 0), 42)


def hallway():
    studio.scenery(room("wallpaper", "floorboards", "plaster", 2.6, 2.8, 7))
    for z in range(7):
        place("wainscot", (-1.3, 0, z + 0.5), (0, 90, 0))
        place("wainscot", (1.3, 0, z + 0.5), (0, -90, 0))
    for model, at, yaw in (
        ("door", (0, 0, 6.97), 180),
        ("clock", (-1.1, 0, 4.6), 90),
        ("chest_of_drawers", (1, 0, 3.2), -90),
        ("table_lamp", (1, 0.91, 3.4), 0),
        ("books", (1, 0.91, 2.9), 20),
        ("picture_portrait", (-1.3, 1.7, 3), 90),
        ("picture_landscape", (1.3, 1.85, 3.1), -90),
        ("chair", (0.95, 0, 5), -110),
        ("blood_stain", (-0.2, 0, 4.4), 0),
        ("ceiling_lamp", (0, 2.8, 5.6), 0),
    ):
        place(model, at, (0, yaw, 0))
    light("POINT", (0.72, 1.3, 3.3), 16, LAMPLIGHT)
    light("POINT", (0, 2.12, 5.6), 12, LAMPLIGHT)
    light("SPOT", (0.2, 1.3, 0.2), 60, (0.8, 0.88, 1), (-1, 1.4, 3.6))
    camera((-0.1, 1.5, 0.2), (0, 1.3, 7), 50)


def cellar():
    piers = join(
        wall("stone", (0.4, 2.6, 0.5), (1.6, 1.3, z)).paired() + box("wood_grey", (3.6, 0.22, 0.3), (0, 2.49, z))
        for z in (2.4, 5.4, 8.4)
    )
    studio.scenery(room("brick", "flagstones", "concrete", 3.6, 2.6, 10) + piers)
    for model, at, yaw in (
        ("barrel", (1.3, 0.44, 3.3), 0),
        ("barrel", (1.35, 0.44, 4), 40),
        ("crate", (-1.1, 0.3, 3.1), 15),
        ("bottle", (-1, 0.75, 3), 0),
        ("cellar_shelf", (-1.55, 0, 4.3), 90),
        ("cage_lamp", (0, 2.6, 7), 0),
        ("ladder", (0.7, 0, 9.9), 0),
        ("pipe", (1.8, 0, 4.7), -90),
    ):
        place(model, at, (0, yaw, 0))
    place("zombie", (0.15, 0, 4), (0, 185, 0), "Walk", 0.2)
    light("POINT", (0, 2.25, 7), 55, (0.6, 0.85, 0.75))
    light("SPOT", (0.4, 1.15, 0.2), 130, (1, 0.88, 0.7), (0.2, 1.1, 4), 62)
    camera((0, 1.45, 0.1), (0, 1.25, 7), 46)


def develop(name, picture):
    """Adds a glow around the lights and darkens the corners; the dithered palette passes for film grain."""
    padded = np.pad(np.maximum(picture - 0.55, 0), ((0, WIDTH - HEIGHT), (0, 0), (0, 0)))
    glow = np.dstack([blur(padded[..., channel], 14)[:HEIGHT] for channel in range(3)])
    x, y = np.meshgrid(np.linspace(-1, 1, WIDTH), np.linspace(-1, 1, HEIGHT))
    image = to_image(mix(picture + glow, (0, 0, 0), 0.8 * ramp(np.hypot(x, y), 0.5, 1.45)))
    write_texture(
        f"backdrops/{name}", image.quantize(palette=image.quantize(256, Image.Quantize.MAXCOVERAGE, kmeans=3))
    )


def build():
    for name, stage in (("menu", house), ("loading_house", hallway), ("loading_cellars", cellar)):
        studio.clear((0.03, 0.04, 0.06))
        stage()
        picture = to_pixels(studio.render(WIDTH, HEIGHT, SAMPLES, transparent=True))
        develop(name, mix(night_sky(), picture[..., :3], picture[..., 3]))
