"""An inventory icon for every item model."""

import numpy as np
from PIL import Image

from kit import studio
from kit.files import ASSETS, write_texture

SIZE = 128


def build():
    for path in sorted((ASSETS / "models").glob("item_*.glb")):
        studio.clear((0.75, 0.75, 0.8))
        objects = studio.place(path.stem)
        width, depth, height = np.max([part.dimensions for part in objects], axis=0)
        lies_flat = height < 0.3 * max(width, depth)
        studio.frame(objects, (-0.6, 1.7, 0.8) if lies_flat else (-0.4, 0.5, 1))
        studio.light("SUN", (1.5, 2, 1.2), 3)
        studio.light("SUN", (-2, 1, -1.5), 2, (0.8, 0.9, 1))
        icon = studio.render(2 * SIZE, 2 * SIZE, 12, transparent=True).resize((SIZE, SIZE), Image.Resampling.LANCZOS)
        write_texture(f"icons/{path.stem.removeprefix('item_')}", icon)
