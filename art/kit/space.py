"""Rotations and curves in the game's space: +x right, +y up, +z forward; metres and degrees."""

import numpy as np

X, Y, Z = np.eye(3)


def unit(vectors):
    vectors = np.asarray(vectors, dtype=float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def rotation(pitch=0, yaw=0, roll=0):
    """The matrix of Euler angles as the game applies them: about z, then x, then y."""
    angles = np.radians([pitch, yaw, roll])
    (cx, cy, cz), (sx, sy, sz) = np.cos(angles), np.sin(angles)
    about_x = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_z = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


def facing(forward, up=Y):
    """The rotation that turns +z to `forward` and +y towards `up`."""
    forward = unit(forward)
    right = unit(np.cross(up, forward))
    return np.column_stack([right, np.cross(forward, right), forward])


def ease(times, values, time):
    """A smooth curve through the keys that never overshoots them and rests at both ends."""
    times, values = np.asarray(times, dtype=float), np.asarray(values, dtype=float)
    if len(times) == 1:
        return values[0]
    slopes = (np.diff(values, axis=0).T / np.diff(times)).T
    product = slopes[:-1] * slopes[1:]
    tangents = np.zeros_like(values)
    np.divide(2 * product, slopes[:-1] + slopes[1:], out=tangents[1:-1], where=product > 0)
    key = np.clip(np.searchsorted(times, time) - 1, 0, len(times) - 2)
    span = times[key + 1] - times[key]
    t = np.clip((time - times[key]) / span, 0, 1)
    return (
        values[key]
        + (values[key + 1] - values[key]) * t * t * (3 - 2 * t)
        + span * t * (1 - t) * (tangents[key] * (1 - t) - tangents[key + 1] * t)
    )


def rounded(points, passes=2):
    """A path with its corners cut, keeping both ends."""
    points = np.asarray(points, dtype=float)
    for _ in range(passes):
        cuts = np.stack([0.75 * points[:-1] + 0.25 * points[1:], 0.25 * points[:-1] + 0.75 * points[1:]], axis=1)
        points = np.vstack([points[:1], cuts.reshape(-1, points.shape[1])[1:-1], points[-1:]])
    return points


def circle(radius, start=0, end=360, steps=16):
    """A path in the xy plane, from +x towards +y."""
    angles = np.radians(np.linspace(start, end, steps + 1))
    return radius * np.column_stack([np.cos(angles), np.sin(angles), 0 * angles])
