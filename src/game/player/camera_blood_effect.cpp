/*
 * Lays a blood material over the camera's picture. Without a shader or any blood the source is
 * handed back untouched, which spares the draw. An unassigned texture is not set on the material,
 * and the result is drawn at the source's own size.
 */
#include "game/player/camera_blood_effect.h"

#include "engine/scene/type.h"

void CameraBloodEffect::Describe(Type<CameraBloodEffect>& type) {
    type.Field("bloodShader", &CameraBloodEffect::bloodShader);
    type.Field("bloodTexture", &CameraBloodEffect::bloodTexture);
    type.Field("bloodNormalMap", &CameraBloodEffect::bloodNormalMap);
    type.Field("distortion", &CameraBloodEffect::distortion);
    type.Field("bloodAmount", &CameraBloodEffect::bloodAmount);
}

PostImage CameraBloodEffect::Render(PostCanvas& canvas, PostImage source) {
    if (bloodShader.empty() || bloodAmount <= 0) return source;
    material.shader = bloodShader;
    if (bloodTexture) material.SetTexture("_BloodTex", bloodTexture);
    if (bloodNormalMap) material.SetTexture("_BloodBump", bloodNormalMap);
    material.SetFloat("_Distortion", distortion);
    material.SetFloat("_BloodAmount", bloodAmount);
    return canvas.Draw(source, material, 0, source.width, source.height);
}
