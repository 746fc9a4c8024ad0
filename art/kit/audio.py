"""Sound synthesis. A sound is an array of samples; times are seconds and pitches hertz."""

import subprocess

import numpy as np

from kit.files import output

RATE = 32000
BIT_EXACT = ["-fflags", "+bitexact", "-flags:a", "+bitexact", "-flags:v", "+bitexact", "-map_metadata", "-1"]
HEADROOM = 0.7  # The encoder overshoots sharp peaks.

# The first three resonances of the throat for each vowel.
VOWELS = {
    "a": (730, 1090, 2440),
    "e": (530, 1840, 2480),
    "o": (520, 840, 2410),
    "u": (320, 870, 2240),
    "i": (300, 2200, 2950),
    "@": (540, 1250, 2400),
}


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(seconds, *values):
    """Passes through the values at even steps."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, attack=0.001):
    """Rises over the attack, then falls by 60 dB."""
    t = times(seconds)
    return np.minimum(t / attack, 1) * np.exp(-6.9 * t / seconds)


def swell(seconds, peak=0.5):
    return np.sin(np.interp(times(seconds), [0, peak * seconds, seconds], [0, np.pi / 2, np.pi])) ** 2


def level(sound, peak=1):
    return sound * (peak / max(abs(sound).max(), 1e-9))


def filtered(sound, response):
    """Applies a gain by frequency. It wraps around, so a loop stays a loop."""
    return np.fft.irfft(np.fft.rfft(sound) * response(np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-3), len(sound))


def band(sound, low, high):
    return filtered(sound, lambda f: 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4)))


def resonate(sound, pitches, sharpness=10):
    def response(f):
        return sum(0.7**index / (1 + 1j * sharpness * (f / pitch - pitch / f)) for index, pitch in enumerate(pitches))

    return level(filtered(sound, response))


def hiss(rng, seconds, low, high):
    return level(band(rng.normal(size=len(times(seconds))), low, high))


def wander(rng, seconds, rate):
    """A slow random movement between -1 and 1 that joins up with itself."""
    return hiss(rng, seconds, rate / 8, rate)


def tone(pitch):
    """A sine that follows a curve of pitches."""
    return np.sin(2 * np.pi * np.cumsum(pitch) / RATE)


def layer(*parts):
    """Mixes (start, gain, sound) triples."""
    starts = [round(start * RATE) for start, _, _ in parts]
    result = np.zeros(max(start + len(sound) for start, (_, _, sound) in zip(starts, parts)))
    for start, (_, gain, sound) in zip(starts, parts):
        result[start : start + len(sound)] += gain * sound
    return result


def burst(rng, seconds, low, high, attack=0.001):
    return level(hiss(rng, seconds, low, high) * decay(seconds, attack))


def thump(seconds, pitch):
    """A falling low tone, driven hard enough to be heard on small speakers."""
    return np.tanh(2.5 * tone(pitch * (1 + decay(seconds) ** 3)) * decay(seconds, 0.003)) * 0.7


def strike(rng, seconds, pitch, modes=9, brightness=0.8):
    """A struck body: uneven partials, of which the higher die sooner, over the noise of the contact."""
    ratios = np.cumsum([1, *rng.uniform(0.35, 1.1, modes - 1)])
    partials = [
        (0, brightness**index * rng.uniform(0.5, 1), tone(curve(length, pitch * ratio)) * decay(length, 0.0004))
        for index, ratio in enumerate(ratios)
        if pitch * ratio < RATE / 2.2
        for length in [seconds / ratio**0.6]
    ]
    return level(layer(*partials, (0, 1.2, burst(rng, min(seconds, 0.05), pitch, pitch * 12))))


def scatter(rng, seconds, count, make):
    """Many small sounds at random times, thinning out and fading."""
    starts = rng.random(count) ** 1.6
    return level(layer(*[(start * seconds, rng.uniform(0.3, 1) * (1 - 0.8 * start), make()) for start in starts]))


def pulses(rng, rate, roughness):
    """Single-sample clicks that follow a curve of rates, each a little early or late."""
    unsteady = rate * (1 + roughness * 3 * wander(rng, len(rate) / RATE, 90))
    return np.diff(np.floor(np.cumsum(unsteady) / RATE), prepend=0)


def creak(rng, seconds, rates, body):
    """Stick and slip, heard through a body's resonances."""
    slips = pulses(rng, curve(seconds, *rates), 0.025) * (1 + 0.8 * wander(rng, seconds, 14))
    return resonate(slips * swell(seconds, 0.4) ** 0.6, [body * ratio for ratio in (1, 1.9, 3.1, 4.7)], 16)


def voice(rng, seconds, pitches, vowels, rasp=0.2, breath=0.2, throat=1):
    """A throat gliding through the vowels. Rasp adds the growl of a failing voice; breath 1 is a whisper."""
    pitch = curve(seconds, *pitches) * (1 + 0.05 * wander(rng, seconds, 7))
    folds = band(pulses(rng, pitch, rasp * 0.09), 60, 2600) * (
        1 + rasp * tone(pitch / 2) + rasp * wander(rng, seconds, 45)
    )
    air = hiss(rng, seconds, 300, 5000) * (1 + rasp * tone(pitch))
    source = (1 - breath) * folds / folds.std() + breath * air / air.std()
    weights = np.eye(len(vowels))
    sound = sum(
        resonate(source, [throat * f for f in (*VOWELS[vowel], 3400)], 7) * curve(seconds, *weight)
        for vowel, weight in zip(vowels, weights)
    )
    return level(np.tanh(level(sound) * (1 + 4 * rasp)) * swell(seconds, 0.25) ** 0.6)


def room(rng, sound, seconds=0.35, wet=0.18):
    """Adds the reflections of a room."""
    echo = hiss(rng, seconds, 120, 3500) * decay(seconds, 0.012)
    length = len(sound) + len(echo)
    tail = np.fft.irfft(np.fft.rfft(sound, length) * np.fft.rfft(echo / np.linalg.norm(echo), length), length)
    return layer((0, 1, sound), (0.008, wet, tail))


def looped(sound, seconds):
    """Folds whatever runs past the end back onto the start."""
    length = len(times(seconds))
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def trimmed(sound):
    """Cuts off the inaudible tail and closes both ends without a click."""
    end = np.flatnonzero(abs(level(sound)) > 0.002)[-1] + 1
    index = np.arange(end)
    return sound[:end] * np.minimum(1, np.minimum(index / 8, index[::-1] / 200))


def samples(sound, peak=1):
    return level(sound - sound.mean(), peak * HEADROOM).astype("<f4").tobytes()


def write_sound(name, sound, peak=1):
    command = [
        "ffmpeg",
        "-v",
        "error",
        "-y",
        "-f",
        "f32le",
        "-ar",
        str(RATE),
        "-i",
        "-",
        "-c:a",
        "libvorbis",
        "-q:a",
        "3",
    ]
    subprocess.run([*command, *BIT_EXACT, output(f"sounds/{name}.ogg")], input=samples(sound, peak), check=True)
