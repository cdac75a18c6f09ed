#pragma once

// Loader of Wavefront ".obj" files and the MTL libraries they name: one
// standard-vertex buffer per material and group, corners shared through a
// vertex map, polygons as triangle fans, textures from the video driver.
#include "core/zovArray.h"
#include "core/zovMap.h"
#include "core/zovString.h"
#include "scene/CMeshBuffer.h"
#include "scene/IMeshLoader.h"
#include "video/S3DVertex.h"

namespace zov::io
{
class IFileSystem;
} // namespace zov::io

namespace zov::scene
{
class ISceneManager;

// The order of the loader's vertex map: equal when positions and normals agree
// within 1e-6, colours are identical and texture coordinates exactly equal.
struct SObjVertexOrder
{
	static bool equal(const video::S3DVertex& a, const video::S3DVertex& b);
	static bool less(const video::S3DVertex& a, const video::S3DVertex& b);
};

class COBJMeshFileLoader : public IMeshLoader
{
public:
	// A buffer holds at most this many vertices; further faces of its material
	// go to a new buffer.
	static constexpr u32 MaxBufferVertices = 65535;

	COBJMeshFileLoader(ISceneManager* smgr, io::IFileSystem* fs);
	~COBJMeshFileLoader() override;

	bool isALoadableFileExtension(const c8* fileName) const override;
	IAnimatedMesh* createMesh(io::IReadFile* file) override;

private:
	struct SObjMtl
	{
		SObjMtl();
		// A record for another group: same material, illumination and bump value.
		SObjMtl(const SObjMtl& other, const core::stringc& group);
		~SObjMtl();
		SObjMtl& operator=(const SObjMtl&) = delete;

		// Hands the full buffer over and starts an empty one of the same material.
		void startNewBuffer();

		core::map<video::S3DVertex, u32, SObjVertexOrder> VertMap;
		SMeshBuffer* Meshbuffer;
		// Buffers this record filled to the limit, in order.
		core::array<SMeshBuffer*> FullBuffers;
		core::stringc Name;
		core::stringc Group;
		f32 Bumpiness = 1.0f;
		u8 Illumination = 0;
		bool RecalculateNormals = false;
	};

	// Reads a material library; its records join the loader's.
	void readMTL(const c8* fileName, const core::stringc& relPath);
	// One texture statement of a material library, from the start of its line.
	const c8* readTextures(const c8* bufPtr, const c8* bufEnd, SObjMtl* currMaterial,
	                       const core::stringc& relPath);
	SObjMtl* findMtl(const core::stringc& mtlName, const core::stringc& grpName);
	void cleanUp();

	ISceneManager* SceneManager;
	io::IFileSystem* FileSystem;
	core::array<SObjMtl*> Materials;
};
} // namespace zov::scene
