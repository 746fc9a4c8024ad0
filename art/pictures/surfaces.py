"""Tiling textures and their materials. Each painter returns a colour picture and a height field in metres."""

import numpy as np

from kit.fields import blur, cells, courses, grid, mix, noise, normal_map, ramp, shade
from kit.files import seeded, write_material, write_texture

MOULD = (0.15, 0.16, 0.11)


def grime(rng, colour, strength):
    """Blotches and runs of damp."""
    size = len(colour)
    blotches = ramp(noise(rng, size, 2, falloff=1.9) + 0.25 * noise(rng, size, 14, 1.5, 2.2), -0.6, 3.2)
    return shade(mix(colour, MOULD, blotches * strength), 1 + 0.025 * noise(rng, size, 90))


def cracks(rng, size, across):
    x, y = grid(size)
    _, border, _ = cells(rng, x + 0.012 * noise(rng, size, 7), y + 0.012 * noise(rng, size, 7), across)
    return ramp(border, 0.005 * across, 0) * ramp(noise(rng, size, 2), 0.1, 0.9)


def grain(rng, size, phase=0):
    """Wood figure running across the picture."""
    rings = np.sin(noise(rng, size, 1, 7, 3.5) * 9 + phase)
    return 0.45 * rings + 0.6 * noise(rng, size, 3, 110) + 0.4 * noise(rng, size, 1, 9)


def floorboards(rng, size):
    x, y = grid(size)
    shifts = rng.random(14)
    joint, board = courses(rng, x, y, 1, 14, shifts)
    figure, gap = grain(rng, size, board * 40), ramp(joint, 0.0035, 0.0008)
    along = abs((x + shifts[(y * 14).astype(int)] + 0.5) % 1 - 0.5)
    nails = ramp(np.hypot(along - 0.014, (abs(y * 14 % 1 - 0.5) - 0.25) / 14), 0.0035, 0.0015)
    colour = shade(mix((0.34, 0.24, 0.16), (0.47, 0.36, 0.25), board), 1 + 0.11 * figure)
    colour = mix(colour, (0.5, 0.45, 0.38), 0.35 * ramp(noise(rng, size, 2, 6), 0.2, 2.2))
    colour = mix(grime(rng, colour, 0.35), (0.07, 0.05, 0.04), np.maximum(gap, nails) * 0.9)
    return colour, 0.0003 * figure - 0.003 * gap + 0.001 * board


def wood(rng, size):
    figure = grain(rng, size)
    scuffs = ramp(noise(rng, size, 14, 70), 2.1, 3.2)
    colour = mix(shade((0.66, 0.53, 0.39), 1 + 0.085 * figure), (0.82, 0.74, 0.6), scuffs * 0.5)
    return grime(rng, colour, 0.22), 0.00012 * figure - 0.0003 * scuffs


def paint(rng, size):
    flakes = ramp(noise(rng, size, 6, 16, 1.3), 1.9, 2.1)
    brush = noise(rng, size, 4, 80)
    colour = mix(shade((0.8, 0.79, 0.75), 1 + 0.015 * brush), (0.42, 0.35, 0.28), flakes)
    return grime(rng, colour, 0.25), 0.00005 * brush - 0.0005 * flakes


def plaster(rng, size):
    split, trowel = cracks(rng, size, 3), noise(rng, size, 7, falloff=2)
    fallen = ramp(noise(rng, size, 4), 2.0, 2.15)
    colour = mix(shade((0.69, 0.66, 0.59), 1 + 0.025 * trowel), (0.55, 0.5, 0.43), fallen)
    colour = shade(grime(rng, colour, 0.3), 1 - 0.4 * split)
    return colour, 0.0008 * trowel - 0.001 * split - 0.002 * fallen


def aged_paper(rng, colour):
    size = len(colour)
    x, _ = grid(size)
    damp = noise(rng, size, 3, 1.3, 2)
    tide = ramp(damp, 0.8, 1.0) * (0.1 + 0.14 * ramp(damp, 1.4, 1.0))
    torn = ramp(noise(rng, size, 8, 3, 1.8), 2.3, 2.36)
    rim = np.clip(4 * blur(torn, 1.5) * (1 - torn), 0, 1)
    seam = ramp(abs(x * 3 % 1 - 0.5), 0.494, 0.5)
    colour = shade(mix(colour, (0.33, 0.24, 0.12), tide), 1 - 0.25 * seam)
    colour = mix(mix(colour, (0.5, 0.47, 0.41), torn), (0.68, 0.64, 0.55), rim * 0.7)
    return grime(rng, colour, 0.35), 0.0005 * (noise(rng, size, 12, 5, 2) - 2 * torn - seam)


def wallpaper(rng, size):
    """Green, with flowers in an ogee trellis."""
    x, y = grid(size)
    trellis = ramp(abs(np.cos(x * 12 * np.pi) + np.cos(y * 8 * np.pi)), 0.2, 0.08)
    flowers = 0
    for shift in (0, 0.5):
        u, v = (x * 6 + shift) % 1 - 0.5, ((y * 4 + shift) % 1 - 0.5) * 1.15
        angle, radius = np.arctan2(u, -v), np.hypot(u, v)
        petals = 0.1 + 0.12 * abs(np.cos(angle * 3.5)) + 0.04 * np.cos(angle * 2)
        flowers = flowers + ramp(radius - petals, 0.015, -0.015) * ramp(abs(radius - 0.06), 0.008, 0.025)
    return aged_paper(rng, mix((0.35, 0.4, 0.33), (0.54, 0.54, 0.41), 0.5 * trellis + 0.85 * flowers))


def wallpaper_striped(rng, size):
    x, y = grid(size)
    across = abs(x * 12 % 1 - 0.5)
    stripes = ramp(across, 0.2, 0.18) + 0.7 * ramp(abs(across - 0.27), 0.03, 0.01)
    diamonds = ramp(0.5 - across + 0.35 * abs(y * 16 % 1 - 0.5), 0.1, 0.07)
    return aged_paper(rng, mix((0.6, 0.54, 0.43), (0.45, 0.31, 0.27), 0.8 * stripes + 0.6 * diamonds))


def masonry(rng, size, across, down, shifts, tones, wobble):
    x, y = grid(size)
    joint, block = courses(
        rng, x + wobble * noise(rng, size, 8), y + wobble * noise(rng, size, 8), across, down, shifts
    )
    face, rough = ramp(joint + 0.0008 * noise(rng, size, 40), 0.002, 0.006), noise(rng, size, 22, falloff=1.4)
    colour = shade(mix(*tones, block), (0.82 + 0.3 * (block * 17 % 1)) * (1 + 0.075 * rough))
    colour = shade(mix(shade((0.36, 0.34, 0.3), 1 + 0.1 * rough), colour, face), 0.72 + 0.28 * blur(face, 2))
    colour = mix(colour, (0.62, 0.6, 0.55), 0.3 * ramp(noise(rng, size, 3) + 0.4 * rough, 0.9, 2.6))
    return grime(rng, colour, 0.5), 0.005 * face + 0.0009 * rough + 6 * wobble * ramp(joint, 0, 0.025)


def brick(rng, size):
    return masonry(rng, size, 7, 20, [0, 0.5], [(0.38, 0.22, 0.17), (0.52, 0.34, 0.24)], 0.0006)


def stone(rng, size):
    return masonry(rng, size, 4, 7, rng.random(7), [(0.39, 0.4, 0.38), (0.5, 0.47, 0.41)], 0.0025)


def flagstones(rng, size):
    return masonry(rng, size, 3, 4, [0, 0.4, 0.15, 0.6], [(0.36, 0.36, 0.35), (0.44, 0.42, 0.37)], 0.0012)


def rock(rng, size):
    rough = noise(rng, size, 6, falloff=1.5)
    return grime(rng, shade((0.5, 0.49, 0.46), 1 + 0.08 * rough), 0.4), 0.002 * rough


def concrete(rng, size):
    split, pits = cracks(rng, size, 2), ramp(noise(rng, size, 110, falloff=3), 2.2, 3)
    cloud = noise(rng, size, 4, falloff=1.2)
    colour = shade((0.48, 0.47, 0.44), 1 + 0.055 * cloud - 0.45 * split - 0.3 * pits)
    return grime(rng, colour, 0.4), 0.0006 * cloud - 0.002 * (split + pits)


def tiles(rng, size, count=8, dark=(0.66, 0.7, 0.65)):
    x, y = grid(size)
    joint, tile = courses(rng, x, y, count, count, [0])
    face, split = ramp(joint, 0.002, 0.006), cracks(rng, size, 5) * (tile > 0.6)
    colour = mix((0.7, 0.69, 0.61), dark, (np.floor(x * count) + np.floor(y * count)) % 2)
    colour = shade(colour, 0.8 + 0.12 * tile + 0.1 * blur(face, 5) - 0.4 * split)
    return grime(rng, mix((0.2, 0.18, 0.14), colour, face), 0.45), 0.0015 * face - 0.0005 * split


def tiles_checked(rng, size):
    return tiles(rng, size, 6, (0.21, 0.22, 0.22))


def metal(rng, size):
    scratches = ramp(np.maximum(noise(rng, size, 5, 120), noise(rng, size, 120, 7)), 2.3, 3.2)
    cloud = noise(rng, size, 5, falloff=1.2)
    return grime(rng, shade((0.72, 0.72, 0.72), 1 + 0.045 * cloud + 0.2 * scratches), 0.3), -0.00008 * scratches


def rust(rng, size):
    scale = noise(rng, size, 24, falloff=1.2)
    oxide = mix((0.27, 0.16, 0.11), (0.49, 0.29, 0.16), 0.5 + 0.2 * scale)
    cover = ramp(noise(rng, size, 4) + 0.4 * scale, -2, 0.8)
    return mix((0.28, 0.28, 0.27), oxide, cover), 0.0004 * cover * (1 + scale)


def enamel(rng, size):
    chips = ramp(noise(rng, size, 5, falloff=1.3), 2.2, 2.5)
    colour = mix((0.8, 0.8, 0.78), (0.55, 0.38, 0.24), 3 * blur(chips, 4))
    return grime(rng, mix(colour, (0.36, 0.21, 0.14), chips), 0.3), -0.0003 * chips


def pebbles(rng, size, across):
    centre, border, value = cells(rng, *grid(size), across)
    return ramp(border, 0, 0.3) * ramp(centre, 0.8, 0.1), value


def earth(rng, size):
    clods = noise(rng, size, 12, falloff=1.3)
    stones, value = pebbles(rng, size, 40)
    stones *= value > 0.92
    colour = mix(shade((0.31, 0.25, 0.19), 1 + 0.11 * clods), (0.42, 0.4, 0.36), stones)
    return grime(rng, colour, 0.4), 0.003 * clods + 0.01 * stones


def gravel(rng, size):
    stones, value = pebbles(rng, size, 44)
    colour = shade(mix((0.4, 0.4, 0.4), (0.5, 0.45, 0.37), value * 7 % 1), 0.7 + 0.5 * value)
    return grime(rng, mix((0.2, 0.17, 0.14), colour, stones * 1.6), 0.3), 0.01 * stones


def grass(rng, size, blades=16000):
    colour, height = np.full((size, size, 3), (0.14, 0.13, 0.09)), np.zeros((size, size))
    dryness, lean = noise(rng, size, 4), noise(rng, size, 6, falloff=3)
    along = np.linspace(0, 1, 24)
    for x, y in rng.integers(0, size, (blades, 2)):
        angle = lean[y, x] + rng.normal(0, 0.9) + along * rng.normal(0, 0.5)
        reach = along * rng.uniform(8, 22)
        at = ((y + reach * np.cos(angle)).astype(int) % size, (x + reach * np.sin(angle)).astype(int) % size)
        tone = mix((0.24, 0.3, 0.16), (0.47, 0.43, 0.26), np.array(rng.normal(0.4, 0.25) + 0.15 * dryness[y, x]))
        colour[at], height[at] = shade(tone, 0.65 + 0.45 * along), 0.006 * along
    return colour, blur(height, 0.7)


def fabric(rng, size):
    x, y = grid(size)
    weave = np.sin(x * 128 * np.pi) * np.sin(y * 128 * np.pi) + 0.4 * (
        noise(rng, size, 90, 5) + noise(rng, size, 5, 90)
    )
    colour = grime(rng, shade((0.76, 0.75, 0.72), 1 + 0.06 * weave), 0.25)
    return colour, 0.0002 * weave + 0.0012 * noise(rng, size, 3, 6, 4)


def skin(rng, size):
    pores = noise(rng, size, 60, 35)
    colour = mix((0.7, 0.56, 0.47), (0.65, 0.48, 0.41), 0.4 + 0.2 * noise(rng, size, 5))
    return grime(rng, colour, 0.12), 0.00003 * pores


def bark(rng, size):
    ridges = abs(noise(rng, size, 2, 12, 1.8)).clip(0, 1.2)
    return grime(rng, shade((0.31, 0.27, 0.23), 0.5 + 0.6 * ridges), 0.5), 0.008 * ridges


# Painter: (pixels, metres covered, {material: properties}). The first material is the plain one.
SURFACES = {
    floorboards: (512, 2, {"floorboards": dict(roughness=0.65)}),
    wood: (
        512,
        1,
        {
            "wood": dict(color=[0.72, 0.64, 0.58, 1], roughness=0.6),
            "wood_dark": dict(color=[0.47, 0.38, 0.35, 1], roughness=0.5),
            "wood_pale": dict(color=[0.86, 0.86, 0.84, 1], roughness=0.85),
            "wood_grey": dict(color=[0.56, 0.64, 0.76, 1], roughness=0.95),
        },
    ),
    paint: (256, 1, {"paint": dict(color=[0.88, 0.85, 0.77, 1], roughness=0.6)}),
    plaster: (512, 2.5, {"plaster": dict(roughness=0.95)}),
    wallpaper: (512, 1.6, {"wallpaper": dict(roughness=0.9)}),
    wallpaper_striped: (512, 1.6, {"wallpaper_striped": dict(roughness=0.9)}),
    brick: (512, 1.6, {"brick": dict(roughness=0.9)}),
    stone: (512, 2, {"stone": dict(roughness=0.8)}),
    flagstones: (512, 2, {"flagstones": dict(roughness=0.7)}),
    rock: (256, 1, {"rock": dict(roughness=0.85)}),
    concrete: (512, 2.5, {"concrete": dict(roughness=0.9)}),
    tiles: (512, 1.25, {"tiles": dict(roughness=0.3)}),
    tiles_checked: (512, 1.6, {"tiles_checked": dict(roughness=0.4)}),
    metal: (
        256,
        0.5,
        {
            "metal": dict(color=[0.8, 0.81, 0.83, 1], roughness=0.42, metallic=0.6),
            "iron": dict(color=[0.36, 0.37, 0.4, 1], roughness=0.42, metallic=0.45),
            "brass": dict(color=[0.88, 0.7, 0.38, 1], roughness=0.4, metallic=0.6),
            "plastic_black": dict(color=[0.19, 0.19, 0.2, 1], roughness=0.55),
            "plastic_cream": dict(color=[1, 0.95, 0.8, 1], roughness=0.5),
            "plastic_red": dict(color=[0.75, 0.18, 0.14, 1], roughness=0.45),
            "leather": dict(color=[0.42, 0.28, 0.2, 1], roughness=0.6),
        },
    ),
    rust: (256, 1, {"rust": dict(roughness=0.85, metallic=0.2)}),
    enamel: (
        256,
        0.8,
        {
            "enamel_green": dict(color=[0.42, 0.51, 0.45, 1], roughness=0.5),
            "enamel_red": dict(color=[0.66, 0.22, 0.17, 1], roughness=0.5),
            "enamel_cream": dict(color=[0.92, 0.89, 0.78, 1], roughness=0.45),
        },
    ),
    earth: (512, 2.5, {"earth": dict(roughness=0.95)}),
    gravel: (512, 1.6, {"gravel": dict(roughness=0.9)}),
    grass: (512, 2, {"grass": dict(roughness=0.95)}),
    fabric: (
        256,
        0.4,
        {
            "fabric": dict(color=[0.85, 0.82, 0.73, 1], roughness=1),
            "fabric_red": dict(color=[0.5, 0.25, 0.22, 1], roughness=1),
            "fabric_green": dict(color=[0.38, 0.41, 0.3, 1], roughness=1),
            "fabric_blue": dict(color=[0.27, 0.32, 0.4, 1], roughness=1),
        },
    ),
    skin: (256, 0.2, {"skin": dict(roughness=0.6)}),
    bark: (256, 1, {"bark": dict(roughness=1)}),
}


def build():
    for painter, (size, metres, materials) in SURFACES.items():
        name = painter.__name__
        colour, height = painter(seeded(name), size)
        albedo = write_texture(name, colour, palette=True)
        normal = write_texture(f"{name}_normal", normal_map(height, metres), palette=True)
        for material, properties in materials.items():
            write_material(material, albedo=albedo, normal=normal, tiling=[1 / metres] * 2, **properties)
    ripples = write_texture("water_normal", normal_map(0.005 * noise(seeded("water"), 256, 5, 7, 3.6), 2))
    write_material(
        "water",
        shader="water",
        normal=ripples,
        color=[0.1, 0.16, 0.15, 0.78],
        roughness=0.08,
        tiling=[0.5, 0.5],
        blend="Alpha",
        doubleSided=True,
    )
