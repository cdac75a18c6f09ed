#pragma once

// Reads DirectX ".x" mesh files, text and uncompressed binary, with 32- or
// 64-bit floats, into a skinned mesh: frames become joints, every mesh is
// split into one buffer per material, skin weights and animation keys go to
// the joints. Tokens come from CXTokenReader, buffers from CXMeshAssembler.
// One createMesh call at a time: the read state lives here.
#include "core/CMatrix4.h"
#include "core/zovArray.h"
#include "core/zovString.h"
#include "scene/CXMeshAssembler.h"
#include "scene/CXTokenReader.h"
#include "scene/IMeshLoader.h"
#include "scene/ISkinnedMesh.h"
#include "video/S3DVertex.h"
#include "video/SMaterial.h"

namespace zov::io
{
class IFileSystem;
} // namespace zov::io

namespace zov::scene
{
class CSkinnedMesh;
class ISceneManager;

class CXMeshFileLoader : public IMeshLoader
{
public:
	// Neither is grabbed: the scene manager owns this loader.
	CXMeshFileLoader(ISceneManager* smgr, io::IFileSystem* fs);
	~CXMeshFileLoader() override;

	// Claims names that end with ".x".
	bool isALoadableFileExtension(const c8* fileName) const override;
	// A finalised skinned mesh with one reference, or null.
	IAnimatedMesh* createMesh(io::IReadFile* file) override;

	// Splits a file name at its last slash or backslash: the folder with the
	// separator (folder true) or the file part.
	static core::stringc stripPathFromString(const core::stringc& name, bool folder);

private:
	struct SNamedMaterial
	{
		core::stringc Name;
		video::SMaterial Material;
	};

	bool load(io::IReadFile* file);
	void reset();

	// Object syntax.
	bool readHeadOfDataObject(core::stringc* outName = nullptr);
	bool parseUnknownDataObject();
	bool parseDataObjectTemplate();
	bool parseDataObject();

	// Data objects.
	bool parseDataObjectFrame(ISkinnedMesh::SJoint* parent, u32 depth = 0);
	bool parseDataObjectTransformationMatrix(core::matrix4& matrix);
	bool parseDataObjectMesh(SXMesh& mesh);
	bool parseDataObjectMeshNormals(SXMesh& mesh);
	bool parseDataObjectMeshTextureCoords(SXMesh& mesh);
	bool parseDataObjectMeshVertexColors(SXMesh& mesh);
	bool parseDataObjectMeshMaterialList(SXMesh& mesh);
	bool parseDataObjectMaterial(video::SMaterial& material);
	bool parseDataObjectTextureFilename(core::stringc& name);
	bool parseDataObjectSkinMeshHeader(SXMesh& mesh);
	bool parseDataObjectSkinWeights(SXMesh& mesh);
	bool parseDataObjectAnimationSet();
	bool parseDataObjectAnimation();
	bool parseDataObjectAnimationKey(ISkinnedMesh::SJoint* joint);
	void resolveTexture(video::SMaterial& material, const core::stringc& name);

	ISkinnedMesh::SJoint* findJoint(const core::stringc& name, s32* index = nullptr);

	ISceneManager* SceneManager;
	io::IFileSystem* FileSystem;
	CSkinnedMesh* AnimatedMesh = nullptr;
	CXTokenReader Tokens;
	core::stringc FilePath;
	core::array<SXMesh*> Meshes;
	core::array<SNamedMaterial*> TemplateMaterials;
	// Set when a mesh needs more vertices than 16-bit indices reach.
	bool TooManyVertices = false;
};
} // namespace zov::scene
