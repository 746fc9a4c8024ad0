"""Terrains: their heights, and the weights of their four ground layers."""

import numpy as np

from kit.fields import grid, noise, ramp
from kit.files import seeded, write_texture

SIZE = 257


def yard():
    """A level middle third ringed by banks."""
    rng = seeded("terrain")
    x, y = grid(SIZE)
    outwards = np.maximum(abs(x - 0.5), abs(y - 0.5))
    rounded = ((x - 0.5) ** 4 + (y - 0.5) ** 4) ** 0.25
    hills = 0.68 * ramp(rounded, 0.17, 0.5) + 0.07 * (noise(rng, SIZE, 5, falloff=3.5) + 1)
    height = np.clip(ramp(outwards, 0.175, 0.3) * hills, 0, 1)
    write_texture("terrain_height", height)

    ragged = noise(rng, SIZE, 24)
    from_path = abs(x - 0.5 - 0.008 * np.sin(y * 30)) + 0.002 * ragged
    gravel = ramp(from_path, 0.022, 0.014) * ramp(outwards, 0.3, 0.24)
    slope = np.hypot(*np.gradient(height)) * SIZE
    rock = ramp(slope + 0.4 * ragged, 4.2, 5.6) * (1 - gravel)
    bare = np.maximum(ramp(noise(rng, SIZE, 9), 0.3, 1.2), ramp(from_path, 0.04, 0.02) * ramp(outwards, 0.34, 0.26))
    earth = bare * (1 - gravel - rock)
    write_texture("terrain_splat", np.dstack([1 - earth - gravel - rock, earth, gravel, rock]))


def mound():
    """Knolls that sink to nothing at the edges, to stand on level ground."""
    size = 65
    rng = seeded("mound")
    x, y = grid(size)
    inside = ramp(np.hypot(x - 0.5, y - 0.5), 0.5, 0.12)
    height = np.clip(inside * (0.62 + 0.16 * noise(rng, size, 4, falloff=3.5)), 0, 1)
    write_texture("mound_height", height)

    ragged = noise(rng, size, 12)
    rock = ramp(height + 0.04 * ragged, 0.6, 0.72)
    gravel = ramp(height + 0.015 * ragged, 0.07, 0.03)
    earth = ramp(noise(rng, size, 6), 0.3, 1.2) * (1 - gravel - rock)
    write_texture("mound_splat", np.dstack([1 - earth - gravel - rock, earth, gravel, rock]))


def build():
    yard()
    mound()
