/*
 * Finds the row of the surface table that describes an object or a point on it. SurfaceAt is the
 * widest entry: it sends a terrain to a look-up by the texture at the point, and other objects to
 * one by tag or by the textures of their mesh. These searches end in FirstRow, so where two rows
 * fit, the earlier wins, and null means that none does. The result points into the table and must
 * not be kept across a change to it.
 */
#include "game/items/surface_details.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/mesh_view.h"
#include "engine/render/terrain_view.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "game/core/tools.h"

namespace {

// An unset texture matches nothing, even if a row has an unset entry.
bool Lists(std::span<const Asset<Texture>> textures, const Asset<Texture>& texture) {
    return texture && std::ranges::find(textures, texture) != textures.end();
}

const SurfaceDetails* FirstRow(const std::vector<SurfaceDetails>& rows, auto fits) {
    const auto found = std::ranges::find_if(rows, fits);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

bool ShowsAnyOf(const MeshView& view, std::span<const Asset<Texture>> textures) {
    for (int i = 0; i < view.MaterialCount(); ++i) {
        if (Lists(textures, view.GetMaterial(i).albedo)) return true;
    }
    return false;
}

void SurfaceDetails::Describe(Type<SurfaceDetails>& type) {
    type.Field("SurfaceTag", &SurfaceDetails::SurfaceTag);
    type.Field("ElementID", &SurfaceDetails::ElementID);
    type.Field("SurfaceTextures", &SurfaceDetails::SurfaceTextures);
    type.Field("SurfaceFootsteps", &SurfaceDetails::SurfaceFootsteps);
    type.Field("SurfaceBulletmark", &SurfaceDetails::SurfaceBulletmark);
    type.Field("BulletmarkImpact", &SurfaceDetails::BulletmarkImpact);
    type.Field("SurfaceMeleemark", &SurfaceDetails::SurfaceMeleemark);
    type.Field("MeleemarkImpact", &SurfaceDetails::MeleemarkImpact);
    type.Field("ImpactVolume", &SurfaceDetails::ImpactVolume);
    type.Field("allowFootsteps", &SurfaceDetails::allowFootsteps);
    type.Field("allowImpactMark", &SurfaceDetails::allowImpactMark);
}

void SurfaceDetailsScriptable::Describe(Type<SurfaceDetailsScriptable>& type) {
    type.Field("surfaceDetails", &SurfaceDetailsScriptable::surfaceDetails);
    type.AfterRead(&SurfaceDetailsScriptable::Reseed);
}

const SurfaceDetails* SurfaceDetailsScriptable::GetSurfaceDetails(std::string_view tag) const {
    // Untagged objects fit no row, even one whose own tag was left blank.
    return FirstRow(surfaceDetails, [tag](const SurfaceDetails& row) { return !tag.empty() && row.SurfaceTag == tag; });
}

const SurfaceDetails* SurfaceDetailsScriptable::GetSurfaceDetails(const Asset<Texture>& texture) const {
    return GetSurfaceDetails(std::span(&texture, 1));
}

// Row order decides, not texture order: for textures B and A, with A in row 0 and B in row 1, row
// 0 is returned.
const SurfaceDetails* SurfaceDetailsScriptable::GetSurfaceDetails(std::span<const Asset<Texture>> textures) const {
    return FirstRow(surfaceDetails, [textures](const SurfaceDetails& row) {
        return std::ranges::any_of(textures,
                                   [&row](const Asset<Texture>& each) { return Lists(row.SurfaceTextures, each); });
    });
}

const SurfaceDetails* SurfaceDetailsScriptable::GetSurfaceDetails(const SceneObject& object, SurfaceID id) const {
    const Ref<MeshView> view = object.Find<MeshView>();
    // With SurfaceID::Texture, a mesh whose textures are in no row gives null; its tag is not
    // tried.
    if (id == SurfaceID::Tag || !view) return GetSurfaceDetails(object.tag);
    return FirstRow(surfaceDetails,
                    [view](const SurfaceDetails& row) { return ShowsAnyOf(*view, row.SurfaceTextures); });
}

const SurfaceDetails* SurfaceDetailsScriptable::GetTerrainSurfaceDetails(const TerrainView& terrain,
                                                                         Vec3 worldPosition) const {
    return GetSurfaceDetails(Tools::TerrainPosToTex(terrain, worldPosition));
}

const SurfaceDetails* SurfaceDetailsScriptable::SurfaceAt(const SceneObject& object, Vec3 point, SurfaceID id) const {
    const Ref<TerrainView> terrain = object.Find<TerrainView>();
    return terrain ? GetTerrainSurfaceDetails(*terrain, point) : GetSurfaceDetails(object, id);
}

const SurfaceDetails* SurfaceDetailsScriptable::Row(int index) const {
    // Any index may be passed: with three rows, -1 and 3 both give null.
    return index >= 0 && index < std::ssize(surfaceDetails) ? &surfaceDetails[index] : nullptr;
}

// Runs after the table is read, so an ElementID stored in it is overwritten by the row's index,
// the same number that Row takes.
void SurfaceDetailsScriptable::Reseed() {
    for (int index = 0; SurfaceDetails & row : surfaceDetails) row.ElementID = index++;
}
