"""The yard: a level middle third ringed by banks, and the weights of its four ground layers."""

import numpy as np

from kit.fields import grid, noise, ramp
from kit.files import seeded, write_texture

SIZE = 257


def build():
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
