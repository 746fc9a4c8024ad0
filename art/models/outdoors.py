"""What stands in the yard."""

import numpy as np

from kit.files import seeded
from kit.gltf import write_model
from kit.mesh import box, join, lettering, projected, slab, tube
from kit.sculpt import ball, lumps, sculpt
from kit.space import Y, circle, unit
from models.joinery import standing


def branch(rng, start, way, length, radius, forks):
    """A crooked, tapering limb and everything that grows from it."""
    path = [np.array(start, dtype=float)]
    for _ in range(5):
        way = unit(way + rng.normal(0, 0.3 - 0.06 * forks, 3) + 0.08 * Y)
        path.append(path[-1] + way * length / 5)
    radii = np.linspace(radius, radius * 0.12, 6)
    offshoots = [
        branch(
            rng,
            path[joint],
            unit(0.7 * way + unit(rng.normal(size=3) * (1, 0.3, 1))),
            length * rng.uniform(0.42, 0.6),
            radii[joint] * 0.72,
            forks - 1,
        )
        for joint in ((2, 2, 3, 3, 4) if forks == 3 else (1, 2, 3) if forks else ())
    ]
    return join([tube("bark", path, radii, 3 + 2 * forks), *offshoots])


def dead_tree(name, height):
    roots = tube(
        "bark", [(0.04, 0.8, 0), (0.15, 0.25, 0), (0.36, 0.02, 0.04), (0.8, -0.15, 0)], [0.1, 0.13, 0.1, 0.04], 6
    ).ringed(5)
    return branch(seeded(name), (0, -0.3, 0), Y, height, 0.27, 3) + roots


def fence():
    rng = seeded("fence")

    def picket(x):
        height = rng.uniform(1.05, 1.2) if rng.random() > 0.15 else 0.7
        outline = [(-0.045, 0.06), (0.045, 0.06), (0.045, height - 0.07), (0, height), (-0.045, height - 0.07)]
        return slab("wood_grey", outline, 0.018).turned(0, 90).turned(roll=rng.normal(0, 1.8)).at(x, 0, 0.03)

    rails = join(box("wood_grey", (2, 0.07, 0.04), (0, y, 0)) for y in (0.3, 0.85))
    return (
        rails
        + standing("wood_grey", (0.11, 1.5, 0.11), -0.95, -0.2, -0.03, 0.01)
        + join(map(picket, np.linspace(-0.8, 0.92, 12)))
    )


def boulder():
    return projected(
        "rock",
        *sculpt(
            lambda p: ball(p, (0, 0.2, 0), (0.7, 0.5, 0.55)) + 0.055 * lumps(p, 2.5),
            (-1, -0.6, -1),
            (1, 1, 1),
            0.04,
            260,
        )
    )


def gravestone():
    stone = slab(
        "rock", [(-0.25, -0.15), (0.25, -0.15), *(circle(0.25, 0, 180, 10)[:, :2] + (0, 0.6))], 0.1, 0.012
    ).turned(0, 90)
    carving = (
        box("ink_dark", (0.025, 0.2, 0.002), (0, 0.62, 0.05), 0)
        + box("ink_dark", (0.12, 0.025, 0.003), (0, 0.65, 0.05), 0)
        + lettering("ink_dark", "1986", 0.06).at(0, 0.38, 0.051)
    )
    return (stone + carving).turned(-5, 0, 3)


def build():
    write_model("dead_tree", dead_tree("oak", 6.5))
    write_model("dead_tree_small", dead_tree("thorn", 4.5))
    for make in (fence, boulder, gravestone):
        write_model(make.__name__, make())
