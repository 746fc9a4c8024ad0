"""Footsteps and blows on each kind of surface, and water."""

from kit.audio import burst, creak, curve, decay, hiss, layer, level, room, scatter, strike, swell, thump, tone


def grit(rng, seconds, count, low, high):
    return scatter(rng, seconds, count, lambda: burst(rng, rng.uniform(0.006, 0.03), low, high))


def bubble(rng, low=450, high=1900):
    pitch = rng.uniform(low, high)
    seconds = 0.03 + 45 / pitch
    return tone(curve(seconds, pitch, pitch * 1.7)) * decay(seconds, 0.002)


def splash(rng, seconds):
    return layer(
        (0, 0.8, burst(rng, seconds, 350, 4500, 0.03)),
        (0, 0.4, burst(rng, seconds, 80, 500, 0.05)),
        (0.04, 0.45, scatter(rng, seconds, round(60 * seconds), lambda: bubble(rng))),
    )


def squelch(rng, seconds):
    return layer(
        (0, 0.7, grit(rng, seconds, 26, 500, 3200)), (0, 0.4, scatter(rng, seconds, 9, lambda: bubble(rng, 200, 700)))
    )


def wood(rng):
    return layer((0, 1, strike(rng, 0.2, rng.uniform(125, 175), 12, 0.85)), (0, 0.5, thump(0.16, 78)))


def stone(rng):
    return layer(
        (0, 0.8, burst(rng, 0.07, 280, 3800)),
        (0, 0.7, thump(0.08, rng.uniform(105, 135))),
        (0.01, 0.2, grit(rng, 0.12, 14, 2000, 8000)),
    )


def metal(rng):
    return layer((0, 0.8, strike(rng, 0.7, rng.uniform(210, 300), 18, 0.9)), (0, 0.5, thump(0.12, 95)))


def earth(rng):
    return layer(
        (0, 0.8, burst(rng, 0.18, 60, 450, 0.008)), (0, 0.5, thump(0.12, 70)), (0, 0.2, grit(rng, 0.14, 22, 900, 4000))
    )


def grass(rng):
    return layer((0, 0.7, earth(rng)), (0, 0.3, hiss(rng, 0.24, 1800, 7000) * swell(0.24, 0.2)))


def gravel(rng):
    return layer((0, 0.5, earth(rng)), (0, 0.8, grit(rng, 0.2, 70, 900, 6000)))


def flesh(rng):
    return layer(
        (0, 1, thump(0.17, rng.uniform(75, 95))), (0, 0.7, burst(rng, 0.08, 200, 1800)), (0.01, 0.4, squelch(rng, 0.2))
    )


def carpet(rng):
    return layer((0, 1, burst(rng, 0.16, 50, 300, 0.012)), (0, 0.08, burst(rng, 0.2, 900, 3000, 0.03)))


def water(rng):
    return splash(rng, 0.55)


def glass(rng):
    return strike(rng, 0.35, rng.uniform(1300, 1900), 6)


def footstep(surface):
    """Heel, then toe."""

    def make(rng):
        parts = [
            (0, 1, level(surface(rng))),
            (rng.uniform(0.06, 0.1), 0.45, level(surface(rng))),
            (0.03, 0.05, burst(rng, 0.16, 900, 4500, 0.04)),
        ]
        if surface is wood and rng.random() < 0.5:
            parts.append((0.05, 0.14, creak(rng, 0.25, (60, 130, 90), 480)))
        return room(rng, layer(*parts))

    return make


def impact(surface):
    return lambda rng: room(rng, layer((0, 1, level(surface(rng))), (0, 0.35, burst(rng, 0.03, 500, 6000))), 0.5)


def splinter(rng):
    return layer(
        (0, 1, scatter(rng, 0.16, 18, lambda: strike(rng, 0.05, rng.uniform(400, 1500)))), (0.03, 0.7, wood(rng))
    )


def crate_break(rng):
    clatter = scatter(rng, 0.7, 10, lambda: strike(rng, 0.14, rng.uniform(180, 460)))
    return room(rng, layer((0, 1, splinter(rng)), (0, 0.7, thump(0.3, 60)), (0.15, 0.6, clatter)), 0.6)


def glass_break(rng):
    shards = scatter(rng, 0.6, 40, lambda: strike(rng, 0.18, rng.uniform(2000, 6000), 4))
    return room(rng, layer((0, 0.8, burst(rng, 0.2, 1500, 11000)), (0, 0.6, glass(rng)), (0.02, 0.7, shards)))


SOUNDS = {
    **{
        f"step_{surface.__name__}": (footstep(surface), 4, 0.6)
        for surface in (wood, stone, metal, earth, grass, gravel, carpet, water, flesh)
    },
    **{
        f"impact_{surface.__name__}": (impact(surface), 3, 0.9)
        for surface in (wood, stone, metal, earth, flesh, water, glass)
    },
    "step_ladder": (footstep(lambda rng: strike(rng, 0.18, rng.uniform(230, 300))), 4, 0.6),
    "land": (
        lambda rng: room(rng, layer((0, 1, thump(0.25, 62)), (0, 0.5, stone(rng)), (0.05, 0.6, earth(rng)))),
        1,
        0.8,
    ),
    "body_fall": (
        lambda rng: room(rng, layer((0, 0.6, carpet(rng)), (0.18, 1, flesh(rng)), (0.36, 0.4, carpet(rng)))),
        1,
        0.9,
    ),
    "wood_crack": (
        lambda rng: room(rng, layer((0, 0.4, creak(rng, 0.25, (50, 200), 520)), (0.18, 1, splinter(rng)))),
        2,
        0.9,
    ),
    "crate_break": (crate_break, 1, 1),
    "glass_break": (glass_break, 1, 0.9),
    "water_enter": (lambda rng: room(rng, splash(rng, 1.3), 0.8), 1, 0.9),
    "water_leave": (
        lambda rng: room(
            rng, layer((0, 0.6, splash(rng, 0.6)), (0.2, 0.4, scatter(rng, 1.1, 16, lambda: bubble(rng))))
        ),
        1,
        0.6,
    ),
    "drip": (lambda rng: room(rng, bubble(rng, 900, 1500), 1.2, 0.5), 2, 0.4),
}
