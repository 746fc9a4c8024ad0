"""Square arrays of values from which textures are mixed. Noise, cells and blurs wrap, so they tile."""

import numpy as np


def grid(size):
    """Pixel centres as (x, y) between 0 and 1, y downwards."""
    steps = (np.arange(size) + 0.5) / size
    return np.meshgrid(steps, steps)


def ramp(value, start, end):
    """A smooth step from 0 at start to 1 at end; start may be the greater."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def mix(under, over, amount):
    """Blends colours, or pictures, by a field."""
    amount = np.clip(amount, 0, 1)[..., None]
    return np.asarray(under) * (1 - amount) + np.asarray(over) * amount


def shade(colour, brightness):
    return np.asarray(colour) * brightness[..., None]


def with_alpha(colour, alpha):
    return np.dstack([np.broadcast_to(colour, (*alpha.shape, 3)), alpha])


def frequencies(size):
    cycles = np.fft.fftfreq(size, 1 / size)
    return np.meshgrid(cycles, cycles)


def noise(rng, size, across, down=None, falloff=1.6):
    """Fractal noise of unit deviation, whose largest features repeat `across` and `down` times."""
    fx, fy = frequencies(size)
    distance = np.hypot(fx / across, fy / (down or across))
    spectrum = np.minimum(distance, 1) ** 2 / (1 + distance**2) ** (falloff / 2)
    field = np.fft.ifft2(np.fft.fft2(rng.normal(size=(size, size))) * spectrum).real
    return field / field.std()


def blur(field, pixels):
    fx, fy = frequencies(len(field))
    kernel = np.exp(-2 * (np.pi * pixels / len(field)) ** 2 * (fx**2 + fy**2))
    return np.fft.ifft2(np.fft.fft2(field) * kernel).real


def cells(rng, x, y, across, down=None):
    """Jittered cells: the distance to the cell's centre, that to its border, and a random value for each."""
    down = down or across
    jitter = rng.random((down, across, 3))
    distances, values = [], []
    for step_y in (-1, 0, 1):
        for step_x in (-1, 0, 1):
            column, row = np.floor(x * across).astype(int) + step_x, np.floor(y * down).astype(int) + step_y
            point = jitter[row % down, column % across]
            distances.append(np.hypot(column + point[..., 0] - x * across, row + point[..., 1] - y * down))
            values.append(point[..., 2])
    nearest, second = np.sort(distances, axis=0)[:2]
    return nearest, second - nearest, np.take_along_axis(np.array(values), np.argmin(distances, 0)[None], 0)[0]


def courses(rng, x, y, across, down, shifts):
    """Rows of blocks, each row moved along by its shift: the distance to a joint, and a value for each block."""
    row = np.floor(y * down).astype(int) % down
    along = x * across + np.asarray(shifts)[row % len(shifts)]
    joint = np.minimum((0.5 - abs(along % 1 - 0.5)) / across, (0.5 - abs(y * down % 1 - 0.5)) / down)
    return joint, rng.random((down, across))[row, np.floor(along).astype(int) % across]


def normal_map(height, metres):
    """A green-up normal map of a height field in metres that spans `metres`."""
    step = 2 * metres / len(height)
    right = (np.roll(height, -1, 1) - np.roll(height, 1, 1)) / step
    up = (np.roll(height, 1, 0) - np.roll(height, -1, 0)) / step
    normals = np.dstack([-right, -up, np.ones_like(height)])
    return normals / np.linalg.norm(normals, axis=2, keepdims=True) / 2 + 0.5
