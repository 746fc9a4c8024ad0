#pragma once

#include <span>

#include "game/prelude.h"

namespace engine {
class TerrainView;
}

/// What tells one surface from another.
enum class SurfaceID { Tag, Texture };

/// How one kind of surface sounds, and what a hit leaves on it. A mark's +y points out of the surface.
struct SurfaceDetails {
    std::string SurfaceTag;
    int ElementID = 0;  ///< Its place in the table.
    std::vector<Asset<Texture>> SurfaceTextures;
    std::vector<Asset<AudioClip>> SurfaceFootsteps;
    Asset<Template> SurfaceBulletmark;
    std::vector<Asset<AudioClip>> BulletmarkImpact;
    Asset<Template> SurfaceMeleemark;
    std::vector<Asset<AudioClip>> MeleemarkImpact;
    float ImpactVolume = 1;
    bool allowFootsteps = true;
    bool allowImpactMark = true;  ///< A bullet that leaves no mark does no damage either.

    static void Describe(Type<SurfaceDetails>& type);
};

/// The table of surfaces. Each look-up gives the first row that fits, or null.
struct SurfaceDetailsScriptable {
    std::vector<SurfaceDetails> surfaceDetails;

    static void Describe(Type<SurfaceDetailsScriptable>& type);

    const SurfaceDetails* GetSurfaceDetails(std::string_view tag) const;
    const SurfaceDetails* GetSurfaceDetails(const Asset<Texture>& texture) const;
    const SurfaceDetails* GetSurfaceDetails(std::span<const Asset<Texture>> textures) const;
    /// An object without a mesh goes by its tag whatever `id` says.
    const SurfaceDetails* GetSurfaceDetails(const SceneObject& object, SurfaceID id) const;
    const SurfaceDetails* GetTerrainSurfaceDetails(const TerrainView& terrain, Vec3 worldPosition) const;

    /// For a point on an object, which may be a terrain.
    const SurfaceDetails* SurfaceAt(const SceneObject& object, Vec3 point, SurfaceID id) const;
    const SurfaceDetails* Row(int index) const;

    void Reseed();
};

/// Whether any of the view's materials has one of these as its main texture.
bool ShowsAnyOf(const MeshView& view, std::span<const Asset<Texture>> textures);
