/*
 * Turns a version 46 .bsp level into three meshes, of which the first two receive geometry.
 * loadFile checks the header and lump directory, copies the lumps into tables, parses entities and
 * shader scripts, resolves textures and then builds, prunes and measures the meshes. Faces without
 * a shader go to mesh 0, grouped by texture and lightmap, while faces with a shader go to mesh 1,
 * grouped by material. Scripts and entity text share one parser, whose position lives in members
 * and which hands each finished block to a callback.
 */
#include "scene/CQ3LevelMesh.h"

#include "io/IFileSystem.h"
#include "io/IReadFile.h"
#include "os/Printer.h"
#include "scene/ISceneManager.h"
#include "scene/SMesh.h"
#include "video/IImage.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

namespace zov::scene
{
namespace
{
// Positions in the lump directory. Only the lumps the loader uses are named, but kLumpCount spans
// the whole directory so that it can be read in one piece.
enum ELump
{
	kEntities = 0,
	kTextures = 1,
	kVertices = 10,
	kMeshVerts = 11,
	kShaders = 12,
	kFaces = 13,
	kLightmaps = 14,
	kLumpCount = 17
};

constexpr u32 LIGHTMAP_BYTES = 128 * 128 * 3;
// The first 64 bytes of a record hold a script file name; the other 8 are read but not used.
constexpr u32 FOG_RECORD_BYTES = 72;
// Vertices a buffer can address with 16-bit indices.
constexpr u64 MAX_BUFFER_VERTICES = 65536;
// Shader scripts beyond this are not read.
constexpr long MAX_SCRIPT_BYTES = 16 * 1024 * 1024;

// A bare word comes out as Q3_TOKEN_TOKEN and a quoted string as Q3_TOKEN_ENTITY; parser_parse
// treats the two alike.
enum ETokenType
{
	Q3_TOKEN_UNRESOLVED = 0,
	Q3_TOKEN_EOF = 1,
	Q3_TOKEN_START_LIST = 2,
	Q3_TOKEN_END_LIST = 3,
	Q3_TOKEN_ENTITY = 4,
	Q3_TOKEN_TOKEN = 5,
	Q3_TOKEN_EOL = 6,
	Q3_TOKEN_COMMENT = 7,
	Q3_TOKEN_MATH_DIVIDE = 8
};

// Text up to the first zero byte, never past the field.
core::stringc fixedName(const c8* field, u32 size)
{
	const u32 n = static_cast<u32>(strnlen(field, size));
	core::stringc s;
	for (u32 i = 0; i < n; ++i)
		s += field[i];
	return s;
}

void lowerAsciiLetters(core::stringc& s)
{
	for (u32 i = 0; i < s.size(); ++i)
		if (s[i] >= 'A' && s[i] <= 'Z')
			s[i] = static_cast<c8>(s[i] - 'A' + 'a');
}

core::vector3df q3Normalised(core::vector3df v)
{
	return v.normalize();
}

// Rounds to the nearest whole unit, with halves going up: 2.5 becomes 3 and -2.5 becomes -2.
f32 snap(f32 v)
{
	return std::floor(v + 0.5f);
}

// Brightens a stored colour byte fourfold and saturates it: 50 becomes 200, while 64 would be 256
// and is held at 255.
u32 vertexChannel(u8 byte)
{
	return std::min<u32>(4u * byte, 255u);
}
} // namespace

CQ3LevelMesh::CQ3LevelMesh(io::IFileSystem* fs, ISceneManager* smgr) : FileSystem(fs), SceneManager(smgr)
{
	if (FileSystem)
		FileSystem->grab();
	if (SceneManager)
		Driver = SceneManager->getVideoDriver();
	if (Driver)
		Driver->grab();
	// Must come last: it opens a script through FileSystem, which has to be set by then.
	InitShader();
}

CQ3LevelMesh::~CQ3LevelMesh()
{
	if (Driver)
		Driver->drop();
	if (FileSystem)
		FileSystem->drop();
	for (SMesh*& mesh : Mesh)
		if (mesh)
		{
			mesh->drop();
			mesh = nullptr;
		}
	ReleaseShader();
	ReleaseEntity();
}

// Fills target with count records from the start of a lump. A count of zero returns before target
// is touched, since an empty vector may hand over a null pointer.
bool CQ3LevelMesh::readLump(io::IReadFile* file, s32 index, u32 recordSize, void* target, u32 count)
{
	if (!count)
		return true;
	file->seek(Lumps[index].offset);
	file->read(target, count * recordSize);
	return true;
}

// Nothing of the earlier level's meshes and tables is replaced until the header and directory have
// passed, so a refused file leaves them standing. LevelName and FileSize already describe the new
// file by then.
bool CQ3LevelMesh::loadFile(io::IReadFile* file)
{
	if (!file)
		return false;
	LevelName = file->getFileName();
	FileSize = file->getSize();

	struct
	{
		u32 magic;
		s32 version;
	} header = {0, 0};
	file->seek(0);
	if (file->read(&header, sizeof(header)) != sizeof(header) || header.magic != 0x50534249 ||
	    header.version != 46)
	{
		os::Printer::log("Could not load .bsp file, unknown header.", file->getFileName(), ELL_ERROR);
		return false;
	}
	tBSPLump lumps[kLumpCount] = {};
	if (file->read(lumps, sizeof(lumps)) != static_cast<int>(sizeof(lumps)))
	{
		os::Printer::log("Could not load .bsp file, lump directory cut short.", file->getFileName(),
		                 ELL_ERROR);
		return false;
	}
	// Only the lumps read are checked; a lump outside the file would size a
	// table from bytes that do not exist.
	for (s32 i : {kEntities, kTextures, kVertices, kMeshVerts, kShaders, kFaces, kLightmaps})
	{
		// The sum is taken in 64 bits because offset and length can each be near 2^31, and a
		// 32-bit sum could wrap to a value that passes the test.
		const s64 end = static_cast<s64>(lumps[i].offset) + lumps[i].length;
		if (lumps[i].offset < 0 || lumps[i].length < 0 || end > FileSize)
		{
			os::Printer::log("Could not load .bsp file, a lump lies outside the file.", file->getFileName(),
			                 ELL_ERROR);
			return false;
		}
	}
	// readLump seeks by Lumps, so the directory is taken over only once every lump used has been
	// checked.
	std::memcpy(Lumps, lumps, sizeof(Lumps));

	for (SMesh*& mesh : Mesh)
	{
		if (mesh)
			mesh->drop();
		// constructMesh2 uses Mesh[0] and Mesh[1] without a null test and relies on these fresh
		// meshes.
		mesh = new (EMH_DEFAULT) SMesh();
	}
	// Entities belong to one level and are cleared here. Shaders are kept, so scripts already read
	// serve the next level too.
	ReleaseEntity();

	// The division drops a partial record at the end of a lump, here and for the tables below.
	Textures.assign(Lumps[kTextures].length / sizeof(tBSPTexture), tBSPTexture{});
	readLump(file, kTextures, sizeof(tBSPTexture), Textures.data(), static_cast<u32>(Textures.size()));
	for (const tBSPTexture& t : Textures)
		os::Printer::log("Loaded texture", fixedName(t.strName, 64).c_str(), ELL_INFORMATION);

	NumLightMaps = Lumps[kLightmaps].length / LIGHTMAP_BYTES;
	LightMaps.assign(static_cast<size_t>(NumLightMaps) * LIGHTMAP_BYTES, 0);
	readLump(file, kLightmaps, LIGHTMAP_BYTES, LightMaps.data(), NumLightMaps);

	Vertices.assign(Lumps[kVertices].length / sizeof(tBSPVertex), tBSPVertex{});
	readLump(file, kVertices, sizeof(tBSPVertex), Vertices.data(), static_cast<u32>(Vertices.size()));

	Faces.assign(Lumps[kFaces].length / sizeof(tBSPFace), tBSPFace{});
	readLump(file, kFaces, sizeof(tBSPFace), Faces.data(), static_cast<u32>(Faces.size()));

	{
		std::vector<c8> text(static_cast<size_t>(Lumps[kEntities].length) + 2, 0);
		readLump(file, kEntities, 1, text.data(), static_cast<u32>(Lumps[kEntities].length));
		// The length passed leaves out the two padding zeros, so the parser stops at the end of
		// the lump's own text.
		parser_parse(text.data(), static_cast<u32>(Lumps[kEntities].length),
		             &CQ3LevelMesh::scriptcallback_entity);
	}

	MeshVerts.assign(Lumps[kMeshVerts].length / sizeof(s32), 0);
	readLump(file, kMeshVerts, sizeof(s32), MeshVerts.data(), static_cast<u32>(MeshVerts.size()));

	{
		const u32 fogs = Lumps[kShaders].length / FOG_RECORD_BYTES;
		for (u32 i = 0; i < fogs; ++i)
		{
			c8 record[FOG_RECORD_BYTES] = {};
			file->seek(Lumps[kShaders].offset + static_cast<long>(i) * FOG_RECORD_BYTES);
			file->read(record, FOG_RECORD_BYTES);
			// Called for its side effect: the name is taken as a complete script path, and the
			// shaders in that script are registered before loadTextures looks them up by name.
			getShader(fixedName(record, 64).c_str(), true);
		}
	}

	// Each 3 by 3 control patch is cut into 8 by 8 cells, which gives 81 vertices and 384 indices.
	PatchTesselation = 8;
	// The order of these four calls matters: materials read the texture tables, pruning needs
	// finished buffers, and the boxes should cover only the buffers that remain.
	loadTextures();
	constructMesh2();
	cleanMeshes();
	calcBoundingBoxes();
	return true;
}

// Fills Lightmap and Tex, which setShaderMaterial later indexes with the face's own numbers.
// Without a driver it returns at once, and on a first load the empty tables then make the range
// checks there leave the texture slots null.
void CQ3LevelMesh::loadTextures()
{
	if (!Driver)
		return;

	Lightmap.clear();
	Lightmap.set_used(NumLightMaps + 1);
	for (u32 i = 0; i <= NumLightMaps; ++i)
		Lightmap[i] = nullptr;
	for (u32 i = 0; i < NumLightMaps; ++i)
	{
		c8 name[1024];
		// The level name and the index keep the textures of different lightmaps apart: level
		// "a.bsp" gives "a.bsp.lightmap.0", "a.bsp.lightmap.1" and so on.
		std::snprintf(name, sizeof(name), "%s.lightmap.%d", LevelName.c_str(), static_cast<s32>(i));
		video::IImage* image =
		    Driver->createImageFromData(video::ECF_R8G8B8, core::dimension2d<s32>(128, 128),
		                                &LightMaps[static_cast<size_t>(i) * LIGHTMAP_BYTES], true, false);
		if (!image)
			continue;
		Lightmap[i] = Driver->addTexture(name, image);
		image->drop();
	}

	const u32 count = static_cast<u32>(Textures.size());
	Tex.clear();
	Tex.set_used(count + 1);
	for (u32 t = 0; t <= count; ++t)
		Tex[t] = STexShader();
	Tex[count].ShaderID = 0;

	// Two passes: the first reads every script the names lead to, which can grow the Shader array
	// and move its elements. In the second those files are already recorded as tried, so Shader no
	// longer grows while pointers into it are in use.
	std::vector<core::stringc> names(count);
	for (u32 t = 0; t < count; ++t)
	{
		names[t] = fixedName(Textures[t].strName, 64);
		getShader(names[t].c_str(), false);
	}

	core::array<video::ITexture*> found;
	for (u32 t = 0; t < count; ++t)
	{
		Tex[t].Texture = nullptr;
		Tex[t].ShaderID = -1;
		core::stringc list;
		const quake3::SShader* shader = getShader(names[t].c_str(), false);
		if (shader)
		{
			Tex[t].ShaderID = shader->id;
			// The parser numbers groups by opening brace: 0 holds the shader's name, 1 its body, 2
			// the first stage and 3 the second if stages hold no braces of their own.
			if (const quake3::SVarGroup* stage = shader->getGroup(2))
			{
				core::stringc map = stage->get("map");
				// Texture names in the level are compared without an extension, so
				// "textures/a/b.tga" is cut to "textures/a/b" first.
				const s32 dot = map.findLast('.');
				if (dot >= 0)
					map = map.subString(0, dot);
				if (map == names[t])
					list = map;
				else if (map == "$lightmap")
				{
					// A first stage that only draws the lightmap names no picture, so the second
					// stage's map is taken instead.
					if (const quake3::SVarGroup* second = shader->getGroup(3))
						list = second->get("map");
				}
			}
		}
		else
			list = names[t];
		u32 pos = 0;
		quake3::getTextures(found, list, pos, FileSystem, Driver);
		if (found.size())
			Tex[t].Texture = found[0];
	}
}

// Builds the material of a face and returns its shader state, or -1 without a shader. The low 16
// bits are the shader's index, 0x10000 marks at most four groups and 0x20000 marks a stage with
// solid blending. Shader 5 with both marks gives 0x30005, small enough for the float in param 2 to
// hold exactly.
s32 CQ3LevelMesh::setShaderMaterial(video::SMaterial& material, const tBSPFace& face) const
{
	// The caller reuses one material for all faces, so every setting changed further down is first
	// put back to its default.
	material.setMaterialType(video::EMT_SOLID);
	material.setFlag(video::EMF_WIREFRAME, false);
	material.setFlag(video::EMF_LIGHTING, false);
	material.setFlag(video::EMF_BACK_FACE_CULLING, true);
	for (u32 i = 0; i < 4; ++i)
		material.setTexture(i, nullptr);
	material.setFlag(video::EMF_ZBUFFER, true);
	material.setZBufferFunc(3);
	material.setFlag(video::EMF_ZWRITE_ENABLE, true);
	material.setParam1(0.f);

	s32 state = -1;
	if (face.textureID >= 0 && static_cast<u32>(face.textureID) < Tex.size())
	{
		material.setTexture(0, Tex[face.textureID].Texture);
		state = Tex[face.textureID].ShaderID;
	}
	// A lightmap index outside the table, such as -1, leaves the face solid with an empty second
	// slot.
	if (face.lightmapID >= 0 && static_cast<u32>(face.lightmapID) < NumLightMaps &&
	    static_cast<u32>(face.lightmapID) < Lightmap.size())
	{
		material.setTexture(1, Lightmap[face.lightmapID]);
		material.setMaterialType(video::EMT_LIGHTMAP_M4);
	}
	material.setParam2(static_cast<f32>(state));

	const quake3::SShader* shader = state >= 0 ? getShader(static_cast<u32>(state)) : nullptr;
	if (!shader)
		return state;

	const u32 groups = shader->VarGroup ? shader->VarGroup->VariableGroup.size() : 0;
	if (groups >= 2)
	{
		const quake3::SVarGroup& body = shader->VarGroup->VariableGroup[1];
		material.setFlag(video::EMF_BACK_FACE_CULLING, !quake3::isDisabled(body.get("cull")));
		for (u32 i = 0; i < body.Variable.size(); ++i)
			if (body.Variable[i].name == "surfaceparm" && body.Variable[i].content == "nolightmap")
			{
				// The shader refuses a lightmap, so the lightmap type and texture set above are
				// taken back.
				material.setMaterialType(video::EMT_SOLID);
				material.setTexture(1, nullptr);
				break;
			}
	}
	// Both stages write to the same material, so the second stage's blend type and parameter
	// replace the first's. The 0x20000 mark stays once either stage has set it.
	for (u32 g = 2; g <= 3 && g < groups; ++g)
	{
		const quake3::SVarGroup& stage = shader->VarGroup->VariableGroup[g];
		if (stage.isDefined("depthwrite"))
			material.setFlag(video::EMF_ZWRITE_ENABLE, true);
		quake3::SBlendFunc blend;
		quake3::getBlendFunc(stage.get("blendfunc"), blend);
		quake3::getBlendFunc(stage.get("alphafunc"), blend);
		material.setMaterialType(static_cast<video::E_MATERIAL_TYPE>(blend.type));
		material.setParam1(blend.param);
		if (blend.type == video::EMT_SOLID)
			state |= 0x20000;
	}
	if (groups <= 4)
		state |= 0x10000;
	material.setParam2(static_cast<f32>(state));
	return state;
}

// Tells whether a face's numbers stay inside the loaded tables, which constructMesh2 then indexes
// without further tests. A textureID of -1 is accepted and means no texture. Types other than 1
// and 3 pass after the texture check; createCurvedSurface2 checks the vertex range of type 2
// itself.
bool CQ3LevelMesh::faceInRange(const tBSPFace& face) const
{
	if (face.textureID < -1 || face.textureID >= static_cast<s64>(Textures.size()))
		return false;
	if (face.type != 1 && face.type != 3)
		return true;
	const s64 firstVertex = face.vertexIndex;
	const s64 vertexCount = face.numOfVerts;
	const s64 firstIndex = face.meshVertIndex;
	const s64 indexCount = face.numMeshVerts;
	if (firstVertex < 0 || vertexCount < 0 || firstVertex + vertexCount > static_cast<s64>(Vertices.size()))
		return false;
	if (firstIndex < 0 || indexCount < 0 || firstIndex + indexCount > static_cast<s64>(MeshVerts.size()))
		return false;
	for (s64 i = 0; i < indexCount; ++i)
	{
		// Mesh vertex entries are relative to the face's first vertex, so a face of 4 vertices may
		// only use 0 to 3.
		const s32 offset = MeshVerts[static_cast<size_t>(firstIndex + i)];
		if (offset < 0 || offset >= vertexCount)
			return false;
	}
	return true;
}

// Sorts the faces into buffers and copies their geometry. A bad or oversized face is counted and
// left out, and the rest of the level is still built; the counts are logged at the end.
void CQ3LevelMesh::constructMesh2()
{
	const u64 textureCount = Textures.size();
	// Mesh 0 buffers exist only for the texture and lightmap pairs in use,
	// added in the order of their pair numbers.
	std::map<u64, SMeshBufferLightMap*> pairs;
	video::SMaterial material;
	u32 skipped = 0;
	u32 overflowing = 0;

	for (u32 i = 0; i < Faces.size(); ++i)
	{
		tBSPFace& face = Faces[i];
		if (!faceInRange(face))
		{
			++skipped;
			continue;
		}
		const s32 state = setShaderMaterial(material, face);
		const quake3::SShader* shader = state >= 0 ? getShader(static_cast<u32>(state)) : nullptr;

		s32 target;
		bool vertexColor = true;
		switch (face.type)
		{
		case 1:
		case 2:
		case 3:
			if (shader)
				target = 1;
			else
			{
				target = 0;
				// With both a texture and a lightmap the lightmap supplies the light and the
				// vertices are white. If either is missing, the stored vertex colours are used.
				vertexColor = !material.getTexture(0) || !material.getTexture(1);
			}
			break;
		case 4:
			// No vertices are copied for type 4. If nothing else shares its material, the buffer
			// stays empty and cleanMeshes removes it.
			target = 1;
			break;
		default:
			continue;
		}

		SMeshBufferLightMap* buffer = nullptr;
		if (target == 0)
		{
			// Any number outside the lightmap table becomes -1, so the sum in the key cannot turn
			// negative and all such faces share a buffer per texture.
			if (face.lightmapID < -1 || face.lightmapID >= static_cast<s64>(NumLightMaps))
				face.lightmapID = -1;
			// Adding 1 makes room for -1 in both numbers. With 10 textures, lightmap 0 and texture
			// 3 give 1 * 11 + 4 = 15. The texture part is at most 10, so two pairs cannot meet in
			// one key.
			const u64 key = static_cast<u64>(face.lightmapID + 1) * (textureCount + 1) + (face.textureID + 1);
			SMeshBufferLightMap*& slot = pairs[key];
			if (!slot)
				slot = new (EMH_DEFAULT) SMeshBufferLightMap();
			buffer = slot;
			buffer->Material = material;
		}
		else
		{
			buffer = static_cast<SMeshBufferLightMap*>(Mesh[1]->getMeshBuffer(material));
			if (!buffer)
			{
				buffer = new (EMH_DEFAULT) SMeshBufferLightMap();
				buffer->Material = material;
				Mesh[1]->addMeshBuffer(buffer);
				// The mesh keeps its own reference to the buffer, so the one from new is given up
				// here; the raw pointer stays valid below.
				buffer->drop();
			}
		}

		if (face.type == 1 || face.type == 3)
		{
			const u32 base = buffer->Vertices.size();
			// Checked before anything is appended, so a refused face leaves no partial data. With
			// 65530 vertices present, 6 more fit and the last index is 65535; a seventh would wrap
			// to 0.
			if (base + static_cast<u64>(face.numOfVerts) > MAX_BUFFER_VERTICES)
			{
				++overflowing;
				continue;
			}
			// Keeps whole triangles only: 7 indices are cut to 6.
			const u32 indices = static_cast<u32>(face.numMeshVerts) - static_cast<u32>(face.numMeshVerts) % 3;
			buffer->Indices.reallocate(buffer->Indices.size() + indices);
			// Shifts the face's relative index to where its vertices are about to be placed: base
			// 100 and entry 2 give 102. This must use the base taken before the vertices are
			// added.
			for (u32 k = 0; k < indices; ++k)
				buffer->Indices.push_back(static_cast<u16>(base + MeshVerts[face.meshVertIndex + k]));
			buffer->Vertices.reallocate(base + face.numOfVerts);
			for (s32 k = 0; k < face.numOfVerts; ++k)
			{
				const tBSPVertex& v = Vertices[face.vertexIndex + k];
				video::S3DVertex2TCoords out;
				// The second and third components trade places, so (8, 16, 24) becomes (8, 24,
				// 16), and the normal is swapped the same way. copyto snaps patch vertices to the
				// same whole units as these.
				out.Pos.set(snap(v.vPosition[0]), snap(v.vPosition[2]), snap(v.vPosition[1]));
				out.Normal = q3Normalised(core::vector3df(v.vNormal[0], v.vNormal[2], v.vNormal[1]));
				out.TCoords.set(v.vTextureCoord[0], v.vTextureCoord[1]);
				out.TCoords2.set(v.vLightmapCoord[0], v.vLightmapCoord[1]);
				// SColor takes alpha first, while the stored bytes run red, green, blue, alpha.
				out.Color = vertexColor ? video::SColor(vertexChannel(v.color[3]), vertexChannel(v.color[0]),
				                                        vertexChannel(v.color[1]), vertexChannel(v.color[2]))
				                        : video::SColor(255, 255, 255, 255);
				buffer->Vertices.push_back(out);
			}
		}
		else if (face.type == 2)
		{
			const u32 before = buffer->Vertices.size();
			createCurvedSurface2(buffer, static_cast<s32>(i), PatchTesselation, vertexColor);
			// createCurvedSurface2 returns nothing, so an unchanged vertex count is the sign that
			// it refused the face. A grid less than 3 wide or high holds no patch and is not
			// counted.
			if (before == buffer->Vertices.size() && face.size[0] > 2 && face.size[1] > 2)
				++overflowing;
		}
	}

	for (auto& pair : pairs)
	{
		Mesh[0]->addMeshBuffer(pair.second);
		pair.second->drop();
	}
	if (skipped)
	{
		c8 text[96];
		std::snprintf(text, sizeof(text), "%u faces of the level point outside its tables and were skipped",
		              skipped);
		os::Printer::log(text, LevelName.c_str(), ELL_WARNING);
	}
	if (overflowing)
	{
		c8 text[96];
		std::snprintf(text, sizeof(text), "%u faces of the level did not fit 16-bit indices and were skipped",
		              overflowing);
		os::Printer::log(text, LevelName.c_str(), ELL_WARNING);
	}
}

// Removes buffers with nothing to draw and, in mesh 0 only, those without a base texture.
void CQ3LevelMesh::cleanMeshes()
{
	for (u32 m = 0; m < 3; ++m)
	{
		if (!Mesh[m])
			continue;
		core::array<IMeshBuffer*>& buffers = Mesh[m]->MeshBuffers;
		for (u32 i = 0; i < buffers.size();)
		{
			IMeshBuffer* b = buffers[i];
			if (b->getVertexCount() == 0 || b->getIndexCount() == 0 ||
			    (m == 0 && !b->getMaterial().getTexture(0)))
			{
				// Erasing takes only the pointer out of the array, so the mesh's reference is
				// dropped by hand. The index stays put because the next buffer moves into this
				// place.
				b->drop();
				buffers.erase(i);
			}
			else
				++i;
		}
	}
}

void CQ3LevelMesh::calcBoundingBoxes()
{
	for (SMesh* mesh : Mesh)
	{
		if (!mesh)
			continue;
		// The buffers come first because the box of the mesh is merged from theirs.
		for (u32 i = 0; i < mesh->getMeshBufferCount(); ++i)
			mesh->getMeshBuffer(i)->recalculateBoundingBox();
		mesh->recalculateBoundingBox();
	}
}

// Reports mesh 0 alone. The static empty box gives the returned reference something lasting to
// refer to when that mesh has been released.
const core::aabbox3df& CQ3LevelMesh::getBoundingBox() const
{
	static const core::aabbox3df none(0, 0, 0, 0, 0, 0);
	return Mesh[0] ? Mesh[0]->getBoundingBox() : none;
}

void CQ3LevelMesh::setBoundingBox(const core::aabbox3df& box)
{
	if (Mesh[0])
		Mesh[0]->setBoundingBox(box);
}

// Here frame selects one of the three meshes and the other arguments are ignored. The result is
// null for a number out of range or a released mesh.
IMesh* CQ3LevelMesh::getMesh(s32 frame, s32, s32, s32)
{
	return frame >= 0 && frame < 3 ? Mesh[frame] : nullptr;
}

void CQ3LevelMesh::releaseMesh(s32 index)
{
	if (index < 0 || index >= 3 || !Mesh[index])
		return;
	Mesh[index]->drop();
	// Clearing the slot keeps the destructor and a later loadFile from dropping the mesh a second
	// time.
	Mesh[index] = nullptr;
}

// --- Curved surfaces ---

void CQ3LevelMesh::copy(S3DVertex2TCoords_64& dest, const tBSPVertex& source, bool vertexColor)
{
	// Positions are swapped but not snapped here; rounding the control points would bend the
	// curve, so it waits until copyto writes the final vertices.
	dest.Pos.set(source.vPosition[0], source.vPosition[2], source.vPosition[1]);
	dest.Normal.set(source.vNormal[0], source.vNormal[2], source.vNormal[1]);
	const f64 l = dest.Normal.getLengthSQ();
	// A zero normal has no direction and stays zero, which avoids a division by zero.
	if (l != 0.0)
	{
		const f32 r = 1.f / std::sqrt(static_cast<f32>(l));
		dest.Normal *= static_cast<f64>(r);
	}
	dest.TCoords.set(source.vTextureCoord[0], source.vTextureCoord[1]);
	dest.TCoords2.set(source.vLightmapCoord[0], source.vLightmapCoord[1]);
	if (vertexColor)
		dest.Color =
		    video::SColorf(vertexChannel(source.color[0]) / 255.f, vertexChannel(source.color[1]) / 255.f,
		                   vertexChannel(source.color[2]) / 255.f, vertexChannel(source.color[3]) / 255.f);
	else
		dest.Color = video::SColorf(1.f, 1.f, 1.f, 1.f);
}

void CQ3LevelMesh::S3DVertex2TCoords_64::copyto(video::S3DVertex2TCoords& dest) const
{
	dest.Pos.set(snap(static_cast<f32>(Pos.X)), snap(static_cast<f32>(Pos.Y)), snap(static_cast<f32>(Pos.Z)));
	dest.Normal = q3Normalised(
	    core::vector3df(static_cast<f32>(Normal.X), static_cast<f32>(Normal.Y), static_cast<f32>(Normal.Z)));
	// The clamp comes before the cast because converting a negative float to an unsigned type is
	// undefined. The fraction is cut off: 0.5 gives 127.
	auto channel = [](f32 c) { return static_cast<u32>(std::clamp(c * 255.f, 0.f, 255.f)); };
	dest.Color = video::SColor(channel(Color.a), channel(Color.r), channel(Color.g), channel(Color.b));
	dest.TCoords.set(static_cast<f32>(TCoords.X), static_cast<f32>(TCoords.Y));
	dest.TCoords2.set(static_cast<f32>(TCoords2.X), static_cast<f32>(TCoords2.Y));
}

CQ3LevelMesh::S3DVertex2TCoords_64
CQ3LevelMesh::S3DVertex2TCoords_64::getInterpolated_quadratic(const S3DVertex2TCoords_64& v2,
                                                              const S3DVertex2TCoords_64& v3, f64 d) const
{
	// Weights of a quadratic Bezier curve, which add up to 1: d = 0.5 gives 0.25, 0.5 and 0.25.
	// The curve starts at this vertex and ends at v3, but is only pulled towards v2. Normals come
	// out with uneven lengths, and copyto normalises them.
	const f64 inv = 1.0 - d;
	const f64 a = inv * inv, b = 2.0 * d * inv, c = d * d;
	S3DVertex2TCoords_64 r;
	r.Pos = Pos * a + v2.Pos * b + v3.Pos * c;
	r.Normal = Normal * a + v2.Normal * b + v3.Normal * c;
	r.TCoords = TCoords * a + v2.TCoords * b + v3.TCoords * c;
	r.TCoords2 = TCoords2 * a + v2.TCoords2 * b + v3.TCoords2 * c;
	const f32 dd = std::clamp(static_cast<f32>(d), 0.f, 1.f);
	const f32 inv32 = 1.f - dd;
	const f32 a32 = inv32 * inv32, b32 = 2.f * dd * inv32, c32 = dd * dd;
	r.Color.r = Color.r * a32 + v2.Color.r * b32 + v3.Color.r * c32;
	r.Color.g = Color.g * a32 + v2.Color.g * b32 + v3.Color.g * c32;
	r.Color.b = Color.b * a32 + v2.Color.b * b32 + v3.Color.b * c32;
	r.Color.a = Color.a * a32 + v2.Color.a * b32 + v3.Color.a * c32;
	return r;
}

// Appends one patch to Patch from the nine control points, which are stored row by row. It first
// bends the three control columns into level + 1 points each, then runs a curve across them for
// every row. Does nothing while Patch is null.
void CQ3LevelMesh::SBezier::tesselate(s32 level)
{
	if (level < 1 || !Patch)
		return;
	Level = level;
	const u32 L = static_cast<u32>(level);
	for (auto& c : column)
		c.set_used(L + 1);
	const f64 w = static_cast<f64>(1.f / static_cast<f32>(L));
	for (u32 j = 0; j <= L; ++j)
	{
		const f64 f = j * w;
		column[0][j] = control[0].getInterpolated_quadratic(control[3], control[6], f);
		column[1][j] = control[1].getInterpolated_quadratic(control[4], control[7], f);
		column[2][j] = control[2].getInterpolated_quadratic(control[5], control[8], f);
	}
	// Patch may already hold earlier patches of the same face, so the new indices start from its
	// present size.
	const u32 base = Patch->Vertices.size();
	video::S3DVertex2TCoords v;
	for (u32 j = 0; j <= L; ++j)
		for (u32 k = 0; k <= L; ++k)
		{
			column[0][j].getInterpolated_quadratic(column[1][j], column[2][j], k * w).copyto(v);
			Patch->Vertices.push_back(v);
		}
	for (u32 a = 0; a < L; ++a)
		for (u32 b = 0; b < L; ++b)
		{
			// Here b is the row and a the column of a cell. With level 8 and base 0, the first
			// cell gives the triangles 0, 9, 10 and 0, 10, 1.
			const u16 n = static_cast<u16>(base + b * (L + 1) + a);
			const u16 idx[6] = {n, static_cast<u16>(n + L + 1), static_cast<u16>(n + L + 2),
			                    n, static_cast<u16>(n + L + 2), static_cast<u16>(n + 1)};
			for (u16 i : idx)
				Patch->Indices.push_back(i);
		}
}

// Splits a face's control grid into 3 by 3 patches, tessellates them into a scratch buffer and
// appends the result to meshBuffer. All checks come first, so a refused face leaves meshBuffer
// unchanged.
void CQ3LevelMesh::createCurvedSurface2(SMeshBufferLightMap* meshBuffer, s32 faceIndex, s32 patchTesselation,
                                        bool storevertexcolor)
{
	if (!meshBuffer || faceIndex < 0 || static_cast<size_t>(faceIndex) >= Faces.size())
		return;
	const tBSPFace& face = Faces[faceIndex];
	const s64 W = face.size[0];
	const s64 H = face.size[1];
	// Vertices of one patch must fit 16-bit indices: level 255 at most.
	if (W <= 0 || H <= 0 || patchTesselation < 1 || patchTesselation > 255)
		return;
	if (face.vertexIndex < 0 || face.vertexIndex + W * H > static_cast<s64>(Vertices.size()))
		return;
	// Neighbouring patches share a row or column of control points. A 5 by 3 grid gives 2 * 1 = 2
	// patches, over columns 0 to 2 and 2 to 4, and at level 8 they need 162 vertices.
	const s64 patches = ((W - 1) / 2) * ((H - 1) / 2);
	const s64 perPatch = static_cast<s64>(patchTesselation + 1) * (patchTesselation + 1);
	if (patches == 0 ||
	    meshBuffer->Vertices.size() + patches * perPatch > static_cast<s64>(MAX_BUFFER_VERTICES))
		return;

	std::vector<S3DVertex2TCoords_64> grid(static_cast<size_t>(W * H));
	for (s64 i = 0; i < W * H; ++i)
		copy(grid[static_cast<size_t>(i)], Vertices[static_cast<size_t>(face.vertexIndex + i)],
		     storevertexcolor);

	Bezier.Patch = new (EMH_DEFAULT) SMeshBufferLightMap();
	for (s64 pj = 0; pj < (H - 1) / 2; ++pj)
		for (s64 pk = 0; pk < (W - 1) / 2; ++pk)
		{
			// Index of the patch's first control point; steps of 2 make the shared edge line up.
			// In a grid 5 wide, the second patch of the first row starts at 2 and the first patch
			// of the second row at 10.
			const s64 s = 2 * pj * W + 2 * pk;
			for (s64 r = 0; r < 3; ++r)
				for (s64 c = 0; c < 3; ++c)
					Bezier.control[r * 3 + c] = grid[static_cast<size_t>(s + r * W + c)];
			Bezier.tesselate(patchTesselation);
		}

	const u32 m = meshBuffer->Vertices.size();
	SMeshBufferLightMap* patch = Bezier.Patch;
	meshBuffer->Vertices.reallocate(m + patch->Vertices.size());
	for (u32 i = 0; i < patch->Vertices.size(); ++i)
		meshBuffer->Vertices.push_back(patch->Vertices[i]);
	meshBuffer->Indices.reallocate(meshBuffer->Indices.size() + patch->Indices.size());
	// The scratch indices count from 0, so they are moved up by the vertices already in the
	// buffer. The size check above keeps the sum within 16 bits.
	for (u32 i = 0; i < patch->Indices.size(); ++i)
		meshBuffer->Indices.push_back(static_cast<u16>(patch->Indices[i] + m));
	patch->drop();
	Bezier.Patch = nullptr;
}

// --- Shader scripts and entities ---

void CQ3LevelMesh::InitShader()
{
	// Puts a "noshader" entry at index 0 before any script is read, so parsed shaders start at 1.
	// Each id equals the position in Shader, which lookups by index depend on.
	ReleaseShader();
	quake3::SVarGroupList* list = new (EMH_DEFAULT) quake3::SVarGroupList();
	quake3::SVarGroup group;
	group.Variable.push_back(quake3::SVarEntry("noshader"));
	list->VariableGroup.push_back(group);
	quake3::SShader element;
	element.id = 0;
	element.name = "noshader";
	element.VarGroup = list;
	Shader.push_back(element);
	getShader("scripts/common.shader", true);
}

void CQ3LevelMesh::ReleaseShader()
{
	// Each entry owns one reference to its group list, from new in InitShader or from the grab in
	// scriptcallback_shader.
	for (u32 i = 0; i < Shader.size(); ++i)
		if (Shader[i].VarGroup)
			Shader[i].VarGroup->drop();
	Shader.clear();
	// Forgetting the files tried lets their scripts be read again.
	ShaderFile.clear();
	ShaderFile.set_sorted(true);
}

void CQ3LevelMesh::ReleaseEntity()
{
	for (u32 i = 0; i < Entity.size(); ++i)
		if (Entity[i].VarGroup)
			Entity[i].VarGroup->drop();
	Entity.clear();
	Entity.set_sorted(true);
}

const quake3::SShader* CQ3LevelMesh::getShader(u32 index) const
{
	// Strips the marks that setShaderMaterial adds, so its result can be passed in directly:
	// 0x30005 finds shader 5.
	index &= 0xFFFF;
	return index < Shader.size() ? &Shader[index] : nullptr;
}

// Finds a shader by name and, if it is unknown, reads the script that may define it. With
// fileNameIsValid the name is itself the script path. The returned pointer goes into the Shader
// array and may dangle once another script adds entries.
const quake3::SShader* CQ3LevelMesh::getShader(const c8* filename, bool fileNameIsValid)
{
	if (!filename)
		return nullptr;
	core::stringc search(filename);
	search.replace('\\', '/');
	for (u32 i = 0; i < Shader.size(); ++i)
		if (Shader[i].name == search)
			return &Shader[i];

	core::stringc loadFile;
	if (fileNameIsValid)
		loadFile = search;
	else
	{
		// The folder just before the last slash names the script: "textures/base/wall" leads to
		// "scripts/base.shader".
		const s32 last = search.findLast('/');
		s32 previous = -1;
		for (s32 i = 0; i < last; ++i)
			if (search[i] == '/')
				previous = i;
		loadFile = "scripts";
		if (previous >= 0)
			loadFile += search.subString(previous, last - previous);
		loadFile += ".shader";
	}

	if (ShaderFile.binary_search(loadFile) >= 0)
		return nullptr;
	// Recorded before the file is tried, so a missing or refused script is not looked for again
	// for every texture that points to it.
	ShaderFile.push_back(loadFile);

	// Names come from level files: nothing outside the mounted archives.
	if (!quake3::isSafeRelativePath(loadFile))
	{
		os::Printer::log("Refused shader script outside the archives", loadFile.c_str(), ELL_WARNING);
		return nullptr;
	}
	if (!FileSystem || !FileSystem->existFile(loadFile))
		return nullptr;
	io::IReadFile* file = FileSystem->createAndOpenFile(loadFile.c_str());
	if (!file)
		return nullptr;

	core::stringc message = loadFile + " for " + core::stringc(filename);
	os::Printer::log("Loaded shader", message.c_str(), ELL_INFORMATION);
	const long size = file->getSize();
	if (size < 0 || size > MAX_SCRIPT_BYTES)
	{
		os::Printer::log("Shader script too large to read", loadFile.c_str(), ELL_WARNING);
		file->drop();
		return nullptr;
	}
	std::vector<c8> text(static_cast<size_t>(size) + 2, 0);
	file->read(text.data(), static_cast<u32>(size));
	file->drop();
	parser_parse(text.data(), static_cast<u32>(size), &CQ3LevelMesh::scriptcallback_shader);

	// One script can define many shaders, and all are now registered, but the one asked for need
	// not be among them.
	for (u32 i = 0; i < Shader.size(); ++i)
		if (Shader[i].name == search)
			return &Shader[i];
	return nullptr;
}

core::array<quake3::SShader>& CQ3LevelMesh::getEntityList()
{
	// Sorting waits until the list is asked for. Afterwards an entity's id still tells its place
	// in the level text, not its index here.
	Entity.sort();
	return Entity;
}

void CQ3LevelMesh::scriptcallback_shader(quake3::SVarGroupList*& grouplist)
{
	if (grouplist->VariableGroup.size() == 0 || grouplist->VariableGroup[0].Variable.size() == 0)
		return;
	// parser_parse drops its own reference right after the callback, so keeping the list needs a
	// grab.
	grouplist->grab();
	quake3::SShader element;
	element.id = static_cast<s32>(Shader.size());
	element.name = grouplist->VariableGroup[0].Variable[0].name;
	element.VarGroup = grouplist;
	Shader.push_back(element);
}

void CQ3LevelMesh::scriptcallback_entity(quake3::SVarGroupList*& grouplist)
{
	// An entity is one flat block: the group outside the braces plus the one inside. Anything
	// nested or without a block is passed over.
	if (grouplist->VariableGroup.size() != 2)
		return;
	grouplist->grab();
	quake3::SShader element;
	element.id = static_cast<s32>(Entity.size());
	element.name = grouplist->VariableGroup[1].get("classname");
	element.VarGroup = grouplist;
	Entity.push_back(element);
	Entity.set_sorted(false);
}

// Reads one token from Parser_Index onwards, leaving its kind in Parser_TokenType and the text of
// words and strings in Parser_Token. Every read is bounded by Parser_SourceSize, and a zero byte
// also ends the text.
void CQ3LevelMesh::parser_nextToken()
{
	Parser_Token = "";
	Parser_TokenType = Q3_TOKEN_UNRESOLVED;
	const c8* in = Parser_Source;
	const u32 size = Parser_SourceSize;

	c8 symbol = 0;
	do
	{
		if (Parser_Index >= size)
		{
			Parser_TokenType = Q3_TOKEN_EOF;
			return;
		}
		// A carriage return counts as a blank, so a Windows line end yields a single end-of-line
		// token.
		symbol = in[Parser_Index++];
	} while (symbol == ' ' || symbol == '\t' || symbol == '\r');

	switch (symbol)
	{
	case 0:
		Parser_TokenType = Q3_TOKEN_EOF;
		return;
	case '\n':
		Parser_TokenType = Q3_TOKEN_EOL;
		return;
	case '{':
		Parser_TokenType = Q3_TOKEN_START_LIST;
		return;
	case '}':
		Parser_TokenType = Q3_TOKEN_END_LIST;
		return;
	case '"':
		// Blanks, braces and line feeds inside quotes are kept as text. A string that is never
		// closed ends the parse.
		while (Parser_Index < size)
		{
			symbol = in[Parser_Index++];
			if (symbol == '"')
			{
				Parser_TokenType = Q3_TOKEN_ENTITY;
				return;
			}
			Parser_Token += symbol;
		}
		Parser_TokenType = Q3_TOKEN_EOF;
		return;
	case '/':
		if (Parser_Index >= size)
		{
			Parser_TokenType = Q3_TOKEN_EOF;
			return;
		}
		symbol = in[Parser_Index++];
		if (symbol == ' ' || symbol == '\t' || symbol == '\r')
		{
			Parser_TokenType = Q3_TOKEN_MATH_DIVIDE;
			return;
		}
		if (symbol == '/')
		{
			while (Parser_Index < size)
				if (in[Parser_Index++] == '\n')
				{
					Parser_TokenType = Q3_TOKEN_COMMENT;
					return;
				}
			Parser_TokenType = Q3_TOKEN_EOF;
			return;
		}
		// Anything else starts a word; the slash is dropped.
		break;
	default:
		break;
	}

	// A word ends at a space, tab or carriage return (consumed), and at a line
	// feed, which is left for the next call so Unix line ends close lines.
	if (symbol == '\n')
	{
		// Only a slash directly followed by a line feed gets here, because a plain line feed has
		// returned above.
		Parser_TokenType = Q3_TOKEN_EOL;
		return;
	}
	Parser_Token += symbol;
	while (Parser_Index < size)
	{
		symbol = in[Parser_Index];
		if (symbol == '\n' || symbol == 0)
		{
			Parser_TokenType = Q3_TOKEN_TOKEN;
			return;
		}
		++Parser_Index;
		if (symbol == ' ' || symbol == '\t' || symbol == '\r')
		{
			Parser_TokenType = Q3_TOKEN_TOKEN;
			return;
		}
		// Braces and quotes inside a word are ordinary characters, so a brace counts as a list
		// mark only when it starts a token.
		Parser_Token += symbol;
	}
	Parser_TokenType = Q3_TOKEN_EOF;
}

// Builds one group list per top-level block and passes it to the callback at the closing brace. A
// name line, then a block with "cull none" and an inner block with "map x", give group 0 with the
// name, group 1 with cull and group 2 with map. The position is kept in members, so a callback
// must not start another parse.
void CQ3LevelMesh::parser_parse(const void* data, u32 size, ParserCallback callback)
{
	Parser_Source = static_cast<const c8*>(data);
	Parser_SourceSize = size;
	Parser_Index = 0;

	quake3::SVarGroupList* groupList = new (EMH_DEFAULT) quake3::SVarGroupList();
	groupList->VariableGroup.push_back(quake3::SVarGroup());
	quake3::SVarEntry entry;
	s32 active = 0;
	s32 last = 0;

	do
	{
		parser_nextToken();
		switch (Parser_TokenType)
		{
		case Q3_TOKEN_START_LIST:
			groupList->VariableGroup.push_back(quake3::SVarGroup());
			// Only one enclosing group is remembered, which serves a block with single inner
			// blocks.
			last = active;
			active = static_cast<s32>(groupList->VariableGroup.size()) - 1;
			entry.clear();
			break;
		case Q3_TOKEN_END_LIST:
			// Group 1 is the outermost block, so its end completes the list. A new list with an
			// empty group 0 takes the next name, and last = 0 sends active back to it.
			if (active == 1)
			{
				(this->*callback)(groupList);
				groupList->drop();
				groupList = new (EMH_DEFAULT) quake3::SVarGroupList();
				groupList->VariableGroup.push_back(quake3::SVarGroup());
				last = 0;
			}
			active = last;
			entry.clear();
			break;
		case Q3_TOKEN_EOL:
			if (entry.isValid())
			{
				// A line feed is what stores an entry, so each line gives at most one.
				groupList->VariableGroup[active].Variable.push_back(entry);
				entry.clear();
			}
			break;
		case Q3_TOKEN_TOKEN:
		case Q3_TOKEN_ENTITY:
			lowerAsciiLetters(Parser_Token);
			// The first word of a line is the name and the rest is joined with single spaces:
			// "blendFunc GL_ONE GL_ZERO" gives name "blendfunc" and content "gl_one gl_zero".
			if (entry.name.size() == 0)
			{
				entry.name = Parser_Token;
				entry.content = "";
			}
			else
			{
				if (entry.content.size())
					entry.content += " ";
				entry.content += Parser_Token;
			}
			break;
		default:
			break;
		}
	} while (Parser_TokenType != Q3_TOKEN_EOF);
	// Frees the list still being filled at the end, including a block that was never closed, which
	// the callback does not see.
	groupList->drop();
	// The text belongs to the caller and may be gone after this call, so no pointer to it is kept.
	Parser_Source = nullptr;
}
} // namespace zov::scene
