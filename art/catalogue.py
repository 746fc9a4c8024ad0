"""Writes CATALOGUE.md by measuring the finished files, so that it cannot fall out of step with them."""

import json
import re
import struct
import textwrap
from collections import defaultdict
from pathlib import Path

import numpy as np

from kit.audio import RATE
from kit.files import ASSETS

MIRROR = np.array([-1, 1, 1])
INTRODUCTION = """# Catalogue

Written by `art/build catalogue`; README.md says how to use what is listed here. Everything is in the game's space, in
metres. A node's place is relative to its parent. Its box (size, then centre) is in its own space, ready for a collider.
"""


def numbers(values):
    return " ".join(f"{round(value, 3) + 0:g}" for value in values)


def header(path):
    data = path.read_bytes()
    return json.loads(data[20 : 20 + struct.unpack_from("<I", data, 12)[0]])


def node_rows(model, index, parents=()):
    node = model["nodes"][index]
    path, place = (*parents, node["name"]), MIRROR * node.get("translation", (0, 0, 0))
    size = centre = materials = ""
    if "mesh" in node:
        primitives = model["meshes"][node["mesh"]]["primitives"]
        corners = MIRROR * [
            model["accessors"][primitive["attributes"]["POSITION"]][end]
            for primitive in primitives
            for end in ("min", "max")
        ]
        size, centre = numbers(np.ptp(corners, axis=0)), numbers((corners.min(axis=0) + corners.max(axis=0)) / 2)
        materials = ", ".join(model["materials"][primitive["material"]]["name"] for primitive in primitives)
    yield f"| {'/'.join(path)} | {numbers(place)} | {size} | {centre} | {materials} |"
    for child in node.get("children", ()):
        yield from node_rows(model, child, path)


def model_lines(path):
    model = header(path)
    triangles = (
        sum(
            model["accessors"][primitive["indices"]]["count"]
            for mesh in model["meshes"]
            for primitive in mesh["primitives"]
        )
        // 3
    )
    yield f"| **{path.stem}** | | | | {triangles} triangles |"
    for root in model["scenes"][0]["nodes"]:
        yield from node_rows(model, root)
    clips = [
        f"{clip['name']} {numbers(model['accessors'][clip['samplers'][0]['input']]['max'])}"
        for clip in model.get("animations", ())
    ]
    if clips:
        yield f"| *clips* | | | | {', '.join(clips)} |"


def sound_seconds(path):
    """The last page of an Ogg file says how many samples there are."""
    data = path.read_bytes()
    return struct.unpack_from("<q", data, data.rindex(b"OggS") + 6)[0] / RATE


def sound_entries():
    families = defaultdict(list)
    for path in sorted((ASSETS / "sounds").glob("*.ogg")):
        families[re.sub(r"_\d$", "", path.stem)].append(sound_seconds(path))
    return [
        f"{stem}{f'_1..{len(lengths)}' if len(lengths) > 1 else ''} {max(lengths):.1f}"
        for stem, lengths in families.items()
    ]


def names(folder, pattern):
    return [path.stem for path in sorted((ASSETS / folder).glob(pattern))]


def paragraph(title, entries):
    return [f"\n## {title}\n", textwrap.fill(", ".join(entries), 120)]


def build():
    lines = [
        INTRODUCTION,
        "## models/*.glb\n",
        "| node | place | box size | box centre | materials |",
        "|---|---|---|---|---|",
    ]
    lines += [line for path in sorted((ASSETS / "models").glob("*.glb")) for line in model_lines(path)]
    lines += paragraph("sounds/*.ogg, with seconds", sound_entries()) + paragraph(
        "materials/*.json", names("materials", "*.json")
    )
    for folder in ("ui", "icons", "particles", "marks", "backdrops", "glyphs/ps4", "glyphs/xbox"):
        lines += paragraph(f"textures/{folder}/*.png", names(f"textures/{folder}", "*.png"))
    Path(__file__).with_name("CATALOGUE.md").write_text("\n".join(lines) + "\n")
