"""Where results go, and the writers for pictures and materials."""

import json
import zlib
from pathlib import Path

import numpy as np
from PIL import Image

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def output(relative):
    """The path of a file in assets/, with its folder made."""
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def seeded(name):
    """A generator that depends on the name alone, so that one asset never changes another."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def to_image(pixels):
    """An image from rows of grey, RGB or RGBA values between 0 and 1."""
    return Image.fromarray((np.clip(pixels, 0, 1) * 255 + 0.5).astype(np.uint8))


def to_pixels(image):
    return np.asarray(image, dtype=float) / 255


def write_texture(name, picture, palette=False):
    """Writes textures/<name>.png. A palette makes a noisy opaque picture a third of the size."""
    image = picture if isinstance(picture, Image.Image) else to_image(picture)
    if palette:
        image = image.convert("RGB").quantize(128, Image.Quantize.MAXCOVERAGE, kmeans=2)
    image.save(output(f"textures/{name}.png"), optimize=True)
    return f"textures/{name}.png"


def write_material(name, **properties):
    lines = ",\n".join(f'  "{key}": {json.dumps(value)}' for key, value in properties.items())
    output(f"materials/{name}.json").write_text(f"{{\n{lines}\n}}\n")


def read_material(name):
    return json.loads((ASSETS / f"materials/{name}.json").read_text())
