"""Writes every sound. Each table maps a name to (maker, number of variations, peak level)."""

from kit.audio import trimmed, write_sound
from kit.files import seeded
from sounds import materials, mechanisms, moods, voices, weapons


def build():
    for family in (materials, mechanisms, weapons, voices, moods):
        for stem, (make, count, peak) in family.SOUNDS.items():
            for name in [f"{stem}_{number + 1}" for number in range(count)] if count > 1 else [stem]:
                write_sound(name, trimmed(make(seeded(name))), peak)
    for name, (make, peak) in moods.LOOPS.items():
        write_sound(name, make(seeded(name)), peak)
