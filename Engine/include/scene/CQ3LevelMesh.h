#pragma once

// A Quake 3 BSP level (IBSP, version 46) read into three meshes: lightmaps
// become textures, texture records are paired with shaders and textures,
// curved patches are tessellated. Every lump and face range is checked
// against the file; faces that point outside their tables are skipped.
#include "core/zovArray.h"
#include "core/zovString.h"
#include "scene/CMeshBuffer.h"
#include "scene/IQ3LevelMesh.h"
#include "video/SColor.h"

#include <vector>

namespace zov::io
{
class IFileSystem;
class IReadFile;
} // namespace zov::io
namespace zov::video
{
class ITexture;
class IVideoDriver;
} // namespace zov::video

namespace zov::scene
{
class ISceneManager;
class SMesh;

class CQ3LevelMesh : public IQ3LevelMesh
{
public:
	CQ3LevelMesh(io::IFileSystem* fs, ISceneManager* smgr);
	~CQ3LevelMesh() override;

	// True when the level was read and its meshes built; false (with a log
	// line) for a null file, a wrong header or lumps outside the file.
	bool loadFile(io::IReadFile* file);

	u32 getMeshBufferCount() const override { return 0; }
	IMeshBuffer* getMeshBuffer(u32) const override { return nullptr; }
	IMeshBuffer* getMeshBuffer(const video::SMaterial&) const override { return nullptr; }
	// Mesh 0's box (an empty box before a load).
	const core::aabbox3df& getBoundingBox() const override;
	void setBoundingBox(const core::aabbox3df& box) override;
	void setMaterialFlag(video::E_MATERIAL_FLAG, bool) override {}
	void setHardwareMappingHint(E_HARDWARE_MAPPING, E_BUFFER_TYPE = EBT_VERTEX_AND_INDEX) {}
	void setDirty(E_BUFFER_TYPE = EBT_VERTEX_AND_INDEX) {}

	u32 getFrameCount() const override { return 1; }
	// The mesh in slot `frame` (0, 1 or 2); null for other slots.
	IMesh* getMesh(s32 frame, s32 detailLevel = 255, s32 startFrameLoop = -1, s32 endFrameLoop = -1) override;
	E_ANIMATED_MESH_TYPE getMeshType() const override { return EAMT_BSP; }

	void releaseMesh(s32 index) override;
	const quake3::SShader* getShader(const c8* filename, bool fileNameIsValid = true) override;
	const quake3::SShader* getShader(u32 index) const override;
	core::array<quake3::SShader>& getEntityList() override;

	// Raw file records, little-endian as stored.
	struct tBSPLump
	{
		s32 offset;
		s32 length;
	};
	struct tBSPVertex
	{
		f32 vPosition[3];
		f32 vTextureCoord[2];
		f32 vLightmapCoord[2];
		f32 vNormal[3];
		u8 color[4];
	};
	struct tBSPFace
	{
		s32 textureID;
		s32 effect;
		s32 type;
		s32 vertexIndex;
		s32 numOfVerts;
		s32 meshVertIndex;
		s32 numMeshVerts;
		s32 lightmapID;
		s32 lMapCorner[2];
		s32 lMapSize[2];
		f32 lMapPos[3];
		f32 lMapBitsets[2][3];
		f32 vNormal[3];
		s32 size[2];
	};
	struct tBSPTexture
	{
		c8 strName[64];
		s32 flags;
		s32 contents;
	};

	// A vertex in double precision while a patch is evaluated.
	struct S3DVertex2TCoords_64
	{
		core::vector3d<f64> Pos;
		core::vector3d<f64> Normal;
		video::SColorf Color;
		core::vector2d<f64> TCoords;
		core::vector2d<f64> TCoords2;

		// Position snapped to whole numbers (halves up), unit normal.
		void copyto(video::S3DVertex2TCoords& dest) const;
		S3DVertex2TCoords_64 getInterpolated_quadratic(const S3DVertex2TCoords_64& v2,
		                                               const S3DVertex2TCoords_64& v3, f64 d) const;
	};

	// Evaluates one 3 x 3 patch of control points on a regular grid.
	struct SBezier
	{
		// Appends (level + 1)² vertices and 6 level² indices to Patch.
		void tesselate(s32 level);

		SMeshBufferLightMap* Patch = nullptr;
		S3DVertex2TCoords_64 control[9];
		s32 Level = 0;
		core::array<S3DVertex2TCoords_64> column[3];
	};

	static void copy(S3DVertex2TCoords_64& dest, const tBSPVertex& source, bool vertexColor);
	// Appends the triangles of patch face `faceIndex` to the buffer; grids that
	// do not fit the face's vertices or a level below 1 add nothing.
	void createCurvedSurface2(SMeshBufferLightMap* meshBuffer, s32 faceIndex, s32 patchTesselation,
	                          bool storevertexcolor);
	// Material of a face; returns the shader state (shader number in bits 0 to
	// 15, bit 16 for short shaders, bit 17 for solid stages; −1 without one).
	s32 setShaderMaterial(video::SMaterial& material, const tBSPFace& face) const;

private:
	bool readLump(io::IReadFile* file, s32 index, u32 recordSize, void* target, u32 count);
	void loadTextures();
	void constructMesh2();
	void cleanMeshes();
	void calcBoundingBoxes();
	bool faceInRange(const tBSPFace& face) const;

	void InitShader();
	void ReleaseShader();
	void ReleaseEntity();
	using ParserCallback = void (CQ3LevelMesh::*)(quake3::SVarGroupList*& grouplist);
	void parser_parse(const void* data, u32 size, ParserCallback callback);
	void parser_nextToken();
	void scriptcallback_shader(quake3::SVarGroupList*& grouplist);
	void scriptcallback_entity(quake3::SVarGroupList*& grouplist);

	struct STexShader
	{
		video::ITexture* Texture = nullptr;
		s32 ShaderID = -1;
	};

	core::array<STexShader> Tex;
	core::array<video::ITexture*> Lightmap;
	SBezier Bezier;
	s32 PatchTesselation = 8;
	tBSPLump Lumps[17] = {};

	std::vector<tBSPTexture> Textures;
	std::vector<u8> LightMaps;
	u32 NumLightMaps = 0;
	std::vector<tBSPVertex> Vertices;
	std::vector<tBSPFace> Faces;
	std::vector<s32> MeshVerts;

	SMesh* Mesh[3] = {nullptr, nullptr, nullptr};
	video::IVideoDriver* Driver = nullptr;
	core::stringc LevelName;
	io::IFileSystem* FileSystem;
	ISceneManager* SceneManager;
	long FileSize = 0;

	// Parser state.
	const c8* Parser_Source = nullptr;
	u32 Parser_SourceSize = 0;
	u32 Parser_Index = 0;
	core::stringc Parser_Token;
	s32 Parser_TokenType = 0;

	core::array<quake3::SShader> Shader;
	core::array<quake3::SShader> Entity;
	core::array<core::stringc> ShaderFile;
};
} // namespace zov::scene
