"""How each figure is dressed and coloured, as functions of points on the body at rest."""

import numpy as np

from kit.fields import mix, ramp, shade
from kit.sculpt import ball, folded, length, limb, lumps
from models import anatomy
from models.skeleton import ELBOW, HEAD_CENTRE, WRIST

BLOOD, CLOT, DIRT = (0.33, 0.05, 0.04), (0.13, 0.025, 0.02), (0.19, 0.16, 0.11)
WAIST = 1.0


class Living:
    """A man in a waxed jacket and jeans."""

    wasted = 0
    top_colour, trouser_colour, hair_colour = (0.29, 0.31, 0.23), (0.2, 0.24, 0.31), (0.17, 0.12, 0.08)

    def on_arm(self, points):
        return limb(folded(points), ELBOW, WRIST, 0.09, 0.09) < 0

    def neckline(self, points):
        x, y, z = np.moveaxis(points, -1, 0)
        return np.hypot(x, z + 0.015) - 0.058 + np.maximum(1.47 - y, 0) * 0.5

    def top(self, points):
        """Roughly how far inside the jacket's edges a point lies; negative where it is bare."""
        return np.minimum(np.where(self.on_arm(points), 1, points[..., 1] - 0.92), self.neckline(points))

    def trousers(self, points):
        return np.where(self.on_arm(points), -1, np.minimum(points[..., 1] - 0.1, WAIST - points[..., 1]))

    def shape(self, points):
        distance = anatomy.body(points, self.wasted)
        near = abs(distance) < 0.04
        p = points[near]
        folds = 0.0045 * abs(lumps(p * (1, 2.2, 1) + p[:, ::-1] * 0.6 + p[:, :1], 13))
        cloth = np.maximum(
            ramp(self.top(p), -0.003, 0.005) * (0.017 - folds), ramp(self.trousers(p), -0.003, 0.005) * (0.012 - folds)
        )
        collar = 0.012 * ramp(abs(self.neckline(p) - 0.014), 0.02, 0.004) * (p[:, 1] > 1.42)
        distance[near] -= cloth + collar
        return distance

    def skin(self, points):
        return shade((0.68, 0.53, 0.45), 1 + 0.03 * lumps(points, 50, 2))

    def hair(self, head):
        return ramp(head[:, 1] - 0.55 * head[:, 2] + 0.004 * lumps(head, 90), 0.018, 0.03)

    def face(self, colour, head):
        p = folded(head)
        lips = ramp(ball(p, (0, anatomy.MOUTH_HEIGHT, 0.09), (0.026, 0.009, 0.02)), 0.003, -0.002)
        brows = ramp(limb(p, (0.014, 0.025, 0.089), (0.044, 0.028, 0.078), 0.005, 0.005), 0.002, -0.002)
        colour = mix(colour, (0.47, 0.3, 0.27), lips * 0.7)
        strands = shade(self.hair_colour, 1 + 0.25 * lumps(head * (1, 0.12, 0.2), 400))
        return mix(colour, strands, np.maximum(self.hair(head), brows * (0.8 - 0.5 * self.wasted)))

    def top_pattern(self, points):
        x, y, z = folded(points).T
        pockets = ramp(abs(np.maximum(abs(x - 0.085) - 0.04, abs(y - 1.32) - 0.045)), 0.004, 0.001)
        placket = ramp(abs(x - 0.014), 0.003, 0.001) + ramp(np.hypot(x, y % 0.09 - 0.045), 0.008, 0.005)
        return shade(self.top_colour, 1 - 0.45 * (z > 0.03) * np.maximum(pockets, placket))

    def stains(self, colour, points):
        return mix(colour, DIRT, 0.3 * ramp(lumps(points, 9, 3), 0, 1.5))

    def colour(self, points):
        y, weave = points[:, 1], 1 + 0.05 * lumps(points, 260) + 0.07 * lumps(points * (1, 2.5, 1), 22, 2)
        colour = self.face(self.skin(points), points - HEAD_CENTRE)
        colour = mix(colour, shade((0.16, 0.12, 0.09), np.where(y < 0.018, 0.5, weave)), y < 0.105)
        trousers = mix(self.trouser_colour, (0.12, 0.09, 0.07), y > WAIST - 0.035)
        on_body = (abs(self.shape(points)) < 0.008) & (y < 1.58)
        past_wrist = self.on_arm(points) & ((folded(points) - WRIST) @ (WRIST - ELBOW) > 0.009)
        for depth, cloth in ((self.trousers(points), trousers), (self.top(points), self.top_pattern(points))):
            colour = shade(colour, 1 - 0.55 * ramp(abs(depth + 0.003), 0.012, 0) * (y < 1.48))
            colour = mix(colour, shade(cloth, weave), ramp(depth, -0.001, 0.001) * (on_body & ~past_wrist))
        return self.stains(colour, points)


class Victim(Living):
    top_colour, trouser_colour = (0.36, 0.29, 0.2), (0.22, 0.21, 0.2)

    def skin(self, points):
        return shade((0.6, 0.56, 0.5), 1 + 0.05 * lumps(points, 50, 2))

    def stains(self, colour, points):
        gore = length((points - (0.02, 1.16, 0.1)) * (1, 0.7, 1)) + 0.03 * lumps(points, 25, 3)
        colour = mix(super().stains(colour, points), BLOOD, ramp(gore, 0.2, 0.13))
        return mix(colour, mix(CLOT, (0.5, 0.16, 0.13), lumps(points, 60, 2)), ramp(gore, 0.1, 0.08))


class Undead(Living):
    """What is left of a man in a shirt and trousers."""

    wasted = 1
    top_colour, trouser_colour, hair_colour = (0.53, 0.51, 0.43), (0.22, 0.2, 0.18), (0.15, 0.14, 0.12)

    def top(self, points):
        x, y, z = np.moveaxis(points, -1, 0)
        rag = 0.016 * lumps(points * (1, 0.45, 1), 42, 2)
        hem = np.where(abs(x) > 0.21, y - np.where(x > 0, 1.27, 1.07), y - 0.97 - 0.3 * x)
        opening = np.where(z > 0, abs(x) - (y - 1.27) * 0.25, 1)
        holes = np.minimum(
            length((points - (-0.11, 1.22, 0.08)) * (1, 0.75, 1)) - 0.075, length(points - (0.06, 1.33, -0.12)) - 0.06
        )
        return np.minimum(np.min([hem, opening, holes], axis=0) + rag, self.neckline(points))

    def trousers(self, points):
        x, y, _ = np.moveaxis(points, -1, 0)
        tears = np.minimum(y - np.where(x > 0, 0.33, 0.11), length(points - (-0.11, 0.52, 0.09)) - 0.06)
        return np.minimum(super().trousers(points), tears + 0.022 * lumps(points * (1, 0.4, 1), 45, 2))

    def skin(self, points):
        colour = mix((0.54, 0.55, 0.47), (0.37, 0.39, 0.33), 0.4 + 0.4 * lumps(points, 28, 3))
        colour = mix(colour, (0.33, 0.24, 0.27), 0.6 * ramp(lumps(points + 3, 17, 3), 0.4, 1.4))
        colour = mix(colour, (0.2, 0.22, 0.26), 0.4 * ramp(abs(lumps(points + 5, 32, 2)), 0.07, 0))
        x, y, _ = points.T
        ribs = ramp(np.sin((y + 0.3 * abs(x)) * 190), 0, 1) * ramp(abs(y - 1.29), 0.16, 0.1) * (abs(x) < 0.16)
        return mix(shade(colour, 1 - 0.35 * ribs), CLOT, 0.85 * ramp(lumps(points + 9, 24, 3), 1.15, 1.45))

    def hair(self, head):
        return 0.9 * super().hair(head) * ramp(lumps(head * (1, 0.15, 0.2), 190, 2) - 16 * head[:, 1], -1.6, 0.2)

    def face(self, colour, head):
        p = folded(head)
        colour = mix(super().face(colour, head), (0.1, 0.06, 0.06), 0.92 * ramp(length(p - anatomy.EYE), 0.03, 0.013))
        colour = mix(colour, CLOT, ramp(length(p - (0.008, -0.035, 0.096)), 0.008, 0.004))
        mouth = ball(p, (0, anatomy.MOUTH_HEIGHT, 0.075), (0.028, 0.014, 0.04))
        colour = mix(colour, BLOOD, 0.85 * ramp(mouth + 0.004 * lumps(head, 110), 0.009, 0.002))
        return mix(colour, (0.05, 0.01, 0.01), ramp(mouth, 0.001, -0.004))

    def stains(self, colour, points):
        x, y, z = points.T
        colour = mix(
            colour, DIRT, 0.55 * ramp(lumps(points, 8, 4) + 1.5 * ramp(y, 0.6, 0), -0.4, 1.5) * ramp(y, 1.6, 1.45)
        )
        runs = lumps(points * (1, 0.12, 1), 75, 2)
        bib = ramp(runs + 1.1 - abs(x) * 28 - 4 * (1.6 - y), -0.3, 0.2) * ramp(y, 1.61, 1.595) * (z > 0)
        wound = ramp(length(points - (-0.11, 1.19, 0.08)) + 0.025 * runs, 0.085, 0.03)
        hands = ramp(abs(x) + 0.02 * lumps(points, 50, 2), 0.44, 0.49)
        return mix(
            colour, mix(BLOOD, CLOT, 0.4 + 0.4 * lumps(points, 45, 2)), 0.85 * np.max([bib, wound, hands], axis=0)
        )


class Footman(Undead):
    """What is left of a footman in his livery: a dark coat with two rows of brass buttons."""

    top_colour, trouser_colour, hair_colour = (0.1, 0.12, 0.17), (0.08, 0.08, 0.09), (0.09, 0.08, 0.07)

    def top_pattern(self, points):
        x, y, z = folded(points).T
        buttons = ramp(np.hypot(x - 0.055, (y - 1.04) % 0.075 - 0.037), 0.011, 0.007) * (y > 1.0) * (y < 1.36)
        return mix(super().top_pattern(points), (0.5, 0.38, 0.16), buttons * (z > 0.03))


class Gowned(Undead):
    """A woman in a long dress: a skirt hangs from the waist to `hem`, and long hair runs down her back."""

    hem = 0.35

    def skirt(self, points):
        x, y, z = np.moveaxis(points, -1, 0)
        flare = 0.17 + 0.11 * ramp(WAIST - y, 0, WAIST - self.hem) + 0.006 * lumps(points * (1, 0.3, 1), 30, 2)
        return np.max([np.hypot(x, (z + 0.01) * 1.6) - flare, y - WAIST - 0.02, self.hem - y], axis=0)

    def shape(self, points):
        return np.minimum(super().shape(points), self.skirt(points))

    def trousers(self, points):
        return np.where(self.on_arm(points), -1, np.minimum(points[..., 1] - self.hem, WAIST - points[..., 1]))

    def colour(self, points):
        x, y, z = points.T
        hair = ramp(abs(x) - 0.12 + 0.01 * lumps(points * (1, 0.1, 1), 200), 0.02, 0) * (z < -0.05) * (y > 1.3)
        return mix(super().colour(points), shade(self.hair_colour, 1 + 0.25 * lumps(points * (1, 0.1, 1), 300)), hair)


class Maid(Gowned):
    """What is left of a maid: a black dress, with a white apron and cap."""

    top_colour, trouser_colour, hair_colour = (0.07, 0.07, 0.08), (0.07, 0.07, 0.08), (0.2, 0.13, 0.08)
    linen = (0.7, 0.68, 0.62)

    def colour(self, points):
        x, y, z = points.T
        head = points - HEAD_CENTRE
        apron = (abs(x) < 0.15) * (y > 0.45) * (y < 1.0) + (abs(x) < 0.085) * (y > 0.98) * (y < 1.3)
        cap = (head[:, 1] > 0.075) * (head[:, 2] < 0.07)
        return self.stains(mix(super().colour(points), self.linen, np.maximum(apron * (z > 0.02), cap)), points)


class Lady(Gowned):
    """What is left of Mrs Vane, buried seven years ago in her long nightgown, her grey hair loose."""

    hem = 0.12
    top_colour, trouser_colour, hair_colour = (0.62, 0.6, 0.53), (0.62, 0.6, 0.53), (0.5, 0.49, 0.46)


class Eleanor(Gowned):
    """What is left of Eleanor, in a blue dress with a white collar."""

    hem = 0.3
    top_colour, trouser_colour, hair_colour = (0.13, 0.17, 0.3), (0.13, 0.17, 0.3), (0.3, 0.19, 0.1)

    def colour(self, points):
        collar = ramp(abs(self.neckline(points) - 0.02), 0.022, 0.014) * (points[:, 1] > 1.4) * (points[:, 1] < 1.5)
        return mix(super().colour(points), (0.7, 0.68, 0.62), collar)
