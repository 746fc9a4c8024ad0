"""Interface sounds, stings, and loops. A loop's tones fit it a whole number of times, so it has no seam."""

import numpy as np

from kit.audio import (
    RATE,
    band,
    burst,
    creak,
    curve,
    decay,
    hiss,
    layer,
    level,
    looped,
    resonate,
    room,
    strike,
    swell,
    thump,
    times,
    tone,
    wander,
)
from sounds.materials import bubble, grit, metal, splash
from sounds.mechanisms import click

LOOP = 16


def pitch_of(semitones):
    """Counted from the A below middle C."""
    return 220 * 2 ** (semitones / 12)


def chime(semitones, seconds=2):
    """Like a felted piano string."""
    pitch = pitch_of(semitones)
    return layer(
        *[
            (
                0,
                1 / partial**1.6,
                tone(curve(length, pitch * partial * (1 + 0.0006 * partial**2))) * decay(length, 0.004),
            )
            for partial in range(1, 7)
            for length in [seconds / partial**0.5]
        ]
    )


def phrase(gap, *notes, seconds=1.5):
    return lambda rng: room(
        rng, layer(*[(gap * index, 1, chime(note, seconds)) for index, note in enumerate(notes)]), seconds, 0.35
    )


def drone(seconds, *pitches):
    return level(
        sum(
            np.sin(2 * np.pi * round(pitch * seconds) / seconds * times(seconds)) / (1 + index / 2)
            for index, pitch in enumerate(pitches)
        )
    )


def strings(rng, seconds, notes, glide):
    bowed = [
        np.cumsum(curve(seconds, pitch_of(note), pitch_of(note + glide)) * (1 + 0.012 * wander(rng, seconds, 9)))
        for note in notes
    ]
    return level(band(sum(phase / RATE % 1 - 0.5 for phase in bowed), 200, 4000))


def sting(rng):
    shriek = strings(rng, 2.6, (12, 13, 18, 23, 24, 25, 30, 31), 1) * decay(2.6, 0.015) ** 0.7
    return room(
        rng,
        layer(
            (0, 1, np.tanh(3 * shriek)),
            (0, 0.6, thump(1.6, 52)),
            (0, 0.4, strike(rng, 2, 110, 24, 0.93)),
            (0, 0.5, burst(rng, 0.4, 300, 7000)),
        ),
        1.8,
        0.4,
    )


def dread(rng):
    return room(
        rng, layer((0, 0.6, strings(rng, 4, (-12, -11, -6, 0, 1), -1) * swell(4, 0.3)), (0, 1, thump(2.5, 40))), 2, 0.5
    )


def wind(rng, brightness):
    gusts = 0.6 + 0.4 * wander(rng, LOOP, 0.3)
    whistle = sum(
        resonate(hiss(rng, LOOP, 100, 2000), [pitch], 22) * wander(rng, LOOP, 0.25) ** 2 for pitch in (330, 410, 560)
    )
    return hiss(rng, LOOP, 110, brightness) * gusts + 0.3 * whistle * gusts


def now_and_then(rng, count, make, echo):
    events = [((index + rng.random() * 0.7) * LOOP / count, rng.uniform(0.4, 1), make()) for index in range(count)]
    return level(looped(room(rng, layer(*events), echo, 0.9), LOOP))


def house(rng):
    creaks = now_and_then(rng, 3, lambda: creak(rng, 1.2, rng.uniform(15, 70, 4), rng.uniform(200, 380)), 1.2)
    return wind(rng, 260) + 0.07 * drone(LOOP, 55, 55.25, 82) + 0.2 * creaks


def yard(rng):
    t = times(LOOP)
    crickets = sum(
        drone(LOOP, pitch) * np.sin(2 * np.pi * 15 * t) ** 2 * np.maximum(np.sin(2 * np.pi * rate * t), 0) ** 4
        for pitch, rate in ((4300, 1.25), (3900, 0.9375))
    )
    return wind(rng, 650) + 0.012 * crickets + 0.07 * hiss(rng, LOOP, 2000, 7000) * wander(rng, LOOP, 0.3) ** 2


def cellar(rng):
    drips, pipes = now_and_then(rng, 9, lambda: bubble(rng, 800, 1700), 1.8), now_and_then(
        rng, 2, lambda: band(metal(rng), 80, 700), 2.5
    )
    return 0.5 * hiss(rng, LOOP, 70, 200) + 0.14 * drone(LOOP, 73.5, 73.8, 104, 147) + 0.3 * drips + 0.3 * pipes


def menu(rng):
    notes = [
        (start, 1, chime(note, 5))
        for start, note in ((0, 0), (0, -12), (2, 7), (3, 8), (5, 3), (8, -1), (8, -16), (10, 2), (11, 3), (13, -5))
    ]
    return (
        0.16 * drone(LOOP, 55, 55.19, 110.12, 164.8)
        + 0.2 * wind(rng, 300)
        + 0.6 * level(looped(room(rng, layer(*notes), 3.5, 0.8), LOOP))
    )


def chase(rng):
    drums = [
        (0.4 * beat + lag, gain, thump(0.4, 52))
        for beat in range(20)
        for lag, gain in ((0, 1), (0.2, 0.35 + 0.3 * (beat % 2)))
    ]
    bows = [
        (2 * bar, 0.35, strings(rng, 3, (note, note + 1, note + 18), 0.4) * swell(3))
        for bar, note in enumerate((0, 1, 0, 3))
    ]
    return looped(room(rng, layer(*drums, *bows), 1, 0.4), 8)


def radio(rng):
    """A slow waltz from far away."""
    bars = (
        (0, (12, 15, 19)),
        (-4, (20, 19, 15)),
        (-7, (17, 20, 17)),
        (0, (19, 15, 12)),
        (-7, (14, 17, 20)),
        (0, (19, 12, 15)),
        (-5, (14, 11, 14)),
        (0, (12, 7, 12)),
    )
    notes = [
        (2 * bar + beat * 2 / 3, gain, chime(note))
        for bar, (root, tune) in enumerate(bars)
        for beat in range(3)
        for gain, note in ((1, tune[beat]), (0.6, root + (7 if beat else -12)))
    ]
    music = band(np.tanh(2 * level(looped(layer(*notes), LOOP))), 350, 2600) * (0.75 + 0.25 * wander(rng, LOOP, 0.6))
    return (
        music
        + 0.12 * hiss(rng, LOOP, 500, 4500)
        + 0.15 * now_and_then(rng, 24, lambda: grit(rng, 0.1, 4, 900, 5000), 0.05)
    )


SOUNDS = {
    "ui_hover": (lambda rng: click(rng, 1100, 0.03), 1, 0.15),
    "ui_click": (lambda rng: layer((0, 1, click(rng, 620, 0.08)), (0, 0.5, thump(0.08, 170))), 1, 0.35),
    "ui_back": (lambda rng: layer((0, 1, click(rng, 380, 0.08)), (0, 0.5, thump(0.1, 120))), 1, 0.35),
    "ui_error": (phrase(0.1, -8, -9, seconds=0.4), 1, 0.35),
    "hint": (phrase(0, 19, seconds=0.9), 1, 0.25),
    "objective_new": (phrase(0.18, 0, 7), 1, 0.4),
    "objective_done": (phrase(0.14, 3, 7, 12), 1, 0.4),
    "puzzle_solved": (phrase(0.17, 0, 7, 14, 15, seconds=2.2), 1, 0.5),
    "jumpscare": (sting, 1, 1),
    "dread": (dread, 1, 0.8),
}

LOOPS = {
    "ambience_house": (house, 0.45),
    "ambience_yard": (yard, 0.5),
    "ambience_cellar": (cellar, 0.5),
    "menu_drone": (menu, 0.6),
    "chase_music": (chase, 0.7),
    "radio": (radio, 0.6),
    "water_loop": (lambda rng: now_and_then(rng, 22, lambda: band(splash(rng, 1.4), 100, 1500), 1.2), 0.35),
    "heartbeat": (
        lambda rng: looped(band(layer((0.02, 1, thump(0.26, 54)), (0.3, 0.7, thump(0.2, 66))), 25, 320), 0.85),
        0.9,
    ),
    "static": (lambda rng: hiss(rng, 2, 300, 7000) + 0.06 * drone(2, 50, 100), 0.35),
    "electric_hum": (
        lambda rng: drone(2, 100, 50, 200, 300, 500, 700) + 0.05 * hiss(rng, 2, 3000, 8000) * drone(2, 50) ** 8,
        0.25,
    ),
    "tape_rewind": (
        lambda rng: 0.4 * drone(2, 410, 820, 1235) + hiss(rng, 2, 700, 4500) * (1 + 0.4 * drone(2, 14)),
        0.3,
    ),
}
