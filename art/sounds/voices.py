"""The player's breath and cries, and the zombie's."""

import numpy as np

from kit.audio import layer, room, voice
from sounds.materials import grit, squelch

ZOMBIE_THROAT = 0.84  # Lower resonances make a bigger, slacker throat.


def breath(rng, seconds):
    """In, then out."""
    return layer(
        (0, 0.55, voice(rng, seconds * 0.4, (120,), "@e", 0, 1)),
        (seconds * 0.44, 1, voice(rng, seconds * 0.5, (130, 105), "a@", 0.05, 0.93)),
    )


def panting(rng):
    lengths = np.linspace(0.62, 1.3, 8)
    return layer(
        *[
            (start, 1.3 - 0.6 * length, breath(rng, length))
            for start, length in zip(np.cumsum(lengths) - lengths, lengths)
        ]
    )


def cry(seconds, pitches, vowels):
    return lambda rng: room(
        rng,
        voice(rng, seconds * rng.uniform(0.85, 1.2), np.multiply(pitches, rng.uniform(0.9, 1.15)), vowels, 0.2, 0.18),
    )


def growl(seconds, pitches, vowels, rasp):
    """Two throats a little apart, over a wet rattle."""

    def make(rng):
        length, tune = seconds * rng.uniform(0.9, 1.1), np.multiply(pitches, rng.uniform(0.85, 1.15, len(pitches)))
        return room(
            rng,
            layer(
                (0, 1, voice(rng, length, tune, vowels, rasp, 0.2, ZOMBIE_THROAT)),
                (0.02, 0.5, voice(rng, length, tune * 0.53, vowels, 0.9, 0.15, ZOMBIE_THROAT * 0.85)),
                (0.05, 0.12, squelch(rng, length * 0.8)),
            ),
            0.6,
            0.25,
        )

    return make


def feeding(rng):
    bites = [
        (start + lag, gain, sound)
        for start in (0, 1.3, 2.6)
        for lag, gain, sound in (
            (0, 0.8, grit(rng, 0.12, 14, 400, 3000)),
            (0.1, 1, squelch(rng, 0.45)),
            (0.6, 0.7, squelch(rng, 0.3)),
            (0.4, 0.35, voice(rng, 0.8, (62, 78, 55), "uo", 0.8, 0.3, ZOMBIE_THROAT)),
        )
    ]
    return room(rng, layer(*bites))


SOUNDS = {
    "player_pain": (cry(0.33, (150, 175, 110), "a@"), 3, 0.75),
    "player_death": (cry(1.5, (190, 220, 150, 100, 60), "aa@u"), 1, 0.85),
    "player_jump": (cry(0.16, (125, 140), "@u"), 1, 0.35),
    "breath": (lambda rng: breath(rng, 2), 1, 0.3),
    "breath_scared": (panting, 1, 0.45),
    "zombie_idle": (growl(2, (68, 88, 80, 54), "uo@u", 0.6), 4, 0.6),
    "zombie_alert": (growl(1, (75, 100, 160), "@ae", 0.7), 2, 0.8),
    "zombie_chase": (growl(1.3, (110, 150, 125, 90), "a@a", 0.8), 2, 0.8),
    "zombie_attack": (growl(0.7, (120, 220, 110), "ea@", 0.9), 3, 0.9),
    "zombie_hit": (growl(0.4, (190, 150, 85), "a@", 0.8), 3, 0.85),
    "zombie_scream": (growl(1.7, (170, 430, 470, 440, 400, 190), "eaaa@", 0.75), 1, 1),
    "zombie_agony": (growl(3, (90, 150, 100, 240, 260, 80), "uoeaao", 0.6), 1, 0.8),
    "zombie_death": (growl(1.7, (200, 130, 70, 32), "aou", 0.8), 1, 0.85),
    "zombie_eat": (feeding, 1, 0.7),
}
