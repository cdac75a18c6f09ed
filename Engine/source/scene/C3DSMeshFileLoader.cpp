/*
 * Loads a 3DS model, a tree of chunks that each start with a two-byte id and a four-byte length
 * that includes this header. Each ChunkData counts the bytes consumed so far, and a reader adds
 * its child's count to the parent's, which is how the loops know when a chunk ends. createMesh
 * starts the walk; materials are collected in a list, while an object's vertices, faces and groups
 * gather in members until composeObject turns them into mesh buffers and clears them. Keyframe
 * data is read past.
 */
#include "scene/C3DSMeshFileLoader.h"

#include "io/IFileSystem.h"
#include "io/IReadFile.h"
#include "os/Printer.h"
#include "scene/CMeshBuffer.h"
#include "scene/IMeshManipulator.h"
#include "scene/ISceneManager.h"
#include "scene/SAnimatedMesh.h"
#include "scene/SMesh.h"
#include "video/ColorChannel.h"
#include "video/IVideoDriver.h"

#include <cstring>

namespace zov::scene
{
namespace
{
enum e3DSChunk : u16
{
	C3DS_MAIN3DS = 0x4D4D,
	C3DS_EDIT3DS = 0x3D3D,
	C3DS_KEYF3DS = 0xB000,
	C3DS_VERSION = 0x0002,
	C3DS_MESHVERSION = 0x3D3E,
	C3DS_EDIT_OBJECT = 0x4000,
	C3DS_EDIT_MATERIAL = 0xAFFF,
	C3DS_MATNAME = 0xA000,
	C3DS_MATAMBIENT = 0xA010,
	C3DS_MATDIFFUSE = 0xA020,
	C3DS_MATSPECULAR = 0xA030,
	C3DS_MATSHININESS = 0xA040,
	C3DS_TRANSPARENCY = 0xA050,
	C3DS_TWO_SIDE = 0xA081,
	C3DS_WIRE = 0xA085,
	C3DS_SHADING = 0xA100,
	C3DS_MATTEXMAP = 0xA200,
	C3DS_MATSPECMAP = 0xA204,
	C3DS_MATOPACMAP = 0xA210,
	C3DS_MATREFLMAP = 0xA220,
	C3DS_MATBUMPMAP = 0xA230,
	C3DS_MATMAPFILE = 0xA300,
	C3DS_MAT_TEXTILING = 0xA351,
	C3DS_MAT_USCALE = 0xA354,
	C3DS_MAT_VSCALE = 0xA356,
	C3DS_MAT_UOFFSET = 0xA358,
	C3DS_MAT_VOFFSET = 0xA35A,
	C3DS_OBJTRIMESH = 0x4100,
	C3DS_TRIVERT = 0x4110,
	C3DS_POINTFLAGARRAY = 0x4111,
	C3DS_TRIFACE = 0x4120,
	C3DS_TRIFACEMAT = 0x4130,
	C3DS_TRIUV = 0x4140,
	C3DS_TRISMOOTH = 0x4150,
	C3DS_TRIMATRIX = 0x4160,
	C3DS_MESHCOLOR = 0x4165,
	C3DS_KF_HDR = 0xB00A,
	C3DS_KF_SEG = 0xB008,
	C3DS_KF_CURTIME = 0xB009,
	C3DS_KF_NODE_HDR = 0xB010,
	C3DS_PIVOTPOINT = 0xB013,
	C3DS_BOUNDBOX = 0xB014,
	C3DS_MORPH_SMOOTH = 0xB015,
	C3DS_POS_TRACK_TAG = 0xB020,
	C3DS_ROT_TRACK_TAG = 0xB021,
	C3DS_SCL_TRACK_TAG = 0xB022,
	C3DS_NODE_ID = 0xB030,
	C3DS_OBJECT_TAG = 0xB002,
	C3DS_PERCENTAGE_I = 0x0030,
	C3DS_PERCENTAGE_F = 0x0031,
	C3DS_COL_RGB = 0x0010,
	C3DS_COL_TRU = 0x0011,
	C3DS_COL_LIN_24 = 0x0012,
	C3DS_COL_LIN_F = 0x0013,
	C3DS_CHUNK_MAX = 0xFFFF
};

// A little-endian value of the chunk's data; zero past the end of the file.
template <class T>
T readValue(io::IReadFile* file, s32& counter)
{
	T value{};
	file->read(&value, sizeof(T));
	// The counter moves by the full size even when the file has ended, so the loops that compare
	// it with a chunk length still finish.
	counter += static_cast<s32>(sizeof(T));
	return value;
}

s32 rest(const s32 length, const s32 read)
{
	// A reader may have counted past the chunk's end; the result is then 0, never negative: length
	// 20 with 26 read gives 0.
	return length > read ? length - read : 0;
}

// The log line of a keyframe chunk that is read past; null for the others.
const c8* keyframeChunkMessage(u16 id)
{
	struct SMessage
	{
		u16 Id;
		const c8* Text;
	};
	static constexpr SMessage messages[] = {{C3DS_KF_SEG, "Load keyframe segment."},
	                                        {C3DS_KF_CURTIME, "Load keyframe current time."},
	                                        {C3DS_KF_NODE_HDR, "Load keyframe node header."},
	                                        {C3DS_PIVOTPOINT, "Load pivot point."},
	                                        {C3DS_BOUNDBOX, "Load bounding box."},
	                                        {C3DS_MORPH_SMOOTH, "Load morph smooth."},
	                                        {C3DS_NODE_ID, "Load node ID."}};
	for (const SMessage& m : messages)
		if (m.Id == id)
			return m.Text;
	return nullptr;
}

// What is left of the chunk, but no more than what is left of the file.
size_t textLength(io::IReadFile* file, s32 length, s32 read)
{
	const long left = file->getSize() - file->getPos();
	const long wanted = rest(length, read);
	return static_cast<size_t>(left < wanted ? (left > 0 ? left : 0) : wanted);
}
} // namespace

// Resets the collected material, including the file name and strength of its five map slots, so
// nothing carries over into the next one.
void C3DSMeshFileLoader::SCurrentMaterial::clear()
{
	Material = video::SMaterial();
	Name = "";
	for (u32 i = 0; i < 5; ++i)
	{
		Filename[i] = "";
		Strength[i] = 0.f;
	}
}

C3DSMeshFileLoader::C3DSMeshFileLoader(ISceneManager* smgr, io::IFileSystem* fs)
    : SceneManager(smgr), FileSystem(fs)
{
	if (FileSystem)
		FileSystem->grab();
}

C3DSMeshFileLoader::~C3DSMeshFileLoader()
{
	cleanUp();
	if (FileSystem)
		FileSystem->drop();
	if (Mesh)
		Mesh->drop();
}

bool C3DSMeshFileLoader::isALoadableFileExtension(const c8* fileName) const
{
	return fileName && (std::strstr(fileName, ".3ds") || std::strstr(fileName, ".3DS"));
}

// Returns a new animated mesh, or null when there is no file or it does not begin with the main
// chunk. State left from an earlier load is cleared first, so one loader can serve several files.
IAnimatedMesh* C3DSMeshFileLoader::createMesh(io::IReadFile* file)
{
	if (!file)
		return nullptr;
	ChunkData data;
	data.header.id = readValue<u16>(file, data.read);
	data.header.length = readValue<s32>(file, data.read);
	if (data.header.id != C3DS_MAIN3DS || data.read != 6)
		return nullptr;

	CurrentMaterial.clear();
	Materials.clear();
	MaterialGroups.clear();
	cleanUp();
	if (Mesh)
		Mesh->drop();
	Mesh = new SMesh();

	readChunk(file, &data);

	// Buffers that received nothing go; parallax buffers get tangents.
	for (u32 i = 0; i < Mesh->getMeshBufferCount();)
	{
		IMeshBuffer* buffer = Mesh->getMeshBuffer(i);
		if (buffer->getIndexCount() == 0 || buffer->getVertexCount() == 0)
		{
			// Erasing only removes the pointer, so the mesh's reference is dropped by hand. The
			// index stays put, because the next buffer has moved into this place.
			Mesh->MeshBuffers.erase(i);
			buffer->drop();
			continue;
		}
		if (buffer->getMaterial().getMaterialType() == video::EMT_PARALLAXMAP_SOLID && SceneManager &&
		    SceneManager->getMeshManipulator())
		{
			// The manipulator works on whole meshes, so the single buffer is wrapped in a
			// temporary one.
			SMesh temporary;
			temporary.addMeshBuffer(buffer);
			IMesh* tangents =
			    SceneManager->getMeshManipulator()->createMeshWithTangents(&temporary, false, false, false);
			if (tangents)
			{
				IMeshBuffer* replacement = tangents->getMeshBuffer(0u);
				// The replacement is grabbed before its mesh is dropped, otherwise it could go
				// away with it. That reference takes the place of the old buffer's in the list.
				replacement->grab();
				Mesh->MeshBuffers[i] = replacement;
				buffer->drop();
				tangents->drop();
			}
		}
		Mesh->getMeshBuffer(i)->recalculateBoundingBox();
		++i;
	}
	Mesh->recalculateBoundingBox();

	SAnimatedMesh* animated = new SAnimatedMesh();
	animated->Type = EAMT_3DS;
	animated->addMesh(Mesh);
	animated->recalculateBoundingBox();
	// The animated mesh keeps the mesh from here on. Clearing the member stops the destructor or
	// the next load from dropping it again.
	Mesh->drop();
	Mesh = nullptr;
	return animated;
}

// Reads a child's header and checks it against what the parent has left. On false the parent has
// been skipped to its end and its count brought up to date, so the caller can simply leave its
// loop.
bool C3DSMeshFileLoader::readChunkData(io::IReadFile* file, ChunkData& data, ChunkData& parent)
{
	data = ChunkData();
	u8 header[6];
	const int got = file->read(header, 6);
	std::memcpy(&data.header.id, header, 2);
	std::memcpy(&data.header.length, header + 2, 4);
	data.read = 6;
	// A cut-off header, or a length shorter than the header or longer than
	// what is left of the parent, ends the parent.
	if (got != 6 || data.header.length < 6 || data.header.length > rest(parent.header.length, parent.read))
	{
		parent.read += got > 0 ? got : 0;
		skipRest(file, parent);
		return false;
	}
	return true;
}

// Moves the file to the chunk's end and the count with it. A chunk already read to or past its end
// is left alone, which makes a second call harmless.
void C3DSMeshFileLoader::skipRest(io::IReadFile* file, ChunkData& data)
{
	const s32 left = rest(data.header.length, data.read);
	if (left)
		file->seek(left, true);
	data.read = data.header.length > data.read ? data.header.length : data.read;
}

bool C3DSMeshFileLoader::readChunk(io::IReadFile* file, ChunkData* parent)
{
	while (parent->read < parent->header.length)
	{
		ChunkData data;
		if (!readChunkData(file, data, *parent))
			return true;

		switch (data.header.id)
		{
		case 0x0001:
			readValue<u32>(file, data.read);
			break;
		case C3DS_VERSION:
		{
			const u16 version = readValue<u16>(file, data.read);
			skipRest(file, data);
			if (version != 3)
				os::Printer::log("3ds file version is other than 3.", ELL_ERROR);
			break;
		}
		// Only the header is counted, so the editor chunk's children are read by this same loop as
		// if they belonged to the parent. This is how objects and materials inside it are reached.
		case C3DS_EDIT3DS:
			break;
		case C3DS_MESHVERSION:
			readValue<u32>(file, data.read);
			break;
		case C3DS_EDIT_OBJECT:
		{
			core::stringc name;
			// The name comes before the object's child chunks and has to be consumed first.
			// composeObject runs last, once all of the object's geometry has been gathered.
			readString(file, data, name);
			readObjectChunk(file, &data, 0);
			composeObject(file, name);
			break;
		}
		case C3DS_EDIT_MATERIAL:
			readMaterialChunk(file, &data);
			break;
		case C3DS_KEYF3DS:
			readFrameChunk(file, &data);
			break;
		default:
			skipRest(file, data);
			break;
		}
		parent->read += data.read;
	}
	return true;
}

// Collects one material from its child chunks and appends it to the list. Chunks that do not
// appear leave the defaults set by clear in place.
bool C3DSMeshFileLoader::readMaterialChunk(io::IReadFile* file, ChunkData* parent)
{
	os::Printer::log("Load material chunk.", ELL_INFORMATION);
	// The map slot that the next file name belongs to; -1 until a map chunk has been met, and a
	// file name before that is ignored.
	s32 matSection = -1;
	while (parent->read < parent->header.length)
	{
		ChunkData data;
		if (!readChunkData(file, data, *parent))
			break;

		switch (data.header.id)
		{
		case C3DS_MATNAME:
		{
			// The extra zero byte ends the text even if the file holds no terminator. The length
			// is also capped by what the file has left, so a false chunk length cannot force a
			// huge allocation.
			std::vector<c8> text(textLength(file, data.header.length, data.read) + 1, 0);
			file->read(text.data(), static_cast<u32>(text.size() - 1));
			data.read += static_cast<s32>(text.size() - 1);
			skipRest(file, data);
			if (text[0])
				CurrentMaterial.Name = text.data();
			break;
		}
		case C3DS_MATAMBIENT:
		case C3DS_MATDIFFUSE:
		case C3DS_MATSPECULAR:
		{
			// The present colour goes in as the starting value, so a missing or unknown colour
			// chunk leaves it as it was.
			video::SColor color;
			if (data.header.id == C3DS_MATAMBIENT)
				color = CurrentMaterial.Material.getAmbientColor();
			else if (data.header.id == C3DS_MATDIFFUSE)
				color = CurrentMaterial.Material.getDiffuseColor();
			else
				color = CurrentMaterial.Material.getSpecularColor();
			readColorChunk(file, &data, color);
			if (data.header.id == C3DS_MATAMBIENT)
				CurrentMaterial.Material.setAmbientColor(color);
			else if (data.header.id == C3DS_MATDIFFUSE)
				CurrentMaterial.Material.setDiffuseColor(color);
			else
				CurrentMaterial.Material.setSpecularColor(color);
			break;
		}
		case C3DS_MATSHININESS:
		{
			f32 shininess = CurrentMaterial.Material.getShininess();
			readPercentageChunk(file, &data, shininess);
			CurrentMaterial.Material.setShininess(shininess);
			break;
		}
		case C3DS_TRANSPARENCY:
		{
			f32 percentage = 0.f;
			readPercentageChunk(file, &data, percentage);
			if (percentage > 0.0f)
			{
				CurrentMaterial.Material.setMaterialType(video::EMT_TRANSPARENT_VERTEX_ALPHA);
				CurrentMaterial.Material.setParam1(percentage);
			}
			else
				CurrentMaterial.Material.setMaterialType(video::EMT_SOLID);
			break;
		}
		case C3DS_TWO_SIDE:
			CurrentMaterial.Material.setFlag(video::EMF_BACK_FACE_CULLING, false);
			break;
		case C3DS_WIRE:
			CurrentMaterial.Material.setFlag(video::EMF_WIREFRAME, true);
			break;
		case C3DS_SHADING:
		{
			// 0 selects wireframe, 1 flat and 2 Gouraud shading; other values change nothing.
			const s16 flags = readValue<s16>(file, data.read);
			if (flags == 0)
				CurrentMaterial.Material.setFlag(video::EMF_WIREFRAME, true);
			else if (flags == 1)
			{
				CurrentMaterial.Material.setFlag(video::EMF_WIREFRAME, false);
				CurrentMaterial.Material.setFlag(video::EMF_GOURAUD_SHADING, false);
			}
			else if (flags == 2)
			{
				CurrentMaterial.Material.setFlag(video::EMF_WIREFRAME, false);
				CurrentMaterial.Material.setFlag(video::EMF_GOURAUD_SHADING, true);
			}
			skipRest(file, data);
			break;
		}
		case C3DS_MATTEXMAP:
		case C3DS_MATSPECMAP:
		case C3DS_MATOPACMAP:
		case C3DS_MATREFLMAP:
		case C3DS_MATBUMPMAP:
		{
			switch (data.header.id)
			{
			case C3DS_MATTEXMAP:
				// Slots 0 to 4 stand for the texture, specular, opacity, reflection and bump map.
				// loadMaterials uses the same numbers, so both places have to change together.
				matSection = 0;
				break;
			case C3DS_MATSPECMAP:
				matSection = 1;
				break;
			case C3DS_MATOPACMAP:
				matSection = 2;
				break;
			case C3DS_MATREFLMAP:
				matSection = 3;
				break;
			default:
				matSection = 4;
				break;
			}
			// The strength, when the map starts with one, is read here; the
			// map's other children follow as children of the material.
			u16 nextId = 0;
			const long position = file->getPos();
			// Looks at the next id without consuming it. A length of 8 is the 6-byte header plus
			// the two bytes of that id; with less there is no child to look at.
			if (data.header.length >= 8 && file->read(&nextId, 2) == 2)
				file->seek(position);
			else
				nextId = 0;
			// The strength of a reflection map is not kept: its chunk is left to the loop, where
			// the default case skips it.
			if ((nextId == C3DS_PERCENTAGE_I || nextId == C3DS_PERCENTAGE_F) && matSection != 3)
				readPercentageChunk(file, &data, CurrentMaterial.Strength[matSection]);
			break;
		}
		case C3DS_MATMAPFILE:
		{
			std::vector<c8> text(textLength(file, data.header.length, data.read) + 1, 0);
			file->read(text.data(), static_cast<u32>(text.size() - 1));
			data.read += static_cast<s32>(text.size() - 1);
			skipRest(file, data);
			if (matSection >= 0)
				CurrentMaterial.Filename[matSection] = text.data();
			break;
		}
		case C3DS_MAT_TEXTILING:
			readValue<u16>(file, data.read);
			break;
		case C3DS_MAT_USCALE:
		case C3DS_MAT_VSCALE:
		case C3DS_MAT_UOFFSET:
		case C3DS_MAT_VOFFSET:
			// Texture scale and offset are read only to get past them; the values are not stored.
			readValue<f32>(file, data.read);
			break;
		default:
			skipRest(file, data);
			break;
		}
		parent->read += data.read;
	}

	Materials.push_back(CurrentMaterial);
	// The copy is in the list by now, so the working material can start afresh for the next chunk.
	CurrentMaterial.clear();
	return true;
}

bool C3DSMeshFileLoader::readTrackChunk(io::IReadFile* file, ChunkData& data)
{
	os::Printer::log("Load track chunk.", ELL_INFORMATION);
	skipRest(file, data);
	return true;
}

// Walks the keyframe section without keeping any of it. The section has to open with its header
// chunk; otherwise the rest is skipped and false returned, which readChunk does not act on.
bool C3DSMeshFileLoader::readFrameChunk(io::IReadFile* file, ChunkData* parent)
{
	os::Printer::log("Load frame chunk.", ELL_INFORMATION);
	ChunkData data;
	if (!readChunkData(file, data, *parent))
		return false;
	if (data.header.id != C3DS_KF_HDR)
	{
		parent->read += data.read;
		skipRest(file, *parent);
		return false;
	}
	os::Printer::log("Load keyframe header.", ELL_INFORMATION);
	skipRest(file, data);
	parent->read += data.read;

	while (parent->read < parent->header.length)
	{
		if (!readChunkData(file, data, *parent))
			break;
		switch (data.header.id)
		{
		// Only the tag's header is counted, so the tracks and nodes inside it come up as the next
		// chunks of this loop.
		case C3DS_OBJECT_TAG:
			os::Printer::log("Load object tag.", ELL_INFORMATION);
			break;
		case C3DS_POS_TRACK_TAG:
		case C3DS_ROT_TRACK_TAG:
		case C3DS_SCL_TRACK_TAG:
			readTrackChunk(file, data);
			break;
		default:
			if (const c8* message = keyframeChunkMessage(data.header.id))
				os::Printer::log(message, ELL_INFORMATION);
			skipRest(file, data);
			break;
		}
		parent->read += data.read;
	}
	return true;
}

// Reads one child holding a percentage, either as an integer or as a float. The integer form is
// scaled, so 50 becomes 0.5, while the float is taken as it stands. With no usable child the
// caller's value is left untouched.
bool C3DSMeshFileLoader::readPercentageChunk(io::IReadFile* file, ChunkData* chunk, f32& percentage)
{
	os::Printer::log("Load percentage chunk.", ELL_INFORMATION);
	ChunkData data;
	if (!readChunkData(file, data, *chunk))
		return false;
	if (data.header.id == C3DS_PERCENTAGE_I)
		percentage = static_cast<f32>(readValue<s16>(file, data.read)) / 100.0f;
	else if (data.header.id == C3DS_PERCENTAGE_F)
		percentage = readValue<f32>(file, data.read);
	else
	{
		os::Printer::log("Unknown percentage chunk in 3Ds file.", ELL_WARNING);
		skipRest(file, data);
	}
	chunk->read += data.read;
	return true;
}

// Reads one colour child, given as three floats or three bytes, and sets alpha to 255. Only the
// first child is consumed; a second one in the same chunk comes up in the material loop, which
// skips it.
bool C3DSMeshFileLoader::readColorChunk(io::IReadFile* file, ChunkData* chunk, video::SColor& out)
{
	os::Printer::log("Load color chunk.", ELL_INFORMATION);
	ChunkData data;
	if (!readChunkData(file, data, *chunk))
		return false;
	switch (data.header.id)
	{
	case C3DS_COL_RGB:
	case C3DS_COL_LIN_F:
	{
		f32 c[3];
		for (f32& value : c)
			value = readValue<f32>(file, data.read);
		out.set(255, video::colorChannelFromFloat(c[0]), video::colorChannelFromFloat(c[1]),
		        video::colorChannelFromFloat(c[2]));
		break;
	}
	case C3DS_COL_TRU:
	case C3DS_COL_LIN_24:
	{
		u8 c[3];
		for (u8& value : c)
			value = readValue<u8>(file, data.read);
		out.set(255, c[0], c[1], c[2]);
		break;
	}
	default:
		os::Printer::log("Unknown size of color chunk in 3Ds file.", ELL_WARNING);
		skipRest(file, data);
		break;
	}
	chunk->read += data.read;
	return true;
}

// Gathers an object's geometry into the members. It calls itself for the mesh chunk and for the
// chunks nested behind the face list, and MaxNesting bounds that recursion, so deeply nested input
// is skipped rather than followed.
bool C3DSMeshFileLoader::readObjectChunk(io::IReadFile* file, ChunkData* parent, u32 depth)
{
	os::Printer::log("Load object chunk.", ELL_INFORMATION);
	while (parent->read < parent->header.length)
	{
		ChunkData data;
		if (!readChunkData(file, data, *parent))
			return false;

		switch (data.header.id)
		{
		case C3DS_OBJTRIMESH:
			if (depth < MaxNesting)
				readObjectChunk(file, &data, depth + 1);
			skipRest(file, data);
			break;
		case C3DS_TRIVERT:
			readVertices(file, data);
			break;
		case C3DS_POINTFLAGARRAY:
			skipRest(file, data);
			break;
		case C3DS_TRIFACE:
			// The face list comes first in this chunk; the material groups and smoothing data
			// nested behind it are picked up by the recursive call.
			readIndices(file, data);
			if (depth < MaxNesting)
				readObjectChunk(file, &data, depth + 1);
			skipRest(file, data);
			break;
		case C3DS_TRIFACEMAT:
			readMaterialGroup(file, data);
			break;
		case C3DS_TRIUV:
			readTextureCoords(file, data);
			break;
		case C3DS_TRISMOOTH:
		{
			// One word a face, as far as the chunk holds them; not used.
			const s32 words =
			    core::min_(static_cast<s32>(CountFaces), rest(data.header.length, data.read) / 4);
			SmoothingGroups.assign(static_cast<size_t>(words), 0);
			if (words)
				file->read(SmoothingGroups.data(), static_cast<u32>(words) * 4);
			data.read += words * 4;
			skipRest(file, data);
			break;
		}
		case C3DS_TRIMATRIX:
		{
			f32 values[12];
			for (f32& value : values)
				value = readValue<f32>(file, data.read);
			// The twelve floats fill three columns in each of four rows, values 9 to 11 landing in
			// the last row; the identity supplies the fourth column.
			TransformationMatrix.makeIdentity();
			for (s32 row = 0; row < 4; ++row)
				for (s32 col = 0; col < 3; ++col)
					TransformationMatrix(row, col) = values[row * 3 + col];
			TransformationMatrix.setDefinitelyIdentityMatrix(false);
			skipRest(file, data);
			break;
		}
		case C3DS_MESHCOLOR:
			readValue<u8>(file, data.read);
			break;
		default:
			skipRest(file, data);
			break;
		}
		parent->read += data.read;
	}
	return true;
}

// Reads up to and including the terminating zero, which is counted but not stored: "Box" takes 4
// bytes and gives 3 characters. Without a zero it stops at the chunk's end.
void C3DSMeshFileLoader::readString(io::IReadFile* file, ChunkData& data, core::stringc& out)
{
	out = "";
	c8 c = 1;
	while (data.read < data.header.length)
	{
		if (file->read(&c, 1) != 1)
		{
			// The file ends inside the string: nothing more of this chunk.
			data.read = data.header.length;
			return;
		}
		++data.read;
		if (c == 0)
			return;
		out += c;
	}
}

// Reads a counted array of `per` floats per item that must fill the rest of the
// chunk exactly; otherwise logs `what`, keeps nothing and skips the chunk.
u16 C3DSMeshFileLoader::readFloatArray(io::IReadFile* file, ChunkData& data, u32 per, std::vector<f32>& out,
                                       const char* what)
{
	u16 count = readValue<u16>(file, data.read);
	// Eight vertices of three floats need exactly 8 * 3 * 4 = 96 bytes. Even the highest count,
	// 65535, stays far below the s32 limit.
	const s32 bytes = static_cast<s32>(count * per * sizeof(f32));
	if (rest(data.header.length, data.read) != bytes)
	{
		os::Printer::log(what, ELL_WARNING);
		out.clear();
		skipRest(file, data);
		return 0;
	}
	// The array is filled with zeros first, so a read cut short by the end of the file leaves
	// zeros rather than undefined values.
	out.assign(static_cast<size_t>(count) * per, 0.f);
	if (bytes)
		file->read(out.data(), static_cast<u32>(bytes));
	data.read += bytes;
	return count;
}

void C3DSMeshFileLoader::readVertices(io::IReadFile* file, ChunkData& data)
{
	os::Printer::log("Load vertices.", ELL_INFORMATION);
	CountVertices = readFloatArray(file, data, 3, Vertices, "Invalid size of vertices found in 3ds file.");
}

void C3DSMeshFileLoader::readIndices(io::IReadFile* file, ChunkData& data)
{
	os::Printer::log("Load indices.", ELL_INFORMATION);
	CountFaces = readValue<u16>(file, data.read);
	// A face takes four 16-bit words, of which composeObject uses the first three as corner
	// indices. Twelve faces make 96 bytes. More data may follow in the chunk, so this is an upper
	// limit and not an exact match as in readFloatArray.
	const s32 bytes = static_cast<s32>(CountFaces) * 8;
	if (bytes > rest(data.header.length, data.read))
	{
		// More faces than the chunk holds: the object keeps none.
		CountFaces = 0;
		Indices.clear();
		skipRest(file, data);
		return;
	}
	Indices.assign(static_cast<size_t>(CountFaces) * 4, 0);
	if (bytes)
		file->read(Indices.data(), static_cast<u32>(bytes));
	data.read += bytes;
}

void C3DSMeshFileLoader::readMaterialGroup(io::IReadFile* file, ChunkData& data)
{
	os::Printer::log("Load material group.", ELL_INFORMATION);
	SMaterialGroup group;
	readString(file, data, group.MaterialName);
	const u16 count = readValue<u16>(file, data.read);
	const s32 bytes = static_cast<s32>(count) * 2;
	// If the name used up the chunk, reading the count has gone past its end, which the first test
	// catches. The group is then dropped; only complete groups reach the list.
	if (data.read > data.header.length || bytes > rest(data.header.length, data.read))
	{
		skipRest(file, data);
		return;
	}
	group.faces.assign(count, 0);
	if (bytes)
		file->read(group.faces.data(), static_cast<u32>(bytes));
	data.read += bytes;
	MaterialGroups.push_back(group);
	skipRest(file, data);
}

void C3DSMeshFileLoader::readTextureCoords(io::IReadFile* file, ChunkData& data)
{
	os::Printer::log("Load texture coords.", ELL_INFORMATION);
	CountTCoords = readFloatArray(file, data, 2, TCoords, "Invalid size of tcoords found in 3ds file.");
}

void C3DSMeshFileLoader::composeObject(io::IReadFile* file, const core::stringc&)
{
	if (Mesh->getMeshBufferCount() != Materials.size())
		loadMaterials(file);

	// Without material groups all faces form one group with an empty name. If the file has no
	// materials either, a default one is added along with its buffer, and its equally empty name
	// makes the two match below.
	if (MaterialGroups.empty())
	{
		SMaterialGroup group;
		group.faces.resize(CountFaces);
		for (u16 i = 0; i < CountFaces; ++i)
			group.faces[i] = i;
		MaterialGroups.push_back(group);

		if (Materials.empty())
		{
			SCurrentMaterial m;
			m.clear();
			Materials.push_back(m);
			SMeshBuffer* buffer = new SMeshBuffer();
			buffer->Material = m.Material;
			Mesh->addMeshBuffer(buffer);
			buffer->drop();
		}
	}

	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	const u32 primitiveLimit = driver ? driver->getMaximalPrimitiveCount() : 0xFFFFu;
	// Room for one more triangle is kept free. At the upper limit of 65535 this gives 65532: a
	// buffer holding that many vertices still takes three more, and its highest index, 65534, fits
	// 16 bits.
	const u32 maxPrimitives = core::min_(primitiveLimit, 0xFFFFu) - 3;

	for (u32 g = 0; g < MaterialGroups.size(); ++g)
	{
		const SMaterialGroup& group = MaterialGroups[g];
		// A material and its buffer share the same index, so the position found in the material
		// list also selects the buffer to fill.
		s32 mbPos = -1;
		for (u32 i = 0; i < Materials.size(); ++i)
			if (group.MaterialName == Materials[i].Name)
			{
				mbPos = static_cast<s32>(i);
				break;
			}
		if (mbPos == -1 || static_cast<u32>(mbPos) >= Mesh->getMeshBufferCount())
		{
			os::Printer::log("Found no matching material for Group in 3ds file.", ELL_WARNING);
			continue;
		}
		SMeshBuffer* buffer = static_cast<SMeshBuffer*>(Mesh->getMeshBuffer(static_cast<u32>(mbPos)));

		// The material's diffuse colour is put into every vertex. For a transparent material the
		// alpha comes from Param1, where readMaterialChunk stored the percentage.
		video::SColor vertexColor = Materials[static_cast<u32>(mbPos)].Material.getDiffuseColor();
		if (Materials[static_cast<u32>(mbPos)].Material.getMaterialType() ==
		    video::EMT_TRANSPARENT_VERTEX_ALPHA)
			vertexColor.setAlpha(
			    video::colorChannelFromFloat(Materials[static_cast<u32>(mbPos)].Material.getParam1()));

		if (group.faces.empty())
			continue;
		// Both values live outside the loops: a corner whose index lies past the vertex or
		// coordinate list repeats the last valid value, or zero if there was none.
		core::vector3df position(0, 0, 0);
		core::vector2df tcoords(0, 0);
		for (u16 f : group.faces)
		{
			// Face numbers past the face list name nothing.
			if (f >= CountFaces)
				continue;
			if (buffer->getVertexCount() > maxPrimitives)
			{
				// The fresh buffer takes over the material's slot and the full one moves to the
				// end of the list, so the index shared with the material stays valid. The
				// reference from new becomes the mesh's own, hence no drop here.
				SMeshBuffer* fresh = new SMeshBuffer();
				fresh->Material = buffer->Material;
				Mesh->MeshBuffers.push_back(fresh);
				Mesh->MeshBuffers[static_cast<u32>(mbPos)] = fresh;
				Mesh->MeshBuffers.getLast() = buffer;
				buffer = fresh;
			}
			const u32 base = buffer->getVertexCount();
			for (u32 k = 0; k < 3; ++k)
			{
				// Corners are not shared between faces: each face adds three vertices of its own,
				// so that every face can have its own flat normal.
				const u16 index = Indices[static_cast<size_t>(f) * 4 + k];
				if (index < CountVertices)
					position.set(Vertices[index * 3u], Vertices[index * 3u + 1], Vertices[index * 3u + 2]);
				if (index < CountTCoords)
					tcoords.set(TCoords[index * 2u], 1.0f - TCoords[index * 2u + 1]);
				// Y and Z change places, turning the file's Z axis into the engine's vertical Y.
				// The second texture coordinate was flipped above, so 0.25 became 0.75.
				buffer->Vertices.push_back(
				    video::S3DVertex(core::vector3df(position.X, position.Z, position.Y),
				                     core::vector3df(0, 0, 0), vertexColor, tcoords));
			}
			video::S3DVertex* v = buffer->Vertices.pointer() + base;
			// File corners (0,0,0), (1,0,0), (0,1,0) are stored as (0,0,0), (1,0,0), (0,0,1); the
			// cross product of (0,0,1) and (1,0,0) is (0,1,0), pointing up. A face without area
			// has a zero normal, which is not divided by its length.
			core::vector3df normal = (v[2].Pos - v[0].Pos).crossProduct(v[1].Pos - v[0].Pos);
			if (normal.getLengthSQ() != 0.f)
				normal /= normal.getLength();
			v[0].Normal = v[1].Normal = v[2].Normal = normal;
			// Swapping two axes mirrors the model and with it the winding of each face, so the
			// last two corners are exchanged to turn it back.
			buffer->Indices.push_back(static_cast<u16>(base));
			buffer->Indices.push_back(static_cast<u16>(base + 2));
			buffer->Indices.push_back(static_cast<u16>(base + 1));
		}
	}
	// The geometry and groups are cleared for the next object; the materials stay, since later
	// objects may refer to them.
	cleanUp();
}

// Adds one mesh buffer for each material, in list order, and sets up its textures. The maps are
// applied in a fixed sequence and later ones override the material type set by earlier ones, so a
// bump map wins over reflection and opacity.
void C3DSMeshFileLoader::loadMaterials(io::IReadFile* file)
{
	const core::stringc modelFilename = file->getFileName();
	if (Materials.empty())
		os::Printer::log("No materials found in 3ds file.", ELL_INFORMATION);
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;

	auto findTexture = [&](const core::stringc& name) -> video::ITexture*
	{
		// A null driver or file system gives no texture at all, so the branches below that use the
		// driver run only when there is one.
		if (!driver || !FileSystem || name.empty())
			return nullptr;
		video::ITexture* texture = nullptr;
		if (FileSystem->existFile(name))
			texture = driver->getTexture(name);
		if (!texture)
		{
			// The stored name is tried as it is first; then only its base name is looked up in the
			// model's own directory.
			const core::stringc fname =
			    FileSystem->getFileDir(modelFilename) + "/" + FileSystem->getFileBasename(name, true);
			if (FileSystem->existFile(fname))
				texture = driver->getTexture(fname);
		}
		if (!texture)
			os::Printer::log("Could not load a texture for entry in 3ds file", name.c_str(), ELL_WARNING);
		return texture;
	};

	for (u32 i = 0; i < Materials.size(); ++i)
	{
		SMeshBuffer* buffer = new SMeshBuffer();
		// The mesh takes its own reference here, which keeps the buffer and the material reference
		// into it valid until the drop at the end of the loop.
		Mesh->addMeshBuffer(buffer);
		video::SMaterial& material = buffer->Material;
		material = Materials[i].Material;

		if (video::ITexture* texture = findTexture(Materials[i].Filename[0]))
			material.setTexture(0, texture);
		if (video::ITexture* texture = findTexture(Materials[i].Filename[2]))
		{
			// The opacity map goes into layer 0 and so replaces the plain texture when both are
			// found.
			material.setTexture(0, texture);
			material.setMaterialType(video::EMT_TRANSPARENT_ADD_COLOR);
		}
		if (video::ITexture* texture = findTexture(Materials[i].Filename[3]))
		{
			// The present texture moves to layer 1 before layer 0 is overwritten; in the other
			// order it would be lost.
			material.setTexture(1, material.getTexture(0));
			material.setTexture(0, texture);
			material.setMaterialType(video::EMT_REFLECTION_2_LAYER);
		}
		if (video::ITexture* texture = findTexture(Materials[i].Filename[4]))
		{
			material.setTexture(1, texture);
			// The strength read with the bump map sets the height of the normal map: 0.5 gives 5.
			// createMesh later looks for the parallax type set here and gives those buffers
			// tangents.
			driver->makeNormalMapTexture(texture, Materials[i].Strength[4] * 10.f);
			material.setMaterialType(video::EMT_PARALLAXMAP_SOLID);
			material.setParam1(0.035f);
		}
		buffer->drop();
	}
}

// Empties the geometry of one object and its counts together, since the index checks in
// composeObject compare against the counts and not the array sizes. The material list is not
// touched.
void C3DSMeshFileLoader::cleanUp()
{
	Vertices.clear();
	CountVertices = 0;
	Indices.clear();
	CountFaces = 0;
	SmoothingGroups.clear();
	TCoords.clear();
	CountTCoords = 0;
	MaterialGroups.clear();
}
} // namespace zov::scene
