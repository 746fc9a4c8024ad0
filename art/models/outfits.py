"""How each figure is dressed and coloured, as functions of points on the body at rest."""

import numpy as np

from kit.fields import mix, ramp, shade
from kit.sculpt import ball, blend, folded, length, limb, lumps
from kit.space import unit
from models import anatomy
from models.skeleton import ELBOW, HEAD_CENTRE, SHOULDER, WRIST

BLOOD, CLOT, DIRT = (0.33, 0.05, 0.04), (0.13, 0.025, 0.02), (0.19, 0.16, 0.11)
WAIST = 1.0


class Living:
    """A man in a waxed jacket and jeans."""

    wasted = 0
    top_colour, trouser_colour, hair_colour = (0.29, 0.31, 0.23), (0.2, 0.24, 0.31), (0.17, 0.12, 0.08)
    room_behind_head = 0.12  # How far the head's sculpture reaches behind its middle.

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

    def head(self, points):
        """Around the middle of the head."""
        return anatomy.head(points, self.wasted)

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
    top_hem = 0.97  # The height of the top's hem at the middle of the front.

    def top(self, points):
        x, y, z = np.moveaxis(points, -1, 0)
        rag = 0.016 * lumps(points * (1, 0.45, 1), 42, 2)
        hem = np.where(abs(x) > 0.21, y - np.where(x > 0, 1.27, 1.07), y - self.top_hem - 0.3 * x)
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


class Doctor(Undead):
    """What is left of Dr Vane: a tweed jacket over a shirt and tie, a stethoscope round his neck, wire spectacles and
    grey hair."""

    top_hem = 0.8
    top_colour, trouser_colour, hair_colour = (0.34, 0.27, 0.18), (0.19, 0.19, 0.2), (0.55, 0.54, 0.5)
    shirt, tie = (0.72, 0.7, 0.64), (0.32, 0.06, 0.07)
    tube, steel, gold = (0.06, 0.06, 0.06), (0.6, 0.6, 0.58), (0.5, 0.4, 0.2)

    def top_pattern(self, points):
        x, y, _ = folded(points).T
        herringbone = np.sin((y + abs((x * 40) % 2 - 1) / 40) * 400)
        return shade(self.top_colour, 1 + 0.1 * herringbone)

    def face(self, colour, head):
        p = folded(head)
        rims = ramp(abs(length((p - anatomy.EYE) * (1, 1.3, 1)) - 0.021), 0.0035, 0.0018) * (p[:, 2] > 0.055)
        bridge = ramp(limb(p, (0, 0.014, 0.09), (0.011, 0.013, 0.087), 0.002, 0.002), 0.0015, 0)
        arms = ramp(limb(p, (0.051, 0.01, 0.062), (0.074, 0.004, -0.006), 0.002, 0.002), 0.0015, 0)
        return mix(super().face(colour, head), self.gold, np.max([rims, bridge, arms], axis=0))

    def stains(self, colour, points):
        """Under the blood: the shirt and tie where the jacket opens, and the stethoscope from collar to chest."""
        x, y, z = folded(points).T
        front = (z > 0.02) & (y > 1.27) & (y < 1.5)
        opening = front * ramp(x - (y - 1.27) * 0.25, 0.004, -0.004)
        colour = mix(colour, self.shirt, opening)
        colour = mix(colour, self.tie, opening * ramp(x - 0.011 - (1.45 - y) * 0.02, 0.003, 0))
        collar = ramp(abs(self.neckline(points) - 0.012), 0.008, 0.004) * (y > 1.42) * (y < 1.52)
        hanging = ramp(abs(x - 0.07 - (y - 1.3) * 0.12), 0.007, 0.004) * front * (y > 1.3) * (y < 1.46)
        colour = mix(colour, self.tube, np.maximum(collar, hanging))
        chest_piece = ramp(np.hypot(x - 0.07, y - 1.28), 0.02, 0.016) * (z > 0.02) * (points[:, 0] > 0)
        return super().stains(mix(colour, self.steel, chest_piece), points)


class Gowned(Living):
    """A woman in a long dress: a skirt hangs from the waist to `hem`, and her hair runs down her back to `nape`."""

    hem, nape = 0.35, 1.3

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
        hair = ramp(abs(x) - 0.12 + 0.01 * lumps(points * (1, 0.1, 1), 200), 0.02, 0) * (z < -0.05) * (y > self.nape)
        return mix(super().colour(points), shade(self.hair_colour, 1 + 0.25 * lumps(points * (1, 0.1, 1), 300)), hair)


class Maid(Gowned, Undead):
    """What is left of a maid: a black dress, with a white apron and cap."""

    top_colour, trouser_colour, hair_colour = (0.07, 0.07, 0.08), (0.07, 0.07, 0.08), (0.2, 0.13, 0.08)
    linen = (0.7, 0.68, 0.62)

    def colour(self, points):
        x, y, z = points.T
        head = points - HEAD_CENTRE
        apron = (abs(x) < 0.15) * (y > 0.45) * (y < 1.0) + (abs(x) < 0.085) * (y > 0.98) * (y < 1.3)
        cap = (head[:, 1] > 0.075) * (head[:, 2] < 0.07)
        return self.stains(mix(super().colour(points), self.linen, np.maximum(apron * (z > 0.02), cap)), points)


class Lady(Gowned, Undead):
    """What is left of Mrs Vane, buried seven years ago in her long nightgown, her grey hair loose."""

    hem = 0.12
    top_colour, trouser_colour, hair_colour = (0.62, 0.6, 0.53), (0.62, 0.6, 0.53), (0.5, 0.49, 0.46)


class Eleanor(Gowned, Undead):
    """What is left of Eleanor, in a blue dress with a white collar."""

    hem = 0.3
    top_colour, trouser_colour, hair_colour = (0.13, 0.17, 0.3), (0.13, 0.17, 0.3), (0.3, 0.19, 0.1)

    def colour(self, points):
        collar = ramp(abs(self.neckline(points) - 0.02), 0.022, 0.014) * (points[:, 1] > 1.4) * (points[:, 1] < 1.5)
        return mix(super().colour(points), (0.7, 0.68, 0.62), collar)


class Nurse(Gowned):
    """Marit in her nurse's dress: pale blue with white trim and short sleeves, a dark belt with a silver buckle, a
    watch pinned at her breast, a white cap over her fair hair, which she wears up in a bun, and dark stockings."""

    hem, nape, room_behind_head = 0.42, 1.64, 0.17
    top_colour, trouser_colour, hair_colour = (0.45, 0.56, 0.7), (0.45, 0.56, 0.7), (0.5, 0.38, 0.22)
    linen, navy, silver = (0.78, 0.77, 0.74), (0.08, 0.1, 0.17), (0.7, 0.7, 0.68)
    bun = (0, 0.012, -0.128)

    def head(self, points):
        return blend(0.012, super().head(points), ball(points, self.bun, (0.034, 0.03, 0.026)))

    def sleeve(self, points):
        """How far inside a short sleeve's hem a point lies, and positive off the arms."""
        p = folded(points)
        along = (p - SHOULDER) @ unit(ELBOW - SHOULDER)
        return np.where(p[..., 0] > 0.19, 0.12 - along, 1)

    def top(self, points):
        return np.minimum(super().top(points), self.sleeve(points))

    def colour(self, points):
        x, y, z = points.T
        head = points - HEAD_CENTRE
        trim = np.maximum(
            ramp(abs(self.sleeve(points) - 0.008), 0.009, 0.006),
            ramp(abs(self.neckline(points) - 0.024), 0.013, 0.008) * (y > 1.43) * (y < 1.5) * (z > 0.02),
        )
        cap = (head[:, 1] + 0.3 * head[:, 2] > 0.066) * (head[:, 2] > -0.085) * (head[:, 2] < 0.045)
        colour = mix(super().colour(points), self.linen, np.maximum(trim * (y < 1.52), cap))
        belt = ramp(abs(y - 1.0), 0.028, 0.022) * (abs(x) < 0.3)
        buckle = ramp(np.maximum(abs(x) - 0.03, abs(y - 1.0) - 0.024), 0.003, 0) * (z > 0.04)
        watch = ramp(length(points[:, :2] - (-0.075, 1.35)), 0.016, 0.013) * (z > 0.04)
        stockings = ramp(y, 0.1, 0.11) * ramp(y, self.hem, self.hem - 0.01)
        colour = mix(mix(colour, self.navy, belt), self.silver, np.maximum(buckle, watch))
        return mix(colour, shade((0.12, 0.1, 0.1), 1 + 0.15 * lumps(points, 80)), 0.85 * stockings)

    def stains(self, colour, points):
        """She has come up through the cellars, but not lain in them."""
        return mix(colour, DIRT, 0.12 * ramp(lumps(points, 9, 3), 0, 1.5))
