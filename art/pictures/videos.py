"""Two home videos, traced through a box of a room and worn like an old tape."""

import subprocess
import tempfile

import numpy as np
from PIL import Image

from kit import audio, studio
from kit.canvas import MONO, Canvas
from kit.fields import mix, ramp, shade
from kit.files import ASSETS, output, seeded, to_image, to_pixels

WIDTH, HEIGHT, FRAME_RATE, SECONDS = 320, 240, 15, 12
HALF_WIDTH, CEILING, DEPTH = 1.0, 2.5, 8.0
BLACKOUTS = (5.2, 8.0, 10.2)  # The figure moves only while the lamp is out.
FIGURE_DISTANCES = (None, 4.6, 2.4, 0.7)


def texture(name):
    return to_pixels(
        Image.open(ASSETS / f"textures/{name}.png").convert("RGB").resize((256, 256), Image.Resampling.BOX)
    )


def sample(picture, u, v):
    return picture[(v * len(picture)).astype(int) % len(picture), (u * len(picture)).astype(int) % len(picture)]


def figure():
    """The zombie on a card 2 m square."""
    studio.clear((0.12, 0.12, 0.12))
    studio.place("zombie", clip="Scream", time=1.9)
    studio.light("SUN", (0.3, -0.2, 1), 0.6)
    studio.camera((0, 1, 20), (0, 1, 0), np.degrees(2 * np.arctan(1 / 20)))
    return to_pixels(studio.render(768, 768, 8, transparent=True))


def trace(time, walls, floor, ceiling, card):
    walked = 2.2 * ramp(time, 0, 5.5)
    eye = np.array([0.1 * np.sin(time * 1.1), 1.5 + 0.025 * np.sin(walked * 10), walked])
    x, y = np.meshgrid(np.linspace(-0.6, 0.6, WIDTH), np.linspace(0.45, -0.45, HEIGHT))
    pan = 0.45 * np.sin(time * 1.3) * ramp(time, 5, 2) + 0.012 * np.sin(time * 5.3)
    rays = np.dstack([x + pan + 0.04 * y, y - 0.06 + 0.01 * np.sin(time * 3.7), np.ones_like(x)]) + 1e-6
    reach = (np.where(rays > 0, [HALF_WIDTH, CEILING, DEPTH], [-HALF_WIDTH, 0, -1]) - eye) / rays
    side, distance = reach.argmin(axis=2), reach.min(axis=2)
    px, py, pz = np.moveaxis(eye + rays * distance[..., None], 2, 0)
    colour = shade(sample(walls, np.where(side == 0, pz, px) / 1.6, -py / 1.6), np.where(py < 0.15, 0.4, 1))
    colour = mix(colour, mix(sample(floor, pz / 2, px / 2), sample(ceiling, pz / 2, px / 2), py > 1), side == 1)
    doorway = np.where(side == 0, abs(pz % 2.8 - 1.6), abs(px))
    colour = mix(colour, (0.3, 0.22, 0.15), (side != 1) & (doorway < 0.52) & (py < 2.1))
    colour = mix(colour, (0.03, 0.03, 0.03), (side != 1) & (doorway < 0.43) & (py < 2.02))
    away = FIGURE_DISTANCES[np.searchsorted(BLACKOUTS, time)]
    if away:
        u, v = (eye[0] + rays[..., 0] * away) / 2 + 0.5, 1 - (eye[1] + rays[..., 1] * away) / 2
        seen = sample(card, u.clip(0, 0.99), v.clip(0, 0.99)) * (v < 1)[..., None]
        colour, distance = mix(colour, seen[..., :3], seen[..., 3]), np.where(seen[..., 3] > 0.5, away, distance)
    lamp = ramp(min(abs(time - moment) for moment in BLACKOUTS), 0.15, 0.3)
    return shade(colour, (0.05 + 2.6 * lamp) * np.exp(-2.6 * (x**2 + y**2)) / (1 + 0.09 * distance**2))


def worn(rng, picture, time, caption):
    """Adds the camera's lettering, then smeared colour, a tracking band, and snow at both ends."""
    pen = Canvas(WIDTH, HEIGHT).text(8, 91, caption, 6, face=MONO, anchor="lm")
    pen.text(125, 91, f"2:47:{10 + int(time)}", 6, face=MONO, anchor="rm").text(14, 9, "REC", 6, face=MONO, anchor="lm")
    if time % 1 < 0.6:
        pen.disc(10, 9, 2, (255, 40, 30, 255))
    lettering = to_pixels(pen.image())
    picture = mix(picture * (0.95, 1, 0.92) + 0.04, lettering[..., :3], lettering[..., 3])
    picture[..., 0] = np.roll(picture[..., 0], 2, axis=1)
    tracking = ramp(abs(np.arange(HEIGHT) - time * 55 % 420), 7, 0)
    shifts = (rng.normal(0, 0.35, HEIGHT) + 9 * tracking).astype(int)
    picture = np.array([np.roll(row, shift, axis=0) for row, shift in zip(picture, shifts)])
    snow = rng.random((HEIGHT // 2, WIDTH // 4, 1)).repeat(2, axis=0).repeat(4, axis=1)
    return mix(picture, snow, 0.025 + 0.3 * tracking[:, None] + 0.7 * (time < 0.3 or time > 11.5))


def soundtrack(rng):
    hum = audio.tone(audio.curve(SECONDS, 50)) + 0.5 * audio.tone(audio.curve(SECONDS, 150))
    parts = [
        (0, 0.03, hum),
        (0, 0.04, audio.hiss(rng, SECONDS, 800, 6000)),
        (0, 0.35, audio.hiss(rng, 0.4, 200, 8000)),
        (11.3, 0.35, audio.hiss(rng, 0.7, 200, 8000)),
        (3.4, 0.25, audio.creak(rng, 1.4, (30, 90, 50), 420)),
        (5.7, 0.2, audio.voice(rng, 2, (70, 82, 60), "uo@", 0.6)),
        (10.4, 0.9, audio.voice(rng, 1, (260, 420, 340), "ae", 0.8, 0.35)),
    ]
    parts += [(0.8 + 0.75 * step, 0.3, audio.strike(rng, 0.2, 90)) for step in range(6)]
    parts += [(moment - 0.25, 0.4, audio.strike(rng, 0.08, 1400)) for moment in BLACKOUTS]
    parts += [(8.3 + 0.5 * gasp, 0.15, audio.voice(rng, 0.35, (100,), "a@", 0, 1)) for gasp in range(4)]
    return audio.band(audio.room(rng, audio.layer(*parts), 0.9, 0.5), 90, 5000)[: SECONDS * audio.RATE]


def film(name, caption, surfaces):
    rng, scenery = seeded(name), [*map(texture, surfaces), figure()]
    moments = np.arange(SECONDS * FRAME_RATE) / FRAME_RATE
    frames = b"".join(to_image(worn(rng, trace(time, *scenery), time, caption)).tobytes() for time in moments)
    with tempfile.NamedTemporaryFile() as sound:
        sound.write(audio.samples(soundtrack(rng)))
        sound.flush()
        subprocess.run(
            [
                "ffmpeg",
                "-v",
                "error",
                "-y",
                "-f",
                "rawvideo",
                "-pix_fmt",
                "rgb24",
                "-s",
                f"{WIDTH}x{HEIGHT}",
                "-r",
                str(FRAME_RATE),
                "-i",
                "-",
                "-f",
                "f32le",
                "-ar",
                str(audio.RATE),
                "-i",
                sound.name,
                "-c:v",
                "libvpx",
                "-b:v",
                "320k",
                "-qmax",
                "45",
                "-g",
                str(FRAME_RATE),
                "-threads",
                "1",
                "-pix_fmt",
                "yuv420p",
                "-c:a",
                "libvorbis",
                *audio.BIT_EXACT,
                output(f"video/{name}.webm"),
            ],
            input=frames,
            check=True,
        )


def build():
    film("hallway", "OCT 14 1986", ("wallpaper", "floorboards", "plaster"))
    film("cellar", "NOV 02 1986", ("brick", "flagstones", "concrete"))
