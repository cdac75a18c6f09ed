#pragma once

// Loader of ".b3d" chunk files into skinned meshes: nodes become joints,
// triangle lists become buffers, brushes and textures become materials, bones
// become weights and key chunks become position, scale and rotation keys.
#include "core/zovArray.h"
#include "core/zovString.h"
#include "scene/IMeshLoader.h"
#include "scene/ISkinnedMesh.h"
#include "video/S3DVertex.h"
#include "video/SMaterial.h"

#include <vector>

namespace zov::scene
{
class CSkinnedMesh;
class ISceneManager;

class CB3DMeshFileLoader : public IMeshLoader
{
public:
	// Nodes nest at most this deep; deeper ones are skipped.
	static constexpr u32 MaxNesting = 64;
	// A buffer addressed by 16-bit indices holds at most this many vertices.
	static constexpr u32 MaxBufferVertices = 65535;

	explicit CB3DMeshFileLoader(ISceneManager* smgr);

	bool isALoadableFileExtension(const c8* fileName) const override;
	IAnimatedMesh* createMesh(io::IReadFile* file) override;

private:
	struct SB3dChunk
	{
		c8 name[4];
		// Including the 8-byte header.
		s32 length;
		long startposition;
	};
	struct SB3dTextureEntry
	{
		core::stringc TextureName;
		s32 Flags = 0;
		s32 Blend = 0;
		f32 Xpos = 0.f;
		f32 Ypos = 0.f;
		f32 Xscale = 1.f;
		f32 Yscale = 1.f;
		f32 Angle = 0.f;
	};
	struct SB3dMaterial
	{
		video::SMaterial Material;
		f32 red = 1.f;
		f32 green = 1.f;
		f32 blue = 1.f;
		f32 alpha = 1.f;
		f32 shininess = 0.f;
		s32 blend = 1;
		s32 fx = 0;
		// Indices into the texture list (-1 for none): they stay valid when
		// a later texture chunk grows the list.
		s32 Textures[video::MATERIAL_MAX_TEXTURES] = {-1, -1, -1, -1};
	};

	bool load();
	bool readChunkTEXS();
	bool readChunkBRUS();
	bool readChunkNODE(ISkinnedMesh::SJoint* inJoint, u32 depth);
	bool readChunkMESH(ISkinnedMesh::SJoint* inJoint);
	bool readChunkVRTS(ISkinnedMesh::SJoint* inJoint);
	bool readChunkTRIS(SSkinMeshBuffer* meshBuffer, u32 meshBufferID, s32 vertexOffset);
	bool readChunkBONE(ISkinnedMesh::SJoint* inJoint);
	bool readChunkKEYS(ISkinnedMesh::SJoint* inJoint);
	void loadTextures(SB3dMaterial& material) const;
	core::stringc readString();
	core::stringc stripPathFromString(const core::stringc& string, bool returnPath) const;

	// Reads and pushes a chunk header; false (logged) when it is cut off or
	// does not fit inside the chunk it sits in.
	bool pushChunk(c8 tag[4]);
	// Skips the chunk on top of the stack and pops it.
	void skipChunk();
	// Whether the read position is inside the top chunk and the file.
	bool insideChunk() const;
	s32 readInt();
	f32 readFloat();
	// The brush of an id, or null for -1 and ids past the list.
	SB3dMaterial* brush(s32 id);

	ISceneManager* SceneManager;
	io::IReadFile* B3DFile = nullptr;
	CSkinnedMesh* AnimatedMesh = nullptr;
	std::vector<SB3dChunk> B3dStack;
	std::vector<SB3dTextureEntry> Textures;
	std::vector<SB3dMaterial> Materials;
	core::array<video::S3DVertex2TCoords> BaseVertices;
	std::vector<s32> AnimatedVertices_VertexID;
	std::vector<s32> AnimatedVertices_BufferID;
	bool NormalsInFile = false;
	bool ShowWarning = true;
};
} // namespace zov::scene
