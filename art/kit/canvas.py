"""Smooth vector drawing on a picture whose coordinates run from 0 to 100 down its height."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

WHITE = (255, 255, 255, 255)
CLEAR = (255, 255, 255, 0)
SANS = "DejaVuSansCondensed-Bold.ttf"
SERIF = "DejaVuSerif.ttf"
SCRIPT = "DejaVuSerifCondensed-Italic.ttf"
MONO = "DejaVuSansMono-Bold.ttf"
OVERSAMPLING = 4


def polar(x, y, radius, degrees):
    """A point around (x, y), clockwise from the top."""
    return x + radius * np.sin(np.radians(degrees)), y - radius * np.cos(np.radians(degrees))


class Canvas:
    """Shapes replace what lies under them, so drawing in CLEAR cuts a hole. Every call returns the canvas."""

    def __init__(self, width, height=None, ground=CLEAR):
        self.size = (width, height or width)
        self.unit = self.size[1] * OVERSAMPLING / 100
        self.large = Image.new("RGBA", [side * OVERSAMPLING for side in self.size], ground)
        self.pen = ImageDraw.Draw(self.large)

    def scaled(self, values):
        return [round(value * self.unit) for value in np.ravel(values)]

    def box(self, left, top, right, bottom, radius=0, ink=WHITE):
        self.pen.rounded_rectangle(self.scaled([left, top, right, bottom]), round(radius * self.unit), ink)
        return self

    def oval(self, x, y, half_width, half_height, ink=WHITE):
        self.pen.ellipse(self.scaled([x - half_width, y - half_height, x + half_width, y + half_height]), ink)
        return self

    def disc(self, x, y, radius, ink=WHITE):
        return self.oval(x, y, radius, radius, ink)

    def polygon(self, points, ink=WHITE):
        self.pen.polygon(self.scaled(points), ink)
        return self

    def line(self, points, width, ink=WHITE):
        self.pen.line(self.scaled(points), ink, round(width * self.unit))
        for x, y in np.reshape(points, (-1, 2)):
            self.disc(x, y, width / 2 - 0.5 / self.unit, ink)
        return self

    def arc(self, x, y, radius, width, start=0, end=360, ink=WHITE):
        return self.line([polar(x, y, radius, angle) for angle in np.linspace(start, end, 72)], width, ink)

    def text(self, x, y, words, height, ink=WHITE, face=SANS, anchor="mm"):
        font = ImageFont.truetype(face, round(height * self.unit))
        self.pen.text(self.scaled([x, y]), words, ink, font, anchor)
        return self

    def paste(self, image, x, y, height):
        """Lays a square image over the canvas, centred on (x, y)."""
        side = round(height * self.unit)
        corner = tuple(self.scaled([x - height / 2, y - height / 2]))
        self.large.alpha_composite(image.resize((side, side), Image.Resampling.LANCZOS), corner)
        return self

    def image(self):
        return self.large.resize(self.size, Image.Resampling.BOX)

    def tintable(self):
        """The shape alone, white even where it is transparent, so that filtering leaves no dark fringe."""
        alpha = self.image().getchannel("A")
        return Image.merge("RGBA", [Image.new("L", self.size, 255)] * 3 + [alpha])
