#pragma once

// Reads the engine's own XML mesh files (".zovmesh", ".xml"): a static mesh
// of buffers, each with its material, typed vertices and 16-bit indices.
#include "core/zovArray.h"
#include "core/zovString.h"
#include "io/IZovXMLReader.h"
#include "scene/CMeshBuffer.h"
#include "scene/IMeshLoader.h"

namespace zov::io
{
class IFileSystem;
} // namespace zov::io

namespace zov::scene
{
class ISceneManager;

class CZovMeshFileLoader : public IMeshLoader
{
public:
	// Neither is grabbed: the scene manager owns this loader.
	CZovMeshFileLoader(ISceneManager* smgr, io::IFileSystem* fs);

	// Claims names that contain ".xml" or ".zovmesh".
	bool isALoadableFileExtension(const c8* fileName) const override;
	// The first top-level "mesh" as a one-frame animated mesh, or null.
	IAnimatedMesh* createMesh(io::IReadFile* file) override;

private:
	IAnimatedMesh* readMesh(io::IXMLReader* reader);
	IMeshBuffer* readMeshBuffer(io::IXMLReader* reader);
	void readMeshBuffer(const core::stringc& text, s32 vertexCount, SMeshBuffer* buffer);
	void readMeshBuffer(const core::stringc& text, s32 vertexCount, SMeshBufferLightMap* buffer);
	void readMeshBuffer(const core::stringc& text, s32 vertexCount, SMeshBufferTangents* buffer);
	void readIndices(const core::stringc& text, s32 indexCount, core::array<u16>& indices);
	void skipSection(io::IXMLReader* reader, bool reportSkipping);

	ISceneManager* SceneManager;
	io::IFileSystem* FileSystem;
	// Set when a buffer asks for more vertices than 16-bit indices reach.
	bool TooManyVertices = false;
};
} // namespace zov::scene
