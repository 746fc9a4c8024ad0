"""Renders the finished models in Blender, reading the same files as the game."""

import tempfile

import bpy
import numpy as np
from mathutils import Matrix, Vector
from PIL import Image

from kit.files import ASSETS, read_material
from kit.gltf import model_bytes
from kit.space import facing, rotation

np.bool = bool  # Blender 3.4's importer still uses this name, which numpy has dropped.

TO_BLENDER = np.array([[-1, 0, 0], [0, 0, -1], [0, 1, 0]])


def linear(colour):
    return [channel**2.2 for channel in colour[:3]] + [1]


def clear(ambient):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.fps = 30
    scene.world = bpy.data.worlds.new("World")
    scene.world.color = ambient


def dress(material):
    """Rebuilds an imported material from its description in assets/materials."""
    described = read_material(material.name.split(".")[0])
    material.use_nodes = True
    nodes, link = material.node_tree.nodes, material.node_tree.links.new
    surface = nodes["Principled BSDF"].inputs
    colour = described.get("color", [1, 1, 1, 1])
    surface["Base Color"].default_value, surface["Alpha"].default_value = linear(colour), colour[3]
    surface["Roughness"].default_value, surface["Metallic"].default_value = described.get(
        "roughness", 0.8
    ), described.get("metallic", 0)
    surface["Specular"].default_value = 0.3
    if "_EMISSION" in described.get("keywords", []):
        surface["Emission"].default_value = linear(described["emission"])

    def picture(path):
        mapping, image = nodes.new("ShaderNodeMapping"), nodes.new("ShaderNodeTexImage")
        mapping.inputs["Scale"].default_value = (*described.get("tiling", (1, 1)), 1)
        image.image = bpy.data.images.load(str(ASSETS / path), check_existing=True)
        link(nodes.new("ShaderNodeTexCoord").outputs["UV"], mapping.inputs["Vector"])
        link(mapping.outputs[0], image.inputs[0])
        return image

    if "albedo" in described:
        albedo, tint = picture(described["albedo"]), nodes.new("ShaderNodeVectorMath")
        tint.operation, tint.inputs[1].default_value = "MULTIPLY", linear(colour)[:3]
        link(albedo.outputs["Color"], tint.inputs[0])
        link(tint.outputs[0], surface["Emission" if described.get("unlit") else "Base Color"])
        if "blend" in described:
            link(albedo.outputs["Alpha"], surface["Alpha"])
    if "normal" in described:
        normals, bump = picture(described["normal"]), nodes.new("ShaderNodeNormalMap")
        normals.image.colorspace_settings.name = "Non-Color"
        link(normals.outputs["Color"], bump.inputs["Color"])
        link(bump.outputs[0], surface["Normal"])


def freeze(objects, clip, time):
    """Poses freshly imported objects at a moment of a clip and leaves them so."""
    for part in objects:
        if part.animation_data:
            tracks = part.animation_data.nla_tracks
            part.animation_data.action = tracks[clip].strips[0].action if clip in tracks else None
            for track in tracks:
                track.mute = True
    bpy.context.scene.frame_set(round(time * 30))
    for part in objects:
        part.animation_data_clear()


def load(path):
    known = set(bpy.data.materials)
    bpy.ops.import_scene.gltf(filepath=str(path))
    for material in set(bpy.data.materials) - known:
        dress(material)
    return list(bpy.context.selected_objects)


def scenery(mesh):
    """Adds a mesh that is not among the game's models."""
    with tempfile.NamedTemporaryFile(suffix=".glb") as file:
        file.write(model_bytes(mesh))
        file.flush()
        load(file.name)


def place(model, at=(0, 0, 0), turn=(0, 0, 0), clip="", time=0):
    """Adds a model by name and returns its objects."""
    objects = load(ASSETS / f"models/{model}.glb")
    freeze(objects, clip, time)
    holder = add(None, at, TO_BLENDER @ rotation(*turn) @ TO_BLENDER.T)
    for part in objects:
        part.parent = part.parent or holder
    bpy.context.view_layer.update()
    return objects


def add(data, at, turn):
    holder = bpy.data.objects.new("Placed", data)
    bpy.context.collection.objects.link(holder)
    holder.matrix_world = Matrix.Translation(TO_BLENDER @ at) @ Matrix(turn.tolist()).to_4x4()
    return holder


def aimed(at, target):
    return TO_BLENDER @ facing(np.subtract(target, at)) @ np.diag([1, 1, -1])


def light(kind, at, energy, colour=(1, 1, 1), target=(0.01, 0, 0), cone=55):
    lamp = bpy.data.lights.new("Light", kind)
    lamp.energy, lamp.color, lamp.shadow_soft_size = energy, colour, 0.03
    if kind == "SPOT":
        lamp.spot_size, lamp.spot_blend = np.radians(cone), 0.8
    add(lamp, at, aimed(at, target))


def camera(at, target, field_of_view):
    lens = bpy.data.cameras.new("Camera")
    lens.sensor_fit, lens.clip_start = "VERTICAL", 0.03
    lens.angle_y = np.radians(field_of_view)
    bpy.context.scene.camera = add(lens, at, aimed(at, target))


def frame(objects, direction, field_of_view=20):
    """Puts the camera in that direction from the objects, as near as shows them whole in a square picture."""
    graph = bpy.context.evaluated_depsgraph_get()
    points = (
        np.array(
            [
                part.matrix_world @ Vector(vertex.co)
                for part in objects
                if part.type == "MESH"
                for vertex in part.evaluated_get(graph).data.vertices
            ]
        )
        @ TO_BLENDER
    )
    view = facing(np.negative(direction))
    seen = points @ view
    centre = (seen.min(axis=0) + seen.max(axis=0)) / 2
    seen -= centre
    distance = (abs(seen[:, :2]).max(axis=1) * 1.06 / np.tan(np.radians(field_of_view / 2)) - seen[:, 2]).max()
    camera(view @ (centre - (0, 0, distance)), view @ centre, field_of_view)


def render(width, height, samples, transparent=False):
    scene = bpy.context.scene
    scene.render.engine, scene.render.film_transparent = "CYCLES", transparent
    scene.render.resolution_x, scene.render.resolution_y = width, height
    scene.cycles.samples, scene.cycles.use_denoising, scene.cycles.max_bounces = samples, False, 1
    scene.cycles.sample_clamp_indirect, scene.view_settings.view_transform = 0.5, "Standard"
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        scene.render.filepath = file.name
        bpy.ops.render.render(write_still=True)
        return Image.fromarray(np.asarray(Image.open(file.name).convert("RGBA")))
