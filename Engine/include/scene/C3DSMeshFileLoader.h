#pragma once

// Loader of 3D Studio ".3ds" chunk files: one standard-vertex buffer per
// material (plus overflow buffers past the 16-bit limit), flat face normals,
// key-frame data read and dropped.
#include "core/CMatrix4.h"
#include "core/zovArray.h"
#include "core/zovString.h"
#include "scene/IMeshLoader.h"
#include "video/SMaterial.h"

#include <vector>

namespace zov::io
{
class IFileSystem;
} // namespace zov::io

namespace zov::scene
{
class ISceneManager;
class SMesh;

class C3DSMeshFileLoader : public IMeshLoader
{
public:
	// Object chunks nest at most this deep; deeper ones are skipped.
	static constexpr u32 MaxNesting = 64;

	C3DSMeshFileLoader(ISceneManager* smgr, io::IFileSystem* fs);
	~C3DSMeshFileLoader() override;

	bool isALoadableFileExtension(const c8* fileName) const override;
	IAnimatedMesh* createMesh(io::IReadFile* file) override;

private:
	struct ChunkHeader
	{
		u16 id = 0;
		s32 length = 0;
	};
	struct ChunkData
	{
		ChunkHeader header;
		s32 read = 0;
	};
	struct SMaterialGroup
	{
		core::stringc MaterialName;
		std::vector<u16> faces;
	};
	struct SCurrentMaterial
	{
		void clear();

		video::SMaterial Material;
		core::stringc Name;
		core::stringc Filename[5];
		f32 Strength[5] = {0.f, 0.f, 0.f, 0.f, 0.f};
	};

	bool readChunk(io::IReadFile* file, ChunkData* parent);
	bool readMaterialChunk(io::IReadFile* file, ChunkData* parent);
	bool readFrameChunk(io::IReadFile* file, ChunkData* parent);
	bool readTrackChunk(io::IReadFile* file, ChunkData& data);
	bool readObjectChunk(io::IReadFile* file, ChunkData* parent, u32 depth);
	bool readPercentageChunk(io::IReadFile* file, ChunkData* chunk, f32& percentage);
	bool readColorChunk(io::IReadFile* file, ChunkData* chunk, video::SColor& out);
	// Reads a child's header; false (after consuming the parent's rest) when
	// it is cut off or does not fit its parent.
	bool readChunkData(io::IReadFile* file, ChunkData& data, ChunkData& parent);
	// A zero-terminated string that ends at the chunk's end at the latest.
	void readString(io::IReadFile* file, ChunkData& data, core::stringc& out);
	u16 readFloatArray(io::IReadFile* file, ChunkData& data, u32 per, std::vector<f32>& out,
	                   const char* what);
	void readVertices(io::IReadFile* file, ChunkData& data);
	void readIndices(io::IReadFile* file, ChunkData& data);
	void readMaterialGroup(io::IReadFile* file, ChunkData& data);
	void readTextureCoords(io::IReadFile* file, ChunkData& data);
	void composeObject(io::IReadFile* file, const core::stringc& name);
	void loadMaterials(io::IReadFile* file);
	void cleanUp();
	// Skips what is left of the chunk.
	void skipRest(io::IReadFile* file, ChunkData& data);

	ISceneManager* SceneManager;
	io::IFileSystem* FileSystem;

	std::vector<f32> Vertices;
	std::vector<u16> Indices;
	std::vector<u32> SmoothingGroups;
	std::vector<f32> TCoords;
	u16 CountVertices = 0;
	u16 CountFaces = 0;
	u16 CountTCoords = 0;
	core::array<SMaterialGroup> MaterialGroups;
	SCurrentMaterial CurrentMaterial;
	core::array<SCurrentMaterial> Materials;
	core::matrix4 TransformationMatrix;
	SMesh* Mesh = nullptr;
};
} // namespace zov::scene
