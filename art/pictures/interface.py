"""Interface sprites, white on transparent so that the game can tint them."""

import numpy as np

from kit.canvas import CLEAR, WHITE, Canvas, polar
from kit.fields import grid, ramp, with_alpha
from kit.files import write_texture


def veil(opacity):
    return (255, 255, 255, round(255 * opacity))


def hand(pen, tips=(24, 14, 18, 30), thumb=(16, 50)):
    pen.box(31, 46, 78, 90, 17).line([(40, 76), thumb], 11)
    for x, tip in zip((36, 48.5, 61, 73), tips):
        pen.line([(x, 62), (x, tip)], 10)


def eye(pen):
    lid = [(x, 26 * np.sin((x - 5) / 90 * np.pi)) for x in range(5, 96, 3)]
    pen.polygon([(x, 50 - y) for x, y in lid] + [(x, 50 + y) for x, y in reversed(lid)])
    pen.disc(50, 50, 19, CLEAR).disc(50, 50, 11)


def warning(pen):
    corners = [(50, 13), (90, 84), (10, 84), (50, 13)]
    pen.polygon(corners).line(corners, 8).line([(50, 37), (50, 59)], 9, CLEAR).disc(50, 74, 5.5, CLEAR)


def save(pen):
    pen.polygon([(13, 13), (74, 13), (87, 26), (87, 87), (13, 87)])
    pen.box(28, 13, 68, 38, 0, CLEAR).box(55, 17, 63, 33).box(25, 52, 75, 81, 3, CLEAR)
    pen.line([(33, 62), (67, 62)], 3).line([(33, 71), (67, 71)], 3)


def health(pen):
    pen.disc(31, 36, 22).disc(69, 36, 22).polygon([(14, 50), (50, 36), (86, 50), (50, 89)])
    pen.line([(6, 50), (33, 50), (41, 36), (53, 64), (61, 50), (94, 50)], 4, CLEAR)


def battery(pen):
    pen.box(27, 16, 73, 92, 6).box(40, 8, 60, 20, 2)
    pen.polygon([(56, 28), (37, 58), (48, 58), (44, 81), (63, 49), (52, 49)], CLEAR)


def oil(pen):
    pen.disc(50, 63, 28).polygon([(50, 7), (74, 49), (26, 49)]).arc(50, 63, 18, 4, 190, 260, CLEAR)


def ammo(pen):
    for x in (25, 50, 75):
        pen.oval(x, 38, 8, 26).box(x - 9, 38, x + 9, 88).box(x - 10, 37, x + 10, 40, 0, CLEAR)
        pen.box(x - 10, 79, x + 10, 82, 0, CLEAR)


def lock(pen):
    pen.arc(50, 32, 18, 9, -90, 90).line([(32, 32), (32, 50)], 9).line([(68, 32), (68, 50)], 9)
    pen.box(19, 44, 81, 90, 6).disc(50, 62, 7, CLEAR).line([(50, 62), (50, 77)], 6, CLEAR)


def spinner(pen):
    for spoke in range(12):
        pen.line([polar(50, 50, 26, spoke * 30), polar(50, 50, 43, spoke * 30)], 8, veil((spoke + 1) / 12))


def sight(pen):
    pen.arc(50, 50, 30, 7).disc(50, 50, 7)
    for angle in range(0, 360, 90):
        pen.line([polar(50, 50, 22, angle), polar(50, 50, 44, angle)], 7)


def crosshair(pen):
    for angle in range(0, 360, 90):
        pen.line([polar(50, 50, 18, angle), polar(50, 50, 44, angle)], 5)


def axe(pen):
    pen.line([(22, 88), (62, 14)], 9).polygon([(44, 16), (66, 26), (90, 27), (86, 46), (73, 61), (58, 42), (37, 30)])


def backpack(pen):
    pen.arc(50, 22, 11, 6, -90, 90).box(19, 22, 81, 90, 15).line([(19, 46), (81, 46)], 4, CLEAR)
    pen.box(31, 57, 69, 81, 5, CLEAR).box(35, 61, 65, 77, 3)


def joystick_base(pen):
    pen.disc(50, 50, 49).disc(50, 50, 47.5, veil(0.15))
    for angle in range(0, 360, 90):
        pen.polygon([polar(50, 50, 43, angle), polar(50, 50, 37, angle - 7), polar(50, 50, 37, angle + 7)])


def star(pen):
    pen.polygon([polar(50, 53, 20 if corner % 2 else 47, corner * 36) for corner in range(10)])


NINE_SLICES = {
    "panel": lambda pen: pen.box(0, 0, 100, 100, 9),
    "frame": lambda pen: pen.box(0, 0, 100, 100, 9).box(3, 3, 96.5, 96.5, 6, CLEAR),
    "slot": lambda pen: pen.box(0, 0, 100, 100, 6, veil(0.7)).box(3, 3, 96.5, 96.5, 4, veil(0.16)),
}

# The inventory leaves its slots untinted, so these have their own colours: the middle's and the rim's.
SLOT_GLOWS = {"item": ((0.29, 0.26, 0.22), (0.13, 0.115, 0.1)), "selected": ((0.66, 0.44, 0.19), (0.33, 0.2, 0.09))}

ICONS = {
    **{
        draw.__name__: draw
        for draw in (hand, eye, warning, save, health, battery, oil, ammo, lock, spinner, crosshair, star)
    },
    "grab": lambda pen: hand(pen, (40, 36, 38, 43), (23, 58)),
    "objective": lambda pen: pen.line([(24, 12), (24, 90)], 7).polygon(
        [(24, 14), (86, 14), (71, 34), (86, 54), (24, 54)]
    ),
    "circle": lambda pen: pen.disc(50, 50, 49),
    "ring": lambda pen: pen.disc(50, 50, 49).disc(50, 50, 41, CLEAR),
    "check": lambda pen: pen.line([(17, 53), (40, 76), (84, 26)], 13),
    "close": lambda pen: pen.line([(22, 22), (78, 78)], 12).line([(78, 22), (22, 78)], 12),
    "arrow": lambda pen: pen.line([(36, 18), (68, 50), (36, 82)], 13),
    "arrow_down": lambda pen: pen.line([(18, 36), (50, 68), (82, 36)], 13),
    "arrow_left": lambda pen: pen.line([(64, 18), (32, 50), (64, 82)], 13),
}

BUTTONS = {
    "fire": sight,
    "melee": axe,
    "use": hand,
    "examine": eye,
    "close_examine": ICONS["close"],
    "inventory": backpack,
    "zoom": lambda pen: pen.arc(42, 42, 27, 8).line([(63, 63), (87, 87)], 12).text(42, 40, "+", 50),
    "reload": lambda pen: pen.arc(50, 53, 32, 10, 70, 360).polygon([(48, 3), (74, 21), (48, 39)]),
    "jump": lambda pen: pen.line([(50, 70), (50, 14)], 11)
    .line([(26, 38), (50, 14), (74, 38)], 11)
    .line([(22, 89), (78, 89)], 8),
    "prone": lambda pen: pen.disc(82, 44, 10)
    .line([(6, 68), (42, 67), (66, 56), (70, 70), (90, 70)], 11)
    .line([(4, 84), (96, 84)], 4),
    "crouch": lambda pen: pen.disc(60, 18, 11).line([(76, 50), (53, 37), (33, 63), (60, 65), (46, 88), (58, 88)], 12),
    "pause": lambda pen: pen.box(25, 18, 43, 82, 3).box(57, 18, 75, 82, 3),
    **{f"item{digit}": lambda pen, digit=digit: pen.text(50, 50, digit, 90) for digit in "1234"},
}


def drawn(draw, size):
    pen = Canvas(size)
    draw(pen)
    return pen.tintable()


def build():
    for name, draw in NINE_SLICES.items():
        write_texture(f"ui/{name}", drawn(draw, 64))
    for name, draw in ICONS.items():
        write_texture(f"ui/{name}", drawn(draw, 128))
    for name, draw in BUTTONS.items():
        button = Canvas(192).disc(50, 50, 49, WHITE).disc(50, 50, 46.5, veil(0.15)).paste(drawn(draw, 192), 50, 50, 56)
        write_texture(f"ui/button_{name}", button.tintable())
    for name, tint in (("dark", (0.3, 0.28, 0.25, 1)), ("yellow", (0.96, 0.74, 0.26, 1))):
        write_texture(f"ui/star_{name}", np.asarray(drawn(star, 128)) / 255 * tint)
    write_texture("ui/joystick_base", drawn(joystick_base, 256))
    write_texture("ui/joystick_knob", drawn(lambda pen: pen.disc(50, 50, 49).disc(50, 50, 43, veil(0.6)), 128))
    x, y = grid(128)
    write_texture("ui/gradient", with_alpha((1, 1, 1), ramp(x, 1, 0)))
    for name, (middle, rim) in SLOT_GLOWS.items():
        outwards = ramp(np.hypot(x - 0.5, y - 0.5), 0.05, 0.68)[..., None]
        write_texture(f"ui/slot_{name}", np.array(middle) * (1 - outwards) + np.array(rim) * outwards)
    write_texture("ui/vignette", with_alpha((1, 1, 1), ramp(np.hypot(x - 0.5, y - 0.5), 0.25, 0.72)))
