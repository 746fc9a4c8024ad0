"""Doors, locks, devices and things handled."""

import numpy as np

from kit.audio import (
    band,
    burst,
    creak,
    curve,
    decay,
    hiss,
    layer,
    room,
    scatter,
    strike,
    swell,
    thump,
    times,
    tone,
    wander,
)
from sounds.materials import bubble, grit, metal, wood


def click(rng, pitch, seconds=0.05):
    return strike(rng, seconds, pitch, 7, 0.9)


def clicks(*beats):
    """A maker of (start, pitch) clicks."""
    return lambda rng: layer(
        *[(start, rng.uniform(0.7, 1), click(rng, pitch, 0.03 + 40 / pitch)) for start, pitch in beats]
    )


def slide(rng, seconds, low, high):
    return hiss(rng, seconds, low, high) * swell(seconds) * (1 + 0.8 * wander(rng, seconds, 40))


def rustle(rng, seconds=0.4):
    return slide(rng, seconds, 500, 3500)


def jingle(rng, count=9):
    return scatter(rng, 0.3, count, lambda: strike(rng, 0.2, rng.uniform(2200, 4200), 4))


def beep(pitch, seconds):
    t = times(seconds)
    return np.tanh(2 * tone(curve(seconds, pitch))) * np.clip(np.minimum(t, seconds - t) / 0.006, 0, 1)


def motor(rng, seconds, *pitches):
    whine = np.tanh(4 * tone(curve(seconds, *pitches) * (1 + 0.02 * wander(rng, seconds, 9))))
    return (0.5 * band(whine, 200, 2200) + 0.5 * hiss(rng, seconds, 600, 3500)) * swell(seconds) ** 0.25


def latch(rng):
    return clicks((0, 900), (0.07, 620))(rng)


def door_open(rng):
    return layer((0, 0.7, latch(rng)), (0.12, 0.7, creak(rng, 1.1, (25, 110, 260, 210, 330, 70), 560)))


def door_close(rng):
    return layer((0, 1, wood(rng)), (0, 1, thump(0.35, 56)), (0.02, 0.45, latch(rng)))


def rattle(body):
    return lambda rng: layer(
        *[
            (start + lag, gain, make(rng))
            for start in (0, 0.16, 0.37)
            for lag, gain, make in ((0, 0.8, latch), (0.03, 0.4, body))
        ]
    )


def drawer(stop):
    return lambda rng: layer(
        (0, 0.5, slide(rng, 0.45, 150, 1300)), (0, 0.2, creak(rng, 0.45, (40, 70, 45), 260)), (0.41, stop, wood(rng))
    )


def lever(rng):
    return layer((0, 0.4, creak(rng, 0.3, (40, 90), 900)), (0.25, 1, metal(rng)), (0.25, 0.6, latch(rng)))


def power(*pitches):
    return lambda rng: layer(
        (0, 1, metal(rng)),
        (0, 0.4, grit(rng, 0.25, 25, 2500, 10000)),
        (0.05, 0.4, motor(rng, 1.5, *pitches) * swell(1.5, 0.3)),
    )


def paper(rng):
    return layer((0, 0.5, slide(rng, 0.4, 1500, 8000)), (0.04, 0.6, grit(rng, 0.35, 30, 1200, 7000)))


def typewriter(rng):
    keys = [(0.14 * index + rng.uniform(0, 0.05), 1, clicks((0, 520), (0.025, 1500))(rng)) for index in range(7)]
    return layer(*keys, (1.1, 0.6, strike(rng, 1.4, 2100, 3, 0.4)), (1.2, 0.4, creak(rng, 0.4, (50, 70), 1300)))


def tape(*pitches):
    return lambda rng: layer(
        (0, 0.8, latch(rng)),
        (0.1, 0.35, motor(rng, 1, *pitches)),
        (0.55, 0.4, click(rng, 500)),
        (1.05, 0.8, latch(rng)),
    )


def pour(rng):
    return layer(
        (0, 0.15, slide(rng, 1.1, 900, 3500)),
        *[(0.1 * index, 0.6, bubble(rng, 260 + 25 * index, 340 + 25 * index)) for index in range(11)]
    )


def match(rng):
    return layer(
        (0, 0.8, slide(rng, 0.12, 2000, 8000)),
        (0.1, 0.7, burst(rng, 0.9, 400, 5000, 0.04)),
        (0.1, 0.3, grit(rng, 0.4, 10, 2000, 7000)),
    )


def in_room(make):
    return lambda rng: room(rng, make(rng))


DRY = {
    "door_open": (door_open, 1, 0.7),
    "door_close": (door_close, 1, 0.9),
    "door_creak": (lambda rng: creak(rng, 1.5, rng.uniform(30, 300, 6), 520), 2, 0.6),
    "door_locked": (rattle(wood), 1, 0.7),
    "door_unlock": (
        lambda rng: layer((0, 0.3, jingle(rng, 4)), (0.1, 0.3, slide(rng, 0.2, 2000, 6000)), (0.4, 1, latch(rng))),
        1,
        0.7,
    ),
    "door_knock": (lambda rng: layer(*[(start, 1, wood(rng)) for start in (0, 0.33, 0.68)]), 1, 1),
    "drawer_open": (drawer(0.25), 1, 0.6),
    "drawer_close": (drawer(0.8), 1, 0.7),
    "chest_open": (lambda rng: layer((0, 0.6, latch(rng)), (0.08, 0.8, creak(rng, 0.6, (30, 120, 60), 340))), 1, 0.7),
    "chest_close": (door_close, 1, 0.7),
    "locker_open": (
        lambda rng: layer(
            (0, 0.7, latch(rng)), (0.05, 0.4, metal(rng)), (0.1, 0.4, creak(rng, 0.5, (300, 620, 480), 1200))
        ),
        1,
        0.7,
    ),
    "locker_close": (lambda rng: layer((0, 1, metal(rng)), (0.03, 0.6, latch(rng))), 1, 0.8),
    "lever": (lever, 1, 0.8),
    "valve_turn": (
        lambda rng: layer(
            (0, 1, creak(rng, 0.6, rng.uniform(250, 700, 4), 1100)), (0, 0.3, slide(rng, 0.6, 200, 1200))
        ),
        3,
        0.5,
    ),
    "stone_slide": (
        lambda rng: layer(
            (0, 1, slide(rng, 0.6, 70, 700)), (0, 0.2, grit(rng, 0.6, 40, 800, 4000)), (0.55, 0.6, thump(0.15, 90))
        ),
        1,
        0.7,
    ),
    "steam": (lambda rng: burst(rng, 2.5, 1800, 9000, 0.08), 1, 0.6),
    "switch_on": (clicks((0, 1900), (0.02, 1200)), 1, 0.5),
    "switch_off": (clicks((0, 1400), (0.025, 850)), 1, 0.5),
    "power_on": (power(25, 80, 100, 100), 1, 0.9),
    "power_off": (power(100, 60, 30, 12), 1, 0.9),
    "keypad_press": (lambda rng: layer((0, 0.6, click(rng, 1500)), (0.005, 0.4, beep(1320, 0.07))), 1, 0.4),
    "access_granted": (
        lambda rng: layer((0, 0.5, beep(990, 0.1)), (0.12, 0.5, beep(1480, 0.22)), (0.35, 1, latch(rng))),
        1,
        0.5,
    ),
    "access_denied": (lambda rng: layer((0, 1, beep(196, 0.18)), (0.24, 1, beep(185, 0.32))), 1, 0.35),
    "padlock_turn": (clicks((0, 2600), (0.04, 2100)), 1, 0.4),
    "padlock_open": (lambda rng: layer((0, 1, latch(rng)), (0.08, 0.5, strike(rng, 0.4, 1500))), 1, 0.7),
    "pickup": (lambda rng: layer((0, 0.8, rustle(rng, 0.3)), (0.04, 0.35, click(rng, 420))), 1, 0.5),
    "pickup_key": (jingle, 1, 0.5),
    "pickup_ammo": (
        lambda rng: layer(
            (0, 0.5, rustle(rng)), (0, 1, scatter(rng, 0.25, 9, lambda: click(rng, rng.uniform(1400, 2600))))
        ),
        1,
        0.5,
    ),
    "paper": (paper, 2, 0.45),
    "backpack": (lambda rng: layer((0, 0.6, creak(rng, 0.35, (150, 420, 300), 1800)), (0.1, 0.5, rustle(rng))), 1, 0.4),
    "combine": (lambda rng: layer((0, 0.4, rustle(rng, 0.25)), (0.2, 1, latch(rng))), 1, 0.6),
    "bandage": (lambda rng: layer((0, 0.8, grit(rng, 0.35, 140, 1000, 6000)), (0.35, 0.5, rustle(rng, 0.6))), 1, 0.5),
    "pills": (
        lambda rng: layer(
            *[
                (start, 1, scatter(rng, 0.1, 9, lambda: click(rng, rng.uniform(1800, 3200), 0.02)))
                for start in (0, 0.17, 0.33)
            ]
        ),
        1,
        0.5,
    ),
    "typewriter": (typewriter, 1, 0.7),
    "flashlight_click": (clicks((0, 2300), (0.045, 1700)), 1, 0.45),
    "flashlight_reload": (
        clicks((0, 1500), (0.08, 1650), (0.16, 1500), (0.55, 600), (0.7, 520), (1, 1600), (1.08, 1800)),
        1,
        0.5,
    ),
    "lantern_draw": (lambda rng: layer((0, 0.4, creak(rng, 0.3, (500, 800), 1700)), (0.1, 1, match(rng))), 1, 0.5),
    "lantern_hide": (lambda rng: layer((0, 0.5, creak(rng, 0.3, (750, 450), 1700)), (0.1, 0.7, rustle(rng))), 1, 0.4),
    "oil_pour": (pour, 1, 0.5),
    "match": (match, 1, 0.5),
    "candle_blow": (lambda rng: burst(rng, 0.7, 150, 1500, 0.05), 1, 0.5),
    "tape_insert": (tape(90, 140, 130), 1, 0.6),
    "tape_eject": (tape(140, 120, 80), 1, 0.6),
    "tape_play": (lambda rng: layer((0, 1, latch(rng)), (0.05, 0.3, motor(rng, 0.7, 60, 180, 190))), 1, 0.5),
    "tape_stop": (lambda rng: layer((0, 1, latch(rng)), (0, 0.3, motor(rng, 0.4, 190, 50))), 1, 0.5),
    "tv_on": (
        lambda rng: layer(
            (0, 1, click(rng, 800)),
            (0.02, 0.5, beep(100, 0.7) * decay(0.7)),
            (0.05, 0.25, grit(rng, 0.6, 40, 3000, 10000)),
        ),
        1,
        0.5,
    ),
    "channel_change": (lambda rng: layer((0, 1, click(rng, 900)), (0.02, 0.5, slide(rng, 0.2, 500, 7000))), 1, 0.5),
}

SOUNDS = {name: (in_room(make), count, peak) for name, (make, count, peak) in DRY.items()}
