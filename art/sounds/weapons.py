"""Shots, reloads and swings. The reloads keep time with the clips of the held weapons."""

import numpy as np

from kit.audio import burst, hiss, layer, room, strike, swell, thump
from sounds.mechanisms import clicks, rustle, slide


def shot(seconds, pitch):
    def make(rng):
        blast = layer(
            (0, 1, burst(rng, 0.03, 1200, 12000, 0.0001)),
            (0, 1.2, burst(rng, seconds, 120, 2800, 0.0003)),
            (0, 0.9, thump(seconds, pitch)),
            (0, 0.7, burst(rng, 2 * seconds, 40, 400)),
        )
        return room(rng, np.tanh(3 * blast), 4 * seconds, 0.3)

    return make


def rack(rng, pitch=700):
    return layer(
        (0, 0.3, slide(rng, 0.12, 1200, 5000)),
        (0, 1, clicks((0.1, pitch * 1.4), (0.24, pitch), (0.25, pitch * 2.3))(rng)),
    )


def magazine_change(seconds):
    def make(rng):
        return room(
            rng,
            layer(
                (0, 0.2, rustle(rng)),
                (0.18 * seconds, 0.6, clicks((0, 1500), (0.05, 900))(rng)),
                (0.2 * seconds, 0.2, slide(rng, 0.2, 1000, 4500)),
                (0.35 * seconds, 0.2, rustle(rng)),
                (0.62 * seconds, 1, clicks((0, 520), (0.02, 1300))(rng)),
                (0.72 * seconds, 1, rack(rng)),
            ),
        )

    return make


def shotgun_shot(rng):
    return layer((0, 1, shot(0.4, 52)(rng)), (0.4, 0.4, rack(rng, 420)))


def shotgun_reload(rng):
    shells = [(start, 0.7, clicks((0, 480), (0.05, 1100))(rng)) for start in (0.6, 1.05, 1.5)]
    return room(rng, layer((0, 0.25, rustle(rng)), *shells, (1.95, 1, rack(rng, 420))))


def swing(rng):
    return layer(
        (0, 1, hiss(rng, 0.4, 150, 650) * swell(0.4, 0.65) ** 2), (0.16, 0.5, hiss(rng, 0.18, 700, 2000) * swell(0.18))
    )


def bouncing(pitch, seconds):
    return lambda rng: room(
        rng,
        layer(
            *[
                (start, 0.6**index, strike(rng, seconds, pitch, 4))
                for index, start in enumerate((0, 0.13, 0.22, 0.28))
            ]
        ),
    )


SOUNDS = {
    "pistol_shot": (shot(0.22, 85), 1, 1),
    "automatic_shot": (shot(0.15, 100), 1, 1),
    "shotgun_shot": (shotgun_shot, 1, 1),
    "pistol_reload": (magazine_change(1.8), 1, 0.7),
    "automatic_reload": (magazine_change(2.2), 1, 0.7),
    "shotgun_reload": (shotgun_reload, 1, 0.7),
    "dry_fire": (clicks((0, 1700), (0.015, 1100)), 1, 0.5),
    "weapon_draw": (lambda rng: layer((0, 0.6, rustle(rng)), (0.25, 0.7, clicks((0, 1200), (0.06, 800))(rng))), 1, 0.5),
    "weapon_hide": (rustle, 1, 0.35),
    "axe_swing": (swing, 2, 0.6),
    "casing": (bouncing(3600, 0.2), 2, 0.3),
    "shell": (bouncing(700, 0.05), 1, 0.3),
}
