#pragma once

// Draws one level mesh buffer with the stages of a Quake 3 shader: each stage
// that names textures is one pass of the buffer with its own texture, blend,
// depth state and texture matrix, animated by the stage's script lines.
#include "core/CMatrix4.h"
#include "scene/CMeshBuffer.h"
#include "scene/IQ3Shader.h"
#include "scene/ISceneNode.h"
#include "scene/SModifierFunction.h"

namespace zov::io
{
class IFileSystem;
}

namespace zov::scene
{
class CQuake3ShaderSceneNode : public ISceneNode
{
public:
	// The buffer is copied; the shader is read every frame and must outlive the node.
	CQuake3ShaderSceneNode(ISceneNode* parent, ISceneManager* mgr, s32 id, io::IFileSystem* fileSystem,
	                       CMeshBuffer<video::S3DVertex2TCoords>* buffer, const quake3::SShader* shader);
	~CQuake3ShaderSceneNode() override;

	void OnRegisterSceneNode() override;
	void OnAnimate(u32 timeMs) override;
	void render(void* renderData) override;
	const core::aabbox3df& getBoundingBox() const override;
	// The draw material with stage i's current animation frame (no texture
	// for a still stage); null past the last stage.
	video::SMaterial* getMaterial(u32 i) override;
	u32 getMaterialCount() const override { return StageTextures.size(); }

	bool isTransparent() const;
	// Applies stage `stage` to the draw buffer and composes its "tcmod" lines
	// into textureMatrix (identity on entry).
	void animate(u32 stage, core::matrix4& textureMatrix);

	// Rebuilds the per-stage texture lists from the shader's map lines.
	void loadTextures(io::IFileSystem* fileSystem);

	f32 getShaderTime() const { return ShaderTime; }
	const CMeshBuffer<video::S3DVertex>* getDrawBuffer() const { return DrawBuffer; }

	struct SStageTextures
	{
		core::array<video::ITexture*> Textures;
		u32 FrameIndex = 0;
		f32 FrameRate = 0.f;
		// 0 repeat, 1 clamp.
		u32 AddressMode = 0;
	};
	const core::array<SStageTextures>& getStageTextures() const { return StageTextures; }

private:
	void cloneBuffer(CMeshBuffer<video::S3DVertex2TCoords>* buffer);
	u32 stageCount() const;
	const quake3::SVarGroup* group(u32 index) const;
	void pickFrame(SStageTextures& stage) const;

	void vertextransform_wave(f32 time, quake3::SModifierFunction& function);
	void vertextransform_bulge(f32 time, quake3::SModifierFunction& function);
	void vertextransform_rgbgen(f32 time, quake3::SModifierFunction& function);
	void vertextransform_autosprite(f32 time, quake3::SModifierFunction& function);
	void vertextransform_tcgen(f32 time, quake3::SModifierFunction& function);

	CMeshBuffer<video::S3DVertex2TCoords>* SourceBuffer;
	CMeshBuffer<video::S3DVertex>* DrawBuffer;
	const quake3::SShader* Shader;
	core::array<SStageTextures> StageTextures;
	f32 ShaderTime = 0.f;
};
} // namespace zov::scene
