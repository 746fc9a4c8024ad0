"""Pieces that the furniture and fixtures have in common. Fronts face +z."""

import numpy as np

from kit.mesh import box, join, lathe, rod, tube
from kit.space import X, Z, rounded


def standing(material, size, x=0, y=0, z=0, bevel=0.005):
    """A box whose underside is at y."""
    return box(material, size, (x, y + size[1] / 2, z), bevel)


def at_corners(mesh, x, z):
    return mesh.at(x, 0, z).paired(X).paired(Z)


def border(material, width, height, rail, depth):
    """Four rails around the origin; the sizes are those of the outside."""
    stiles = box(material, (rail, height, depth), ((width - rail) / 2, 0, 0)).paired()
    return stiles + join(
        box(material, (width - 2 * rail + 0.006, rail, depth * 0.97), (0, side * (height - rail) / 2, 0))
        for side in (-1, 1)
    )


def panel(material, width, height, depth, rail=0.07):
    field = box(material, (width - 2 * rail - 0.05, height - 2 * rail - 0.05, depth * 0.8), bevel=0.012)
    return (
        border(material, width, height, rail, depth)
        + box(material, (width - rail, height - rail, depth * 0.3), bevel=0)
        + field
    )


def carcass(material, size, y=0, wall=0.02):
    """A cupboard without its front."""
    width, height, depth = size
    return (
        border(material, width, height, wall, depth)
        + box(material, (width - wall, height - wall, wall / 2), (0, 0, (wall - depth) / 2), 0)
    ).at(0, y + height / 2)


def tray(material, size, wall=0.015):
    """An open-topped box around the origin."""
    width, height, depth = size
    return carcass(material, (width, depth, height), -depth / 2, wall).turned(-90)


def knob(material="brass", size=0.016):
    return lathe(
        material,
        np.array([(1.2, 0), (1.1, 0.2), (0.4, 0.3), (0.4, 0.9), (0.9, 1.2), (1, 1.6), (0.7, 2), (0, 2.1)]) * size,
        10,
    ).turned(90)


def pull(material, width, reach=0.03):
    half = width / 2
    return tube(material, rounded([(-half, 0, 0), (-half, 0, reach), (half, 0, reach), (half, 0, 0)]), width * 0.05, 6)


def turned_leg(material, height, radius):
    shape = [(0, 0), (0.55, 0), (0.7, 0.05), (0.5, 0.09), (0.75, 0.4), (1, 0.62), (0.6, 0.7), (1, 0.74), (0.65, 0.79)]
    return lathe(material, np.array(shape) * (radius, height), 10) + standing(
        material, (2 * radius, height * 0.21, 2 * radius), y=height * 0.79
    )


def screws(x, y, z, radius=0.005):
    return join(
        rod("iron", (a * x, b * y, z - 0.002), (a * x, b * y, z + 0.002), radius, 6) for a in (-1, 1) for b in (-1, 1)
    )


def wall_box(material, width, height, depth):
    """A casing whose back is on the wall at z 0."""
    return box(material, (width, height, depth), (0, 0, depth / 2), 0.008) + screws(
        width / 2 - 0.014, height / 2 - 0.014, depth, 0.004
    )


def grille(width, count, pitch):
    return join(
        box("ink_dark", (width, pitch * 0.45, 0.002), (0, (index - (count - 1) / 2) * pitch, 0), 0)
        for index in range(count)
    )
