"""Particle sprites, the marks that weapons leave, and the blood at the edge of the screen."""

import numpy as np

from kit.fields import cells, grid, mix, noise, ramp, shade, with_alpha
from kit.files import seeded, write_material, write_texture

WHITE = (1, 1, 1)
BLOOD, CLOT = (0.42, 0.03, 0.02), (0.17, 0.01, 0.01)
SIZE = 128
X, Y = (2 * axis - 1 for axis in grid(SIZE))
RADIUS = np.hypot(X, Y)
INSIDE = ramp(RADIUS, 0.98, 0.8)


def rays(rng, count):
    """Noise that changes with the direction from the centre only."""
    around = np.linspace(-np.pi, np.pi, count, endpoint=False)
    return np.interp(np.arctan2(Y, X), around, rng.random(count), period=2 * np.pi)


def dot(_):
    return with_alpha(WHITE, ramp(RADIUS, 1, 0) ** 2)


def smoke(rng):
    return with_alpha(
        WHITE, ramp(RADIUS + 0.12 * noise(rng, SIZE, 3), 0.9, 0) * INSIDE * (0.7 + 0.12 * noise(rng, SIZE, 5))
    )


def spark(_):
    glow = ramp(np.hypot(X * 5, Y), 1, 0)
    return with_alpha(mix((1, 0.5, 0.1), (1, 1, 0.85), glow), glow)


def flame(_):
    width = 0.62 * np.sqrt(np.clip(0.92 - Y, 0, 2)) * np.clip((Y + 1) / 1.5, 1e-3, 2) ** 0.9
    body = ramp(abs(X) / (width + 1e-3), 1.15, 0.2)
    colour = mix(mix((1, 0.42, 0.06), (1, 0.95, 0.72), body**2), (0.2, 0.25, 0.8), ramp(Y, 0.55, 0.9))
    return with_alpha(colour, body * ramp(Y, 0.95, 0.55))


def muzzle_flash(rng):
    glow = ramp(RADIUS / (0.4 + 0.6 * rays(rng, 22) ** 2) + 0.06 * noise(rng, SIZE, 8), 1, 0) * INSIDE
    return with_alpha(mix((1, 0.45, 0.1), (1, 0.97, 0.8), glow**2), glow)


def foam(rng):
    _, border, _ = cells(rng, *grid(SIZE), 14)
    band = ramp(abs(RADIUS - 0.6 + 0.06 * noise(rng, SIZE, 4)), 0.3, 0)
    return with_alpha(WHITE, band * INSIDE * (0.25 + 0.75 * ramp(border, 0.25, 0)))


def blood(rng):
    splash = 0.55 * noise(rng, SIZE, 9, falloff=3) + 2.2 - 4.6 * RADIUS + 0.9 * rays(rng, 30)
    return with_alpha(mix(BLOOD, CLOT, ramp(splash, 0, 2.5)), ramp(splash, 0, 0.25) * INSIDE)


def mark(rng, rim, stretch):
    """A dark hole in a ragged rim; `stretch` draws it out into a cut."""
    distance = np.hypot(X * stretch[0], Y * stretch[1])
    rough = noise(rng, SIZE, 14)
    torn = ramp(distance + 0.04 * rough - 0.35 * rays(rng, 34), 0.5, 0.3)
    colour = mix(shade(rim, 0.85 + 0.12 * rough), (0.03, 0.025, 0.02), ramp(distance + 0.02 * rough, 0.34, 0.18))
    colour = mix((0.08, 0.07, 0.06), colour, torn)
    return with_alpha(colour, np.maximum(torn, 0.45 * ramp(distance, 1, 0.4)) * INSIDE)


def screen_blood(rng, size=512):
    x, y = (2 * axis - 1 for axis in grid(size))
    depth = 6 * ((x**4 + y**4) ** 0.25 - 0.82) + 0.55 * noise(rng, size, 5, 3, 2.2)
    drops = ramp(noise(rng, size, 26, falloff=5) + 0.6 * depth.clip(-5, 0), 1.5, 1.7)
    alpha = np.maximum(0.3 * ramp(depth, -2, 0) + 0.65 * ramp(depth, -0.1, 0.7), 0.75 * drops)
    return with_alpha(mix(BLOOD, CLOT, ramp(depth, 0, 2)), alpha)


PARTICLES = {
    dot: "Additive",
    smoke: "Alpha",
    spark: "Additive",
    flame: "Additive",
    muzzle_flash: "Additive",
    foam: "Alpha",
    blood: "Alpha",
}
RIMS = {
    "wood": (0.66, 0.53, 0.36),
    "stone": (0.62, 0.6, 0.56),
    "metal": (0.68, 0.69, 0.7),
    "earth": (0.19, 0.15, 0.11),
    "flesh": BLOOD,
}


def build():
    for painter, blend in PARTICLES.items():
        name = painter.__name__
        albedo = write_texture(f"particles/{name}", painter(seeded(name)))
        write_material(f"particle_{name}", albedo=albedo, blend=blend, unlit=True, doubleSided=True)
    for surface, rim in RIMS.items():
        for weapon, stretch in (("bullet", (1, 1)), ("melee", (4, 0.75))):
            name = f"{weapon}_{surface}"
            albedo = write_texture(f"marks/{name}", mark(seeded(name), rim, stretch))
            write_material(f"mark_{name}", albedo=albedo, blend="Alpha", roughness=0.9)
    write_material("blood_stain", albedo="textures/particles/blood.png", blend="Alpha", roughness=0.25)
    write_texture("ui/screen_blood", screen_blood(seeded("screen_blood")))
