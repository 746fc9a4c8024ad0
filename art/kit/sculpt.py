"""Living shapes, described by a signed distance for an array of points and then turned into triangles."""

from functools import reduce
from itertools import product

import bpy
import numpy as np

from kit.files import seeded
from kit.space import unit

LATTICE = seeded("lattice").normal(size=(32, 32, 32))


def length(vectors):
    return np.sqrt(np.einsum("...i,...i", vectors, vectors))


def ball(points, centre, radii):
    radii = np.broadcast_to(radii, 3)
    scaled = (points - centre) / radii
    outwards = length(scaled) + 1e-9
    return outwards * (outwards - 1) / (length(scaled / radii) + 1e-9)


def limb(points, start, end, start_radius, end_radius):
    way, relative = np.subtract(end, start), points - start
    along = np.clip(relative @ way / (way @ way), 0, 1)
    return length(relative - along[..., None] * way) - (start_radius + (end_radius - start_radius) * along)


def chain(points, joints, radii):
    return np.min(
        [limb(points, *joints[index : index + 2], *radii[index : index + 2]) for index in range(len(joints) - 1)],
        axis=0,
    )


def blend(softness, *shapes):
    """Joins shapes with a fillet about `softness` wide."""
    return reduce(lambda a, b: np.minimum(a, b) - np.maximum(softness - abs(a - b), 0) ** 2 / (4 * softness), shapes)


def carve(softness, shape, *hollows):
    return -blend(softness, -shape, *hollows)


def folded(points):
    """Points mirrored to the right side, so that one shape serves for both."""
    return np.concatenate([abs(points[..., :1]), points[..., 1:]], axis=-1)


def lumps(points, frequency, octaves=1):
    """Solid noise, mostly between -1 and 1."""
    total = 0
    for octave in range(octaves):
        position = points * frequency * 2**octave + 7.3 * octave
        cell = np.floor(position).astype(int)
        t = position - cell
        t = t * t * (3 - 2 * t)
        for corner in product((0, 1), repeat=3):
            total += (
                np.where(corner, t, 1 - t).prod(axis=-1) * LATTICE[tuple(((cell + corner) % 32).T)].T * 0.6**octave
            )
    return total


def surface_net(shape, low, high, step):
    """Vertices and quads, with one vertex in each grid cell that the surface passes through."""
    points = np.stack(np.meshgrid(*[np.arange(a, b, step) for a, b in zip(low, high)], indexing="ij"), axis=-1)
    distances = np.pad(np.array([shape(plane) for plane in points]), 1, constant_values=step)
    cells, crossings = [], []
    for axis in range(3):
        forward, first, second = np.roll(np.eye(3, dtype=int), -axis, axis=0)
        following = np.roll(distances, -1, axis)
        edges = np.argwhere((distances < 0) != (following < 0))
        here, there = distances[tuple(edges.T)], following[tuple(edges.T)]
        around = edges[:, None] - np.array([first + second, second, 0 * first, first])
        cells.append(np.where((here < 0)[:, None, None], around, around[:, ::-1]))
        crossings.append(edges + np.outer(here / (here - there), forward))
    _, faces = np.unique(
        np.ravel_multi_index(np.concatenate(cells).reshape(-1, 3).T, distances.shape), return_inverse=True
    )
    sums = np.column_stack([np.bincount(faces, column.repeat(4)) for column in np.concatenate(crossings).T])
    return (sums / np.bincount(faces)[:, None] - 1) * step + low, faces.reshape(-1, 4)


def blender_object(vertices, faces):
    mesh = bpy.data.meshes.new("Sculpture")
    mesh.from_pydata(vertices.tolist(), [], faces.tolist())
    holder = bpy.data.objects.new("Sculpture", mesh)
    bpy.context.collection.objects.link(holder)
    return holder


def sculpt(shape, low, high, step, triangle_count):
    """The positions and smooth normals, by [triangle, corner], of a shape that lies between `low` and `high`."""
    vertices, faces = surface_net(shape, low, high, step)
    holder = blender_object(vertices, faces)
    holder.modifiers.new("Fewer", "DECIMATE").ratio = triangle_count / (2 * len(faces))
    mesh = holder.evaluated_get(bpy.context.evaluated_depsgraph_get()).to_mesh()
    mesh.calc_loop_triangles()
    triangles = np.array([triangle.vertices for triangle in mesh.loop_triangles])
    positions = np.array([vertex.co for vertex in mesh.vertices])[triangles]
    normals = np.array([vertex.normal for vertex in mesh.vertices])[triangles]
    bpy.data.objects.remove(holder)
    return positions, normals


def unwrap(positions):
    """Texture coordinates that give each triangle its own part of one picture."""
    vertices, faces = np.unique(positions.reshape(-1, 3), axis=0, return_inverse=True)
    holder = blender_object(vertices, faces.reshape(-1, 3))
    bpy.ops.object.select_all(action="DESELECT")
    bpy.context.view_layer.objects.active = holder
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=1.2, island_margin=0.006)
    bpy.ops.object.mode_set(mode="OBJECT")
    uv = np.array([loop.uv for loop in holder.data.uv_layers[0].data]).reshape(-1, 3, 2)
    bpy.data.objects.remove(holder)
    return uv


def texel_values(uv, values, size):
    """Spreads values at the corners over a picture, and a little past the edges so that seams stay hidden."""
    picture, nearest = np.zeros((size, size, values.shape[2])), np.full((size, size), -5.0)
    for corners, corner_values in zip(uv * size - 0.5, values):
        frame = np.vstack([corners.T, np.ones(3)])
        area = abs(np.linalg.det(frame))
        if area < 1e-6:
            continue
        low, high = (corners.min(axis=0) - 5).clip(0).astype(int), (corners.max(axis=0) + 6).clip(0, size).astype(int)
        window = (slice(low[1], high[1]), slice(low[0], high[0]))
        y, x = np.mgrid[window]
        weights = np.dstack([x, y, np.ones_like(x)]) @ np.linalg.inv(frame).T
        depth = (weights * area / length(np.roll(corners, 1, 0) - np.roll(corners, 2, 0))).min(axis=2)
        better = depth > nearest[window]
        weights = weights[better].clip(0)
        picture[window][better] = weights / weights.sum(axis=1, keepdims=True) @ corner_values
        nearest[window][better] = depth[better]
    return picture


def openness(shape, points, normals, reach):
    """1 on open surfaces, falling towards 0 in creases about `reach` deep."""
    start = shape(points)
    gains = [(shape(points + unit(normals) * reach * part) - start) / (reach * part) for part in (0.35, 1)]
    return np.clip(np.mean(gains, axis=0), 0, 1)
