"""Meshes and the shapes they are put together from. Texture coordinates are in metres, with u along the grain."""

from itertools import product

import bpy
import numpy as np
from mathutils.geometry import tessellate_polygon

from kit.space import X, Y, Z, facing, rotation, unit

POSITION, NORMAL, UV = slice(0, 3), slice(3, 6), slice(6, 8)
LETTER_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"


class Mesh:
    """Triangles by material, as arrays of [triangle, corner, position + normal + uv].

    Meshes never change: they are added with + and moved by methods that return a copy. The normals say which
    side is outside; the order of the corners is settled on export.
    """

    def __init__(self, triangles=None):
        self.triangles = triangles or {}

    def __add__(self, other):
        merged = dict(self.triangles)
        for material, corners in other.triangles.items():
            merged[material] = np.concatenate([merged[material], corners]) if material in merged else corners
        return Mesh(merged)

    def transformed(self, matrix, offset=(0, 0, 0)):
        def move(corners):
            normals = unit(corners[..., NORMAL] @ np.linalg.inv(matrix))
            return np.dstack([corners[..., POSITION] @ matrix.T + offset, normals, corners[..., UV]])

        return Mesh({material: move(corners) for material, corners in self.triangles.items()})

    def at(self, x=0, y=0, z=0):
        return self.transformed(np.eye(3), (x, y, z))

    def turned(self, pitch=0, yaw=0, roll=0):
        return self.transformed(rotation(pitch, yaw, roll))

    def scaled(self, x=1, y=1, z=1):
        return self.transformed(np.diag([x, y, z]))

    def paired(self, axis=X):
        """The mesh and its mirror image."""
        return self + self.scaled(*(1 - 2 * axis))

    def ringed(self, count, axis=Y):
        return join(self.turned(*(axis * 360 * index / count)) for index in range(count))

    def bounds(self):
        points = np.concatenate([corners[..., POSITION].reshape(-1, 3) for corners in self.triangles.values()])
        return points.min(axis=0), points.max(axis=0)

    def centred(self):
        return self.at(*(-sum(self.bounds()) / 2))


def join(meshes):
    return sum(meshes, Mesh())


def projected(material, positions, normals, shift=0):
    """A mesh whose texture is laid on from the nearest side, with the grain along the longer extent."""
    extent = np.ptp(positions.reshape(-1, 3), axis=0)
    planes = np.array([sorted({0, 1, 2} - {side}, key=lambda axis: -extent[axis]) for side in range(3)])
    sides = abs(np.cross(positions[:, 1] - positions[:, 0], positions[:, 2] - positions[:, 0])).round(12).argmax(axis=1)
    uv = np.take_along_axis(positions, planes[sides][:, None, :], axis=2) + shift
    return Mesh({material: np.dstack([positions, normals, uv])})


def quads(rows):
    """The triangles of a sheet of [row, column] vertices."""
    a, b, c, d = rows[:-1, :-1], rows[:-1, 1:], rows[1:, 1:], rows[1:, :-1]
    return np.stack([a, b, c, a, c, d], axis=2).reshape(-1, 3, rows.shape[2])


def box(material, size, at=(0, 0, 0), bevel=0.004):
    """A box around `at` whose edges are cut and shaded round."""
    half = np.array(size) / 2
    bevel = min(bevel, half.min() * 0.6)

    def vertex(signs, axis):
        normal = np.eye(3)[axis] * signs
        return [*((half - bevel) * signs + bevel * normal), *normal]

    triangles = [[vertex(signs, axis) for axis in range(3)] for signs in product((-1, 1), repeat=3)] if bevel else []
    for axis in range(3):

        def signs(*values):
            return np.roll(values, axis)

        sheets = [[[vertex(signs(a, b, c), axis) for c in (-1, 1)] for b in (-1, 1)] for a in (-1, 1)]
        if bevel:
            sheets += [
                [[vertex(signs(a, b, c), (axis + face) % 3) for face in (1, 2)] for a in (-1, 1)]
                for b, c in product((-1, 1), repeat=2)
            ]
        triangles += [triangle for sheet in sheets for triangle in quads(np.array(sheet))]
    corners = np.array(triangles)
    return projected(material, corners[..., POSITION], corners[..., NORMAL], np.dot(at, (3.7, 5.3, 7.1)) % 1).at(*at)


def cushion(material, size, at=(0, 0, 0), roundness=0.35):
    """A plump box; a roundness of 1 makes an ellipsoid."""
    around, up = np.meshgrid(np.linspace(0, 2 * np.pi, 17), np.linspace(-np.pi / 2, np.pi / 2, 9))
    sphere = np.dstack([np.cos(up) * np.cos(around), np.sin(up), np.cos(up) * np.sin(around)]).round(9)
    half = np.array(size) / 2
    positions = np.sign(sphere) * abs(sphere) ** roundness * half
    normals = unit(np.sign(sphere) * abs(sphere) ** (2 - roundness) / half)
    return projected(material, quads(positions), quads(normals)).at(*at)


def lathe(material, profile, sides=14):
    """Turns (radius, height) points about y. The outside is on the right of a profile that climbs."""
    profile = np.array(profile, dtype=float)
    steps = np.diff(profile, axis=0)
    normals = unit(steps[:, ::-1] * (1, -1))
    lengths = np.cumsum([0, *np.linalg.norm(steps, axis=1)])
    angles = np.linspace(0, 2 * np.pi, sides + 1)
    outwards = np.outer(np.cos(angles), X) + np.outer(np.sin(angles), Z)

    def ring(segment, end):
        normal, neighbour = normals[segment], normals[np.clip(segment + 2 * end - 1, 0, len(normals) - 1)]
        normal = unit(normal + neighbour) if normal @ neighbour > 0.72 else normal
        radius, height = profile[segment + end]
        points = outwards * radius + Y * height
        along = np.column_stack([np.full(sides + 1, lengths[segment + end]), angles * profile[:, 0].max()])
        uv = points[:, ::2] if abs(normals[segment, 1]) > 0.95 else along
        return np.hstack([points, outwards * normal[0] + Y * normal[1], uv])

    bands = [quads(np.array([ring(segment, 0), ring(segment, 1)])) for segment in range(len(steps))]
    return Mesh({material: np.concatenate(bands)})


def rod(material, start, end, radius, sides=10):
    """A closed cylinder with eased ends."""
    way = np.subtract(end, start)
    length = np.linalg.norm(way)
    edge = min(radius * 0.15, length * 0.25, 0.004)
    profile = [
        (0, 0),
        (radius - edge, 0),
        (radius, edge),
        (radius, length - edge),
        (radius - edge, length),
        (0, length),
    ]
    up = X if abs(unit(way)[1]) > 0.9 else Y
    return lathe(material, profile, sides).turned(90).transformed(facing(way, up), start)


def tube(material, path, radius, sides=8):
    """An open pipe along a path, with one radius or one for each point."""
    path = np.array(path, dtype=float)
    tangents = unit(np.gradient(path, axis=0))
    if np.allclose(path[0], path[-1]):
        tangents[[0, -1]] = unit(path[1] - path[-2])
    radii = np.broadcast_to(radius, len(path))
    lengths = np.cumsum([0, *np.linalg.norm(np.diff(path, axis=0), axis=1)])
    angles = np.linspace(0, 2 * np.pi, sides + 1)
    side, rings = np.eye(3)[abs(tangents).sum(axis=0).argmin()], []
    for point, tangent, width, length in zip(path, tangents, radii, lengths):
        side = unit(side - tangent * (side @ tangent))
        normals = np.outer(np.cos(angles), side) + np.outer(np.sin(angles), np.cross(tangent, side))
        rings.append(
            np.column_stack([point + normals * width, normals, np.full(sides + 1, length), angles * radii.max()])
        )
    return Mesh({material: quads(np.array(rings))})


def slab(material, outline, thickness, bevel=0.002):
    """A side view of (z, y) points, given thickness along x and eased edges."""
    outline = np.array(outline, dtype=float)
    points = np.column_stack([np.zeros(len(outline)), outline[:, 1], outline[:, 0]])
    following = np.roll(points, -1, axis=0)
    normals = unit(np.cross(following - points, X)) * np.sign(np.cross(points, following)[:, 0].sum())
    inset = points - bevel * unit(normals + np.roll(normals, 1, axis=0))
    half = thickness / 2

    def across(index, edge):
        normal = normals[edge % len(points)]
        shared = unit(normals[index] + normals[index - 1])
        normal = shared if normal @ shared > 0.92 else normal
        return [
            [*(inset[index] - X * half), *-X],
            [*(points[index] - X * (half - bevel)), *normal],
            [*(points[index] + X * (half - bevel)), *normal],
            [*(inset[index] + X * half), *X],
        ]

    rim = [quads(np.array([across(edge, edge), across((edge + 1) % len(points), edge)])) for edge in range(len(points))]
    faces = [
        [[*(inset[index] + X * half * side), *(X * side)] for index in triangle]
        for triangle in tessellate_polygon([inset.tolist()])
        for side in (-1, 1)
    ]
    corners = np.concatenate([*rim, faces])
    return projected(material, corners[..., POSITION], corners[..., NORMAL])


def sheet(material, rows):
    """A surface through [row, column] points with the whole texture on it, as one who faces it would read it."""
    rows = np.array(rows, dtype=float)
    normals = unit(np.cross(np.gradient(rows, axis=1), np.gradient(rows, axis=0)))
    uv = np.dstack(np.meshgrid(np.linspace(0, 1, rows.shape[1]), np.linspace(0, 1, rows.shape[0])))
    return Mesh({material: quads(np.dstack([rows, normals, uv]))})


def card(material, width, height, bulge=0):
    """A picture that faces +z."""
    steps = np.linspace(1, -1, 7 if bulge else 2)
    return sheet(
        material, [[(x * width / 2, y * height / 2, bulge * (1 - (x * x + y * y) / 2)) for x in steps] for y in steps]
    )


def lettering(material, words, height):
    """Flat, centred letters that face +z."""
    curve = bpy.data.curves.new("Lettering", "FONT")
    curve.body, curve.resolution_u, curve.font = words, 2, bpy.data.fonts.load(LETTER_FONT, check_existing=True)
    letters = bpy.data.objects.new("Lettering", curve).to_mesh()
    letters.calc_loop_triangles()
    positions = np.array(
        [[letters.vertices[index].co for index in triangle.vertices] for triangle in letters.loop_triangles]
    )
    positions *= np.array([-1, 1, 1]) * height / np.ptp(positions[..., 1])
    return projected(material, positions, np.broadcast_to(Z, positions.shape)).centred()
