"""Writes nodes, skins and clips as binary glTF, turning the game's space into glTF's by negating x."""

import json
import struct
from dataclasses import dataclass, field
from typing import Callable

import numpy as np
from mathutils import Matrix

from kit.files import output, read_material
from kit.mesh import NORMAL, POSITION, UV, Mesh
from kit.space import ease, rotation

FRAME_RATE = 30
MIRROR = np.array([-1, 1, 1])
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "float32": 5126}
SHAPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963


@dataclass
class Node:
    """A named part. Its mesh and its pivot are both given in the model's space; at rest no node is turned."""

    name: str
    mesh: Mesh = field(default_factory=Mesh)
    pivot: tuple = (0, 0, 0)
    children: list = field(default_factory=list)
    weigh: Callable = None  # For a skinned mesh: points to a [point, bone] array of weights.

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def at(self, x=0, y=0, z=0):
        return self.transformed(np.eye(3), (x, y, z))

    def transformed(self, matrix, offset=(0, 0, 0)):
        children = [child.transformed(matrix, offset) for child in self.children]
        return Node(self.name, self.mesh.transformed(matrix, offset), matrix @ self.pivot + offset, children)

    def merged(self):
        return sum((node.mesh for node in self.walk()), Mesh())


@dataclass
class Clip:
    length: float
    pose: Callable  # A time to {node name: (offset from rest, rotation matrix)}.


def key(time, move=(0, 0, 0), turn=(0, 0, 0)):
    return (time, *move, *turn)


def keyed(**tracks):
    """A clip from a list of keys for each node."""
    tracks = {name: np.array(keys, dtype=float) for name, keys in tracks.items()}

    def pose(time):
        values = {name: ease(keys[:, 0], keys[:, 1:], time) for name, keys in tracks.items()}
        return {name: (value[:3], rotation(*value[3:])) for name, value in values.items()}

    return Clip(max(keys[-1, 0] for keys in tracks.values()), pose)


def wound(corners):
    """The triangles that have an area, anticlockwise as seen from the side of their normals."""
    points = corners[..., POSITION]
    faces = np.cross(points[:, 1] - points[:, 0], points[:, 2] - points[:, 0])
    backwards = (faces * corners[..., NORMAL].sum(axis=1)).sum(axis=1) < 0
    return np.where(backwards[:, None, None], corners[:, ::-1], corners)[np.linalg.norm(faces, axis=1) > 1e-11]


def quaternions(matrices):
    """glTF rotations, each on the same side as the one before so that they blend the short way."""
    result = []
    for matrix in matrices:
        w, x, y, z = Matrix(matrix.tolist()).to_quaternion().normalized()
        value = np.array([x, -y, -z, w])
        result.append(-value if result and value @ result[-1] < 0 else value)
    return np.array(result)


class Document:
    def __init__(self):
        self.lists, self.data, self.node_indices, self.rest, self.accessors = {}, b"", {}, {}, {}

    def add(self, kind, entry):
        entries = self.lists.setdefault(kind, [])
        if entry not in entries:
            entries.append(entry)
        return entries.index(entry)

    def accessor(self, values, dtype="float32", target=None):
        # Rounding, and adding 0 to turn -0 into 0, removes noise in the last bits that varies between runs.
        values = (np.round(values, 6) + 0).astype(dtype).reshape(len(values), -1)
        raw = values.tobytes()
        identity = (raw, values.shape, target)
        if identity not in self.accessors:
            view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(raw)} | (
                {"target": target} if target else {}
            )
            self.data += raw + bytes(-len(raw) % 4)
            self.accessors[identity] = self.add(
                "accessors",
                {
                    "bufferView": self.add("bufferViews", view),
                    "componentType": COMPONENT_TYPES[dtype],
                    "count": len(values),
                    "type": SHAPES[values.shape[1]],
                    "min": values.min(axis=0).tolist(),
                    "max": values.max(axis=0).tolist(),
                },
            )
        return self.accessors[identity]

    def primitive(self, node, material, corners):
        read_material(material)  # A misspelt material fails here and not in the game.
        vertices, indices = np.unique(wound(corners).reshape(-1, 8).round(5) + 0.0, axis=0, return_inverse=True)
        columns = {"POSITION": vertices[:, POSITION], "NORMAL": vertices[:, NORMAL], "TEXCOORD_0": vertices[:, UV]}
        attributes = {name: self.accessor(values, target=VERTEX_BUFFER) for name, values in columns.items()}
        if node.weigh:
            weights = node.weigh(vertices[:, POSITION] * MIRROR)
            bones = np.argsort(-weights, axis=1, kind="stable")[:, :4]
            weights = np.take_along_axis(weights, bones, axis=1).round(2)
            attributes["JOINTS_0"] = self.accessor(bones * (weights > 0), "uint8", VERTEX_BUFFER)
            attributes["WEIGHTS_0"] = self.accessor(weights / weights.sum(axis=1, keepdims=True), target=VERTEX_BUFFER)
        return {
            "attributes": attributes,
            "indices": self.accessor(indices, "uint16", INDEX_BUFFER),
            "material": self.add("materials", {"name": material}),
        }

    def node(self, node, parent_pivot=(0, 0, 0)):
        entry = {"name": node.name}
        self.rest[node.name] = np.subtract(node.pivot, parent_pivot)
        if self.rest[node.name].any():
            entry["translation"] = (self.rest[node.name] * MIRROR).round(5).tolist()
        if node.mesh.triangles:
            local = node.mesh.at(*np.negative(node.pivot)).scaled(*MIRROR)
            primitives = [self.primitive(node, *item) for item in local.triangles.items()]
            entry["mesh"] = self.add("meshes", {"name": node.name, "primitives": primitives})
        if node.weigh:
            entry["skin"] = 0
        if node.children:
            entry["children"] = [self.node(child, node.pivot) for child in node.children]
        self.node_indices[node.name] = self.add("nodes", entry)
        return self.node_indices[node.name]

    def skin(self, skeleton):
        bones = list(skeleton.walk())
        inverse_binds = np.tile(np.eye(4), (len(bones), 1, 1))
        inverse_binds[:, 3, :3] = [-MIRROR * bone.pivot for bone in bones]
        joints = [self.node_indices[bone.name] for bone in bones]
        self.add(
            "skins", {"joints": joints, "skeleton": joints[0], "inverseBindMatrices": self.accessor(inverse_binds)}
        )

    def clips(self, clips):
        """Every clip keys whatever any of them moves, so that none inherits a pose from the one before."""
        times = {name: np.linspace(0, clip.length, round(clip.length * FRAME_RATE) + 1) for name, clip in clips.items()}
        poses = {name: [clip.pose(time) for time in times[name]] for name, clip in clips.items()}
        every_pose = [pose for frames in poses.values() for pose in frames]
        turned = sorted({node for pose in every_pose for node in pose})
        moved = {node for pose in every_pose for node, (offset, _) in pose.items() if np.any(offset)}
        for name, frames in poses.items():
            tracks = []
            for node in turned:
                offsets, matrices = zip(*(pose.get(node, (np.zeros(3), np.eye(3))) for pose in frames))
                tracks.append((node, "rotation", quaternions(matrices)))
                if node in moved:
                    tracks.append((node, "translation", (self.rest[node] + offsets) * MIRROR))
            self.add(
                "animations",
                {
                    "name": name,
                    "samplers": [
                        {"input": self.accessor(times[name]), "output": self.accessor(values)} for *_, values in tracks
                    ],
                    "channels": [
                        {"sampler": index, "target": {"node": self.node_indices[node], "path": path}}
                        for index, (node, path, _) in enumerate(tracks)
                    ],
                },
            )

    def packed(self, roots):
        header = {
            "asset": {"version": "2.0"},
            "scene": 0,
            "scenes": [{"nodes": roots}],
            "buffers": [{"byteLength": len(self.data)}],
        }
        text = json.dumps(header | self.lists, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = (
            struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN") + self.data
        )
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def model_bytes(*parts, clips=None, skeleton=None):
    """A bare mesh becomes a node named Body."""
    document = Document()
    nodes = [Node("Body", part) if isinstance(part, Mesh) else part for part in parts]
    roots = [document.node(node) for node in nodes + ([skeleton] if skeleton else [])]
    if skeleton:
        document.skin(skeleton)
    document.clips(clips or {})
    return document.packed(roots)


def write_model(name, *parts, **animation):
    output(f"models/{name}.glb").write_bytes(model_bytes(*parts, **animation))
