"""What furnishes the house and the cellars, standing on the floor or hanging with its back at z 0."""

import numpy as np

from kit.files import seeded
from kit.gltf import write_model
from kit.mesh import box, card, cushion, join, lathe, projected, quads, rod, slab, tube
from kit.space import Z, rounded, unit
from models.joinery import at_corners, border, carcass, knob, panel, standing, turned_leg

BINDINGS = ("leather", "fabric_red", "fabric_green", "fabric_blue")


def cloth(material, rows):
    """A hanging or draped surface through [row, column] points, seen from both sides."""
    rows = np.array(rows)
    normals = unit(np.cross(np.gradient(rows, axis=1), np.gradient(rows, axis=0)))
    return join(projected(material, quads(rows + side * 0.002 * normals), quads(side * normals)) for side in (-1, 1))


def table():
    top = join(standing("wood", (1.6, 0.035, 0.225), y=0.745, z=z) for z in (-0.3375, -0.1125, 0.1125, 0.3375))
    return (
        top
        + border("wood_dark", 1.42, 0.72, 0.025, 0.1).turned(90).at(0, 0.695)
        + at_corners(turned_leg("wood_dark", 0.745, 0.04), 0.69, 0.34)
    )


def chair():
    posts = tube(
        "wood_dark", rounded([(0.19, 0, -0.23), (0.19, 0.42, -0.18), (0.19, 0.94, -0.26)], 1), 0.019, 6
    ).paired()
    back = box("wood_dark", (0.44, 0.08, 0.042), (0, 0.93, -0.258), 0.012) + join(
        rod("wood_dark", (x, 0.45, -0.19), (x * 1.15, 0.9, -0.255), 0.009, 6) for x in (-0.1, -0.033, 0.033, 0.1)
    )
    frame = turned_leg("wood_dark", 0.43, 0.022).at(0.185, 0, 0.18) + rod(
        "wood_dark", (0.187, 0.18, -0.2), (0.187, 0.18, 0.18), 0.01, 6
    )
    return posts + back + frame.paired() + standing("wood", (0.44, 0.035, 0.44), y=0.425, bevel=0.012)


def book_row(rng, width):
    books, x = [], -width / 2
    while x < width / 2 - 0.06:
        thickness, height, binding = rng.uniform(0.025, 0.055), rng.uniform(0.19, 0.29), rng.choice(BINDINGS)
        if rng.random() > 0.14:
            book = standing(binding, (thickness, height, 0.18), bevel=0) + card("brass", thickness * 0.7, 0.025).at(
                0, height * 0.75, 0.0908
            )
            books.append(book.at(x + thickness / 2, 0, rng.uniform(0, 0.035)))
        x += thickness + 0.003
    return join(books)


def bookshelf():
    rng, levels = seeded("books"), (0.1, 0.47, 0.84, 1.21, 1.58)
    case = (
        carcass("wood_dark", (1, 1.92, 0.32), 0.02, 0.03)
        + standing("wood_dark", (1.03, 0.09, 0.35))
        + standing("wood_dark", (1.08, 0.05, 0.38), y=1.94, bevel=0.018)
    )
    return case + join(
        box("wood_dark", (0.95, 0.022, 0.29), (0, y - 0.011, 0)) + book_row(rng, rng.uniform(0.6, 0.92)).at(0, y)
        for y in levels
    )


def books():
    def book(index, binding):
        covers = border(binding, 0.17, 0.04, 0.004, 0.24).at(0, 0.02) + standing(
            "plastic_cream", (0.16, 0.032, 0.23), y=0.004, bevel=0
        )
        return covers.turned(0, 23 * index * (-1) ** index).at(0, 0.04 * index)

    return join(book(index, binding) for index, binding in enumerate(BINDINGS[:3]))


def cellar_shelf():
    boards = join(standing("wood_grey", (1.4, 0.03, 0.42), y=y) for y in (0.15, 0.65, 1.15, 1.65))
    jar = lathe("glass_brown", [(0.055, 0), (0.06, 0.01), (0.06, 0.13), (0.045, 0.15)], 10) + rod(
        "rust", (0, 0.15, 0), (0, 0.17, 0), 0.048
    )
    tin = rod("enamel_cream", (0, 0, 0), (0, 0.19, 0), 0.09, 12)
    stores = join(jar.at(x, 1.18, 0.1 * np.sin(x * 30)) for x in (-0.52, -0.37, -0.2, 0.5)) + join(
        tin.at(x, y) for x, y in ((0.45, 0.68), (0.22, 0.18), (0.44, 0.18), (-0.3, 1.68))
    )
    return boards + stores + at_corners(standing("wood_grey", (0.05, 1.8, 0.05)), 0.68, 0.195)


def bed():
    def end(z, height):
        posts = (
            rod("iron", (0.66, 0, z), (0.66, height, z), 0.02)
            + cushion("brass", (0.07, 0.07, 0.07), (0.66, height + 0.02, z), 1)
        ).paired()
        bars = join(rod("iron", (x, 0.35, z), (x, height - 0.1, z), 0.008, 6) for x in np.linspace(-0.5, 0.5, 7))
        return posts + bars + join(rod("iron", (-0.66, y, z), (0.66, y, z), 0.013, 8) for y in (0.35, height - 0.1))

    section = rounded([(-0.69, 0.25), (-0.69, 0.59), (-0.45, 0.58), (0, 0.58), (0.45, 0.58), (0.69, 0.59), (0.69, 0.3)])
    blanket = cloth(
        "fabric_red",
        [
            [
                (
                    x + 0.012 * np.sin(z * 17) * (y < 0.5),
                    y + 0.012 * np.sin(z * 11 + x * 7),
                    z + 0.07 * np.sin(x * 3) * (0.95 - z),
                )
                for x, y in section
            ]
            for z in np.linspace(-0.35, 0.95, 16)
        ],
    )
    bedding = (
        cushion("fabric", (1.3, 0.22, 1.98), (0, 0.44, 0), 0.15)
        + cushion("fabric", (0.55, 0.14, 0.38), (0.31, 0.6, -0.74), 0.6).paired()
    )
    return end(-1, 1.15) + end(1, 0.85) + box("iron", (1.32, 0.04, 2), (0, 0.32, 0)) + bedding + blanket


def seating(material, places):
    width = 0.58 * places
    seats = join(
        cushion(material, (0.59, 0.17, 0.64), (x, 0.41, 0.09))
        + cushion(material, (0.59, 0.48, 0.2), roundness=0.45).turned(-12).at(x, 0.68, -0.2)
        for x in (np.arange(places) - (places - 1) / 2) * 0.58
    )
    arms = box(material, (0.15, 0.44, 0.8), (0, 0.32, 0), 0.03) + cushion(
        material, (0.22, 0.84, 0.2), roundness=0.5
    ).turned(90).at(0.01, 0.56, 0.01)
    frame = box(material, (width + 0.1, 0.24, 0.76), (0, 0.22, 0), 0.03) + box(
        material, (width + 0.2, 0.74, 0.16), (0, 0.48, -0.34), 0.06
    )
    return (
        seats
        + frame
        + arms.at(width / 2 + 0.075).paired()
        + at_corners(lathe("wood_dark", [(0.022, 0), (0.04, 0.11)], 8), width / 2 + 0.06, 0.32)
    )


def wardrobe():
    doors = (
        panel("wood", 0.56, 1.5, 0.03).at(0.283, 1.18, 0.28) + knob().at(0.04, 1.1, 0.295) + knob().at(0.3, 0.27, 0.295)
    ).paired()
    mouldings = standing("wood_dark", (1.26, 0.12, 0.6), bevel=0.012) + standing(
        "wood_dark", (1.32, 0.08, 0.66), y=1.97, bevel=0.03
    )
    return (
        standing("wood_dark", (1.2, 1.9, 0.55), y=0.08)
        + doors
        + mouldings
        + box("wood", (1.12, 0.25, 0.03), (0, 0.275, 0.28), 0.01)
    )


def picture(material, width, height):
    frame = border("wood_dark", width + 0.12, height + 0.12, 0.06, 0.04).at(z=0.02) + border(
        "brass", width + 0.02, height + 0.02, 0.018, 0.03
    ).at(z=0.02)
    return frame + card(material, width, height).at(z=0.015)


def window():
    """Blind: it hangs on a solid wall, and its panes glow faintly like a night sky."""
    bars = box("paint", (0.025, 1.3, 0.025), (0, 0, 0.02)) + join(
        box("paint", (0.9, size, size), (0, y, 0.021)) for y, size in ((-0.32, 0.022), (0, 0.045), (0.32, 0.022))
    )
    frame = border("paint", 1.1, 1.5, 0.1, 0.06).at(z=0.03) + box("paint", (1.2, 0.04, 0.13), (0, -0.75, 0.065), 0.01)
    return frame + bars + card("night_glass", 0.92, 1.32).at(z=0.01)


def curtains():
    def gathered(t, y):
        return (
            0.76 - t * (0.26 + 0.2 * ((y + 0.3) / 1.15) ** 2),
            y + 0.015 * np.sin(t * 40) * (y < -0.9),
            0.15 + 0.025 * np.sin(t * 28 + y),
        )

    drape = cloth("fabric_red", [[gathered(t, y) for t in np.linspace(0, 1, 28)] for y in np.linspace(0.85, -1, 7)])
    return (drape + rod("brass", (0.8, 0.86, 0), (0.8, 0.86, 0.15), 0.01)).paired() + rod(
        "wood_dark", (-0.86, 0.86, 0.15), (0.86, 0.86, 0.15), 0.018
    )


def fireplace():
    jambs = standing("rock", (0.24, 1, 0.3), 0.56, z=0.15, bevel=0.015).paired() + standing(
        "rock", (1.4, 0.2, 0.32), y=0.92, z=0.16, bevel=0.015
    )
    hearth = (
        standing("rock", (1.5, 0.04, 0.6), z=0.3)
        + standing("ink_dark", (0.9, 0.92, 0.02), z=0.02)
        + standing("wood_dark", (1.56, 0.06, 0.4), y=1.12, z=0.2, bevel=0.015)
    )
    grate = join(rod("iron", (x, 0.04, 0.32), (x, 0.26, 0.34), 0.009, 6) for x in np.linspace(-0.3, 0.3, 7)) + rod(
        "iron", (-0.33, 0.2, 0.335), (0.33, 0.2, 0.335), 0.01, 6
    )
    return (
        jambs
        + hearth
        + grate
        + rod("bark", (-0.3, 0.1, 0.12), (0.28, 0.1, 0.24), 0.055)
        + rod("bark", (-0.22, 0.17, 0.25), (0.25, 0.23, 0.1), 0.045)
    )


def clock():
    case = (
        standing("wood_dark", (0.5, 0.45, 0.3), bevel=0.015)
        + standing("wood_dark", (0.38, 1.1, 0.24), y=0.45)
        + standing("wood_dark", (0.48, 0.48, 0.3), y=1.52, bevel=0.015)
        + slab("wood_dark", [(-0.28, 2), (0.28, 2), (0.28, 2.03), (0, 2.14), (-0.28, 2.03)], 0.34, 0.008).turned(0, 90)
    )
    dial = (
        rod("brass", (0, 0, 0), (0, 0, 0.008), 0.18, 20)
        + rod("plastic_cream", (0, 0, 0), (0, 0, 0.011), 0.16, 20)
        + card("ink_dark", 0.009, 0.035).at(0, 0.13, 0.012).ringed(12, Z)
    )
    dial += join(
        card("ink_dark", 0.011, size).at(0, size * 0.4, 0.013).turned(roll=angle)
        for size, angle in ((0.1, 84), (0.14, 282))
    )
    pendulum = (
        card("ink_dark", 0.22, 0.86).at(0, 1, 0.122)
        + rod("brass", (0, 0.75, 0.126), (0, 1.42, 0.126), 0.005, 5)
        + rod("brass", (0, 0.74, 0.122), (0, 0.74, 0.134), 0.07, 14)
    )
    return case + dial.at(0, 1.76, 0.15) + pendulum + border("wood", 0.3, 0.94, 0.04, 0.03).at(0, 1, 0.125)


def kitchen_counter():
    doors = (panel("paint", 0.57, 0.68, 0.025).at(0.29, 0.48, 0.28) + knob("iron").at(0.05, 0.68, 0.29)).paired()
    return (
        standing("paint", (1.2, 0.76, 0.55), y=0.1)
        + standing("wood_dark", (1.18, 0.1, 0.48))
        + doors
        + standing("wood", (1.22, 0.04, 0.62), y=0.86, z=0.02)
    )


def stove():
    oven = (
        box("enamel_cream", (0.54, 0.5, 0.03), (0, 0.42, 0.3), 0.012)
        + box("screen_off", (0.36, 0.22, 0.004), (0, 0.42, 0.316))
        + rod("metal", (-0.22, 0.62, 0.33), (0.22, 0.62, 0.33), 0.012)
    )
    hob = at_corners(rod("iron", (0, 0.88, 0), (0, 0.9, 0), 0.09, 14), 0.14, 0.13) + join(
        knob("plastic_black").at(x, 0.78, 0.3) for x in (-0.2, -0.07, 0.07, 0.2)
    )
    return (
        standing("enamel_cream", (0.6, 0.88, 0.6), bevel=0.015)
        + standing("enamel_cream", (0.6, 0.14, 0.04), y=0.87, z=-0.28)
        + oven
        + hob
    )


def skirting():
    return slab("wood_dark", [(0, 0), (0.025, 0), (0.025, 0.11), (0.014, 0.125), (0.01, 0.15), (0, 0.15)], 1, 0)


def wainscot():
    return (
        panel("wood_dark", 0.498, 0.86, 0.03, 0.05).at(0.249, 0.53, 0.004).paired()
        + skirting()
        + box("wood_dark", (1, 0.05, 0.04), (0, 0.975, 0.02))
    )


def build():
    for make in (
        table,
        chair,
        bookshelf,
        books,
        cellar_shelf,
        bed,
        wardrobe,
        window,
        curtains,
        fireplace,
        clock,
        kitchen_counter,
        stove,
        skirting,
        wainscot,
    ):
        write_model(make.__name__, make())
    write_model("sofa", seating("fabric_green", 3))
    write_model("armchair", seating("fabric_red", 1))
    write_model("rug", card("rug", 2, 2.8).turned(-90).at(0, 0.008))
    write_model("picture_landscape", picture("painting_landscape", 0.8, 0.58))
    write_model("picture_portrait", picture("painting_portrait", 0.5, 0.68))
    write_model("cobweb", card("cobweb", 0.7, 0.7).at(-0.35, -0.35))
    write_model("blood_stain", card("blood_stain", 1, 1).turned(-90).at(0, 0.004))
    write_model("mark", card("mark_bullet_stone", 1, 1))
