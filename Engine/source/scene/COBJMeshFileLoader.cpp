/*
 * Turns OBJ text and the MTL files it names into an animated mesh of one frame. createMesh walks
 * the text line by line, collects positions, texture coordinates and normals, and adds faces to
 * the buffer of the current material record. readMTL and findMtl add records to Materials, which
 * owns them until cleanUp. Order in the text matters: a face can only use elements read before it,
 * and a material name only works once its library has been read. Finally the buffers that have
 * indices go into the mesh, which keeps them alive after the records are deleted.
 */
#include "scene/COBJMeshFileLoader.h"

#include "core/fast_atof.h"
#include "io/IAttributes.h"
#include "io/IFileSystem.h"
#include "io/IReadFile.h"
#include "scene/IMeshManipulator.h"
#include "scene/ISceneManager.h"
#include "scene/SAnimatedMesh.h"
#include "scene/SMesh.h"
#include "video/ColorChannel.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"

#include <cstring>
#include <vector>

namespace zov::scene
{
namespace
{
// Sizes include the closing zero, so a 512 buffer keeps at most 511 characters of a word.
constexpr u32 WORD_LENGTH = 512;
constexpr u32 NUMBER_LENGTH = 256;
constexpr u32 VALUE_LENGTH = 16;

bool isWhitespace(c8 c)
{
	return c == ' ' || c == '\f' || c == '\r' || c == '\n' || c == '\v' || c == '\t';
}

bool isDigit(c8 c)
{
	return c >= '0' && c <= '9';
}

// Past the whitespace at `buf`; with `acrossNewlines` false it stops at a line feed.
const c8* goFirstWord(const c8* buf, const c8* bufEnd, bool acrossNewlines = true)
{
	// The end is tested before the character is read, because the text from readText has no
	// closing zero.
	while (buf != bufEnd && isWhitespace(*buf) && (acrossNewlines || *buf != '\n'))
		++buf;
	return buf;
}

// Past the word at `buf`, then to the next word (on this line only unless
// `acrossNewlines`).
const c8* goNextWord(const c8* buf, const c8* bufEnd, bool acrossNewlines = true)
{
	while (buf != bufEnd && !isWhitespace(*buf))
		++buf;
	return goFirstWord(buf, bufEnd, acrossNewlines);
}

// To the first character of the next non-empty line.
const c8* goNextLine(const c8* buf, const c8* bufEnd)
{
	// Stopping on the line break lets goFirstWord skip it together with blank lines and the next
	// line's indent.
	while (buf != bufEnd && *buf != '\n' && *buf != '\r')
		++buf;
	return goFirstWord(buf, bufEnd);
}

// Copies the word at `inBuf` (cut to outSize - 1 characters); returns its length.
u32 copyWord(c8* outBuf, const c8* inBuf, u32 outSize, const c8* bufEnd)
{
	u32 i = 0;
	// Only the copy is cut. The source pointer does not move, so goNextWord still steps over the
	// whole long word. outSize must be at least 1.
	while (inBuf + i != bufEnd && !isWhitespace(inBuf[i]) && i < outSize - 1)
	{
		outBuf[i] = inBuf[i];
		++i;
	}
	outBuf[i] = 0;
	return i;
}

// Moves to the next word on this line and copies it; empty at the line's end.
const c8* goAndCopyNextWord(c8* outBuf, const c8* inBuf, u32 outSize, const c8* bufEnd)
{
	// The returned pointer stays on the copied word, so repeated calls read successive words, the
	// first call stepping over the keyword. At a line feed further calls stay put and give empty
	// words.
	inBuf = goNextWord(inBuf, bufEnd, false);
	copyWord(outBuf, inBuf, outSize, bufEnd);
	return inBuf;
}

// Reads the next word of the line (cut to `size` - 1 characters) as a number.
f32 readNumber(const c8*& bufPtr, const c8* bufEnd, u32 size = NUMBER_LENGTH)
{
	c8 word[WORD_LENGTH];
	// Keeps the copy inside the local array whatever size the caller asks for.
	size = size < WORD_LENGTH ? size : WORD_LENGTH;
	bufPtr = goAndCopyNextWord(word, bufPtr, size, bufEnd);
	return core::fast_atof(word);
}

// Three numbers as the alpha-opaque colour red, green, blue.
video::SColor readColor(const c8*& bufPtr, const c8* bufEnd)
{
	// Three statements fix the reading order; as arguments of one call the reads could happen in
	// any order.
	const u32 r = video::colorChannelFromFloat(readNumber(bufPtr, bufEnd, VALUE_LENGTH));
	const u32 g = video::colorChannelFromFloat(readNumber(bufPtr, bufEnd, VALUE_LENGTH));
	const u32 b = video::colorChannelFromFloat(readNumber(bufPtr, bufEnd, VALUE_LENGTH));
	return video::SColor(255, r, g, b);
}

bool startsWith(const c8* buf, const c8* bufEnd, const c8* prefix)
{
	const size_t length = std::strlen(prefix);
	// The length is checked first so that the comparison cannot run past the end of the text.
	return static_cast<size_t>(bufEnd - buf) >= length && std::strncmp(buf, prefix, length) == 0;
}

// The whole file as text; empty when it has no bytes.
std::vector<c8> readText(io::IReadFile* file)
{
	const long size = file->getSize();
	if (size <= 0)
		return {};
	std::vector<c8> text(static_cast<size_t>(size));
	const int read = file->read(text.data(), static_cast<u32>(size));
	// A read may deliver fewer bytes than the file size; only those received are kept, and a
	// failed read gives an empty text.
	text.resize(read > 0 ? static_cast<size_t>(read) : 0);
	return text;
}

// Index fields of one face corner: position, texture coordinates, normal.
// -1 stands for an absent field or an index outside its list.
void retrieveVertexIndices(const c8* word, s32 idx[3], const u32 counts[3])
{
	// For example "3//-1" with counts 8, 0 and 5 gives position 2, no texture coordinates and
	// normal 4: positive numbers count from one, negative ones back from the end of the list.
	idx[0] = idx[1] = idx[2] = -1;
	c8 number[VALUE_LENGTH];
	u32 length = 0;
	u32 field = 0;
	const c8* p = word;
	for (;;)
	{
		const c8 c = *p;
		if (isDigit(c) || c == '-')
		{
			// Longer numbers are cut: they cannot name an element anyway.
			if (length < VALUE_LENGTH - 1)
				number[length++] = c;
		}
		else if (c == '/' || c == 0)
		{
			if (length)
			{
				number[length] = 0;
				const bool negative = number[0] == '-';
				// At most 15 characters were kept, so the value cannot overflow 64 bits.
				s64 value = 0;
				for (u32 i = negative ? 1 : 0; i < length && isDigit(number[i]); ++i)
					value = value * 10 + (number[i] - '0');
				const s64 count = counts[field];
				const s64 index = negative ? count - value : value - 1;
				// Zero names no element, since numbering starts at one.
				idx[field] = (value != 0 && index >= 0 && index < count) ? static_cast<s32>(index) : -1;
			}
			length = 0;
			if (c == 0)
				return;
			// A fourth field starts over at the position.
			field = (field + 1) % 3;
			if (field == 0)
				idx[0] = idx[1] = idx[2] = -1;
		}
		++p;
	}
}
} // namespace

// Positions and normals may differ by about 1e-6 on each axis and still count as equal.
bool SObjVertexOrder::equal(const video::S3DVertex& a, const video::S3DVertex& b)
{
	auto near = [](f32 x, f32 y) { return x + 1e-6f >= y && x - 1e-6f <= y; };
	return near(a.Pos.X, b.Pos.X) && near(a.Pos.Y, b.Pos.Y) && near(a.Pos.Z, b.Pos.Z) &&
	       near(a.Normal.X, b.Normal.X) && near(a.Normal.Y, b.Normal.Y) && near(a.Normal.Z, b.Normal.Z) &&
	       a.Color == b.Color && a.TCoords == b.TCoords;
}

// Looks at position, then normal, then colour, then texture coordinates; the normal is reached
// only when the positions agree within the tolerance, and the colour only when the normals do too.
bool SObjVertexOrder::less(const video::S3DVertex& a, const video::S3DVertex& b)
{
	auto near = [](f32 x, f32 y) { return x + 1e-6f >= y && x - 1e-6f <= y; };
	auto nearVec = [&near](const core::vector3df& x, const core::vector3df& y)
	{ return near(x.X, y.X) && near(x.Y, y.Y) && near(x.Z, y.Z); };
	auto smaller = [](const core::vector3df& x, const core::vector3df& y)
	{ return x.X < y.X && x.Y < y.Y && x.Z < y.Z; };
	if (smaller(a.Pos, b.Pos))
		return true;
	if (!nearVec(a.Pos, b.Pos))
		return false;
	if (smaller(a.Normal, b.Normal))
		return true;
	if (!nearVec(a.Normal, b.Normal))
		return false;
	// The colour as its bytes in memory order, red lowest.
	auto bytes = [](video::SColor c)
	{ return c.getRed() | (c.getGreen() << 8) | (c.getBlue() << 16) | (c.getAlpha() << 24); };
	if (bytes(a.Color) < bytes(b.Color))
		return true;
	return a.Color == b.Color && a.TCoords.X < b.TCoords.X && a.TCoords.Y < b.TCoords.Y;
}

// These defaults apply to faces that come before any material is chosen and to whatever an MTL
// entry leaves out. 0x33 is 51 of 255, or 0.2, and 0xCC is 204 of 255, or 0.8.
COBJMeshFileLoader::SObjMtl::SObjMtl() : Meshbuffer(new SMeshBuffer())
{
	video::SMaterial& material = Meshbuffer->Material;
	material.setShininess(0.f);
	material.setAmbientColor(video::SColor(255, 0x33, 0x33, 0x33));
	material.setDiffuseColor(video::SColor(255, 0xCC, 0xCC, 0xCC));
	material.setSpecularColor(video::SColor(255, 255, 255, 255));
}

// Takes over the look of another record but starts with an empty buffer, so the same material used
// in two groups yields separate geometry.
COBJMeshFileLoader::SObjMtl::SObjMtl(const SObjMtl& other, const core::stringc& group)
    : Meshbuffer(new SMeshBuffer()), Name(other.Name), Group(group), Bumpiness(other.Bumpiness),
      Illumination(other.Illumination)
{
	Meshbuffer->Material = other.Meshbuffer->Material;
}

// Gives up only the record's own references; buffers that were added to a mesh live on through the
// mesh.
COBJMeshFileLoader::SObjMtl::~SObjMtl()
{
	for (u32 i = 0; i < FullBuffers.size(); ++i)
		FullBuffers[i]->drop();
	Meshbuffer->drop();
}

void COBJMeshFileLoader::SObjMtl::startNewBuffer()
{
	SMeshBuffer* fresh = new SMeshBuffer();
	fresh->Material = Meshbuffer->Material;
	// The reference moves along with the pointer, so no grab is needed; the destructor drops the
	// full buffers and the current one.
	FullBuffers.push_back(Meshbuffer);
	Meshbuffer = fresh;
	// The map holds indices into the buffer just filled, which would point at wrong vertices in
	// the new one.
	VertMap.clear();
}

COBJMeshFileLoader::COBJMeshFileLoader(ISceneManager* smgr, io::IFileSystem* fs)
    : SceneManager(smgr), FileSystem(fs)
{
	if (FileSystem)
		FileSystem->grab();
}

COBJMeshFileLoader::~COBJMeshFileLoader()
{
	cleanUp();
	if (FileSystem)
		FileSystem->drop();
}

bool COBJMeshFileLoader::isALoadableFileExtension(const c8* fileName) const
{
	return fileName && std::strstr(fileName, ".obj") != nullptr;
}

// Returns a new mesh whose reference belongs to the caller, or null when there is no file, no text
// or no usable face.
IAnimatedMesh* COBJMeshFileLoader::createMesh(io::IReadFile* file)
{
	if (!file)
		return nullptr;
	std::vector<c8> text = readText(file);
	if (text.empty())
		return nullptr;

	core::array<core::vector3df> vertexBuffer;
	core::array<core::vector2df> textureCoordBuffer;
	core::array<core::vector3df> normalsBuffer;
	// This first record has no name and takes the faces that come before any 'u' line picks a
	// material.
	SObjMtl* currMtl = new SObjMtl();
	Materials.push_back(currMtl);
	core::stringc grpName;

	// The folder of the OBJ file, used as the fallback place for material libraries and textures.
	const core::stringc relPath =
	    (FileSystem ? FileSystem->getFileDir(file->getFileName()) : core::stringc(".")) + "/";
	io::IAttributes* parameters = SceneManager ? SceneManager->getParameters() : nullptr;
	// Groups are used unless the parameter is present and true.
	const bool useGroups = !(parameters && parameters->getAttributeAsBool("OBJ_IgnoreGroups"));

	const c8* bufPtr = text.data();
	const c8* const bufEnd = text.data() + text.size();
	c8 word[WORD_LENGTH];
	std::vector<u32> faceCorners;
	while (bufPtr != bufEnd)
	{
		// bufPtr is at the first character of a non-empty line here. A case may leave it anywhere
		// on that line, as goNextLine moves on from there; lines with other first letters, such as
		// comments, are skipped.
		switch (bufPtr[0])
		{
		case 'v':
			if (bufEnd - bufPtr < 2)
				break;
			if (bufPtr[1] == ' ')
			{
				const f32 x = readNumber(bufPtr, bufEnd);
				const f32 y = readNumber(bufPtr, bufEnd);
				const f32 z = readNumber(bufPtr, bufEnd);
				// Negating x mirrors the model into the other handedness. Normals are mirrored
				// likewise, and the triangle corners are reversed below to match.
				vertexBuffer.push_back(core::vector3df(-x, y, z));
			}
			else if (bufPtr[1] == 'n')
			{
				const f32 x = readNumber(bufPtr, bufEnd);
				const f32 y = readNumber(bufPtr, bufEnd);
				const f32 z = readNumber(bufPtr, bufEnd);
				normalsBuffer.push_back(core::vector3df(-x, y, z));
			}
			else if (bufPtr[1] == 't')
			{
				const f32 u = readNumber(bufPtr, bufEnd);
				const f32 v = readNumber(bufPtr, bufEnd);
				// With a repeating texture -v picks the same row as 1 - v: 0.25 becomes -0.25,
				// which wraps to 0.75.
				textureCoordBuffer.push_back(core::vector2df(u, -v));
			}
			break;

		case 'g':
			bufPtr = goAndCopyNextWord(word, bufPtr, WORD_LENGTH, bufEnd);
			// The name takes effect at the next 'u' line, where it is passed to findMtl.
			if (useGroups)
				grpName = word[0] ? word : "default";
			break;

		case 's':
			bufPtr = goAndCopyNextWord(word, bufPtr, WORD_LENGTH, bufEnd);
			break;

		case 'm':
			bufPtr = goAndCopyNextWord(word, bufPtr, WORD_LENGTH, bufEnd);
			// This may enlarge Materials, but the list holds pointers, so currMtl stays valid.
			readMTL(word, relPath);
			break;

		case 'u':
		{
			bufPtr = goAndCopyNextWord(word, bufPtr, WORD_LENGTH, bufEnd);
			// An unknown material name leaves the current record in use.
			if (SObjMtl* found = findMtl(word, grpName))
				currMtl = found;
			break;
		}

		case 'f':
		{
			// The corner loops run until they meet lineEnd exactly. It stops at a carriage return
			// too, which keeps them correct for both kinds of line ending.
			const c8* lineEnd = bufPtr;
			while (lineEnd != bufEnd && *lineEnd != '\n' && *lineEnd != '\r')
				++lineEnd;
			// Taken anew for each face, because negative indices count back from the elements read
			// so far.
			const u32 counts[3] = {vertexBuffer.size(), textureCoordBuffer.size(), normalsBuffer.size()};

			// Every corner of a face goes into one buffer: a face that would
			// take the buffer past its limit starts a new one.
			u32 cornerCount = 0;
			for (const c8* p = goNextWord(bufPtr, lineEnd, false); p != lineEnd;
			     p = goNextWord(p, lineEnd, false))
				++cornerCount;
			// Such a face would not fit even into an empty buffer, so it is skipped.
			if (cornerCount > MaxBufferVertices)
			{
				bufPtr = lineEnd;
				break;
			}
			// Assumes that every corner adds a vertex. With two places left, a four-cornered face
			// starts a new buffer even if some of its corners already exist.
			if (currMtl->Meshbuffer->getVertexCount() + cornerCount > MaxBufferVertices)
				currMtl->startNewBuffer();

			faceCorners.clear();
			bool valid = true;
			// Vertices carry the diffuse colour, alpha included, which is what a material with
			// vertex alpha blends by.
			const video::SColor color = currMtl->Meshbuffer->Material.getDiffuseColor();
			for (const c8* p = goNextWord(bufPtr, lineEnd, false); p != lineEnd && valid;
			     p = goNextWord(p, lineEnd, false))
			{
				copyWord(word, p, WORD_LENGTH, lineEnd);
				s32 idx[3];
				retrieveVertexIndices(word, idx, counts);
				// A corner without a usable position drops its face.
				if (idx[0] < 0)
				{
					valid = false;
					break;
				}
				video::S3DVertex v;
				v.Pos = vertexBuffer[static_cast<u32>(idx[0])];
				if (idx[1] >= 0)
					v.TCoords = textureCoordBuffer[static_cast<u32>(idx[1])];
				else
					v.TCoords.set(0.f, 0.f);
				if (idx[2] >= 0)
					v.Normal = normalsBuffer[static_cast<u32>(idx[2])];
				else
				{
					v.Normal.set(0.f, 0.f, 0.f);
					// One corner without a normal is enough to have the normals of all this
					// record's buffers computed at the end.
					currMtl->RecalculateNormals = true;
				}
				v.Color = color;

				// A vertex already in the buffer is reused, so neighbouring faces share their
				// common corners.
				if (auto* node = currMtl->VertMap.find(v))
					faceCorners.push_back(node->Value);
				else
				{
					currMtl->Meshbuffer->Vertices.push_back(v);
					const u32 index = currMtl->Meshbuffer->Vertices.size() - 1;
					currMtl->VertMap.insert(v, index);
					faceCorners.push_back(index);
				}
			}
			// Splits the face into a fan around its first corner: corners 0, 1, 2, 3 give the
			// triangles 2, 1, 0 and 3, 2, 0. Fewer than three corners give none. The reversed
			// order makes up for the mirrored x axis.
			if (valid)
				for (size_t j = 1; j + 1 < faceCorners.size(); ++j)
				{
					// The cast relies on MaxBufferVertices keeping every index within 16 bits.
					currMtl->Meshbuffer->Indices.push_back(static_cast<u16>(faceCorners[j + 1]));
					currMtl->Meshbuffer->Indices.push_back(static_cast<u16>(faceCorners[j]));
					currMtl->Meshbuffer->Indices.push_back(static_cast<u16>(faceCorners[0]));
				}
			bufPtr = lineEnd;
			break;
		}

		default:
			break;
		}
		bufPtr = goNextLine(bufPtr, bufEnd);
	}

	SMesh* mesh = new SMesh();
	IMeshManipulator* manipulator = SceneManager ? SceneManager->getMeshManipulator() : nullptr;
	for (u32 m = 0; m < Materials.size(); ++m)
	{
		SObjMtl* record = Materials[m];
		// Copies the pointers only; the record still owns the buffers.
		core::array<SMeshBuffer*> buffers = record->FullBuffers;
		buffers.push_back(record->Meshbuffer);
		for (u32 b = 0; b < buffers.size(); ++b)
		{
			SMeshBuffer* buffer = buffers[b];
			// Materials that no face used would otherwise add empty buffers to the mesh.
			if (buffer->getIndexCount() == 0)
				continue;
			buffer->recalculateBoundingBox();
			if (record->RecalculateNormals && manipulator)
				manipulator->recalculateNormals(buffer, false, false);
			// Parallax mapping needs tangents in the vertices, so the buffer is wrapped in a
			// temporary mesh and converted. The converted buffer goes into the result in place of
			// the original.
			if (buffer->Material.getMaterialType() == video::EMT_PARALLAXMAP_SOLID && manipulator)
			{
				SMesh tangentSource;
				tangentSource.addMeshBuffer(buffer);
				IMesh* tangentMesh = manipulator->createMeshWithTangents(&tangentSource, false, false, false);
				if (tangentMesh)
				{
					mesh->addMeshBuffer(tangentMesh->getMeshBuffer(0));
					// The result mesh keeps its own reference to the buffer, so the converted mesh
					// can go.
					tangentMesh->drop();
				}
			}
			else
				mesh->addMeshBuffer(buffer);
		}
	}

	SAnimatedMesh* animatedMesh = nullptr;
	if (mesh->getMeshBufferCount() > 0)
	{
		mesh->recalculateBoundingBox();
		animatedMesh = new SAnimatedMesh();
		animatedMesh->Type = EAMT_OBJ;
		animatedMesh->addMesh(mesh);
		animatedMesh->recalculateBoundingBox();
	}
	cleanUp();
	// The animated mesh holds the frame from here on; if none was made, this frees the empty mesh.
	mesh->drop();
	return animatedMesh;
}

// Tries the name as given first, then inside the OBJ file's folder. If nothing can be opened,
// Materials stays as it was.
void COBJMeshFileLoader::readMTL(const c8* fileName, const core::stringc& relPath)
{
	if (!FileSystem)
		return;
	const core::stringc realFile(fileName);
	io::IReadFile* mtlReader = FileSystem->existFile(realFile)
	                               ? FileSystem->createAndOpenFile(realFile.c_str())
	                               : FileSystem->createAndOpenFile((relPath + realFile).c_str());
	if (!mtlReader)
		return;
	std::vector<c8> text = readText(mtlReader);
	mtlReader->drop();
	if (text.empty())
		return;

	// A record joins Materials only when the next one starts or the text ends. Lines before the
	// first 'n' line have no record and are ignored.
	SObjMtl* currMaterial = nullptr;
	const c8* bufPtr = text.data();
	const c8* const bufEnd = text.data() + text.size();
	c8 word[WORD_LENGTH];
	while (bufPtr != bufEnd)
	{
		// Zero stands in for the second character when the text ends after the first.
		const c8 second = bufEnd - bufPtr > 1 ? bufPtr[1] : 0;
		if (bufPtr[0] == 'n')
		{
			if (currMaterial)
				Materials.push_back(currMaterial);
			bufPtr = goAndCopyNextWord(word, bufPtr, WORD_LENGTH, bufEnd);
			currMaterial = new SObjMtl();
			currMaterial->Name = word;
		}
		else if (currMaterial)
		{
			video::SMaterial& material = currMaterial->Meshbuffer->Material;
			switch (bufPtr[0])
			{
			case 'i':
			{
				bufPtr = goAndCopyNextWord(word, bufPtr, VALUE_LENGTH, bufEnd);
				s32 value = 0;
				const bool negative = word[0] == '-';
				for (const c8* p = word + (negative ? 1 : 0); isDigit(*p); ++p)
					value = value * 10 + (*p - '0');
				currMaterial->Illumination = static_cast<u8>(negative ? -value : value);
				break;
			}
			case 'N':
				// Scales the exponent down: 500 becomes 64 and 1000 becomes 128.
				if (second == 's')
					material.setShininess(readNumber(bufPtr, bufEnd, VALUE_LENGTH) * 0.128f);
				else if (second == 'i')
					bufPtr = goAndCopyNextWord(word, bufPtr, VALUE_LENGTH, bufEnd);
				break;
			case 'K':
				if (second == 'd')
					material.setDiffuseColor(readColor(bufPtr, bufEnd));
				else if (second == 's')
					material.setSpecularColor(readColor(bufPtr, bufEnd));
				else if (second == 'a')
					material.setAmbientColor(readColor(bufPtr, bufEnd));
				else if (second == 'e')
					material.setEmissiveColor(readColor(bufPtr, bufEnd));
				break;
			case 'b':
			case 'm':
				bufPtr = readTextures(bufPtr, bufEnd, currMaterial, relPath);
				break;
			case 'd':
			case 'T':
			{
				if (bufPtr[0] == 'T' && second != 'f')
					break;
				f32 alpha;
				if (bufPtr[0] == 'd')
					alpha = readNumber(bufPtr, bufEnd, VALUE_LENGTH);
				else
				{
					const f32 r = readNumber(bufPtr, bufEnd, VALUE_LENGTH);
					const f32 g = readNumber(bufPtr, bufEnd, VALUE_LENGTH);
					const f32 b = readNumber(bufPtr, bufEnd, VALUE_LENGTH);
					// A colour filter is reduced to one opacity by averaging: 0.3, 0.6 and 0.9
					// give 0.6.
					alpha = (r + g + b) / 3.0f;
				}
				video::SColor diffuse = material.getDiffuseColor();
				diffuse.setAlpha(video::colorChannelFromFloat(alpha));
				material.setDiffuseColor(diffuse);
				// A fully opaque value leaves the material type alone, so the surface is not made
				// transparent needlessly.
				if (alpha < 1.0f)
					material.setMaterialType(video::EMT_TRANSPARENT_VERTEX_ALPHA);
				break;
			}
			default:
				break;
			}
		}
		bufPtr = goNextLine(bufPtr, bufEnd);
	}
	// The last record has no following 'n' line to store it.
	if (currMaterial)
		Materials.push_back(currMaterial);
}

// Reads a texture line into the material and returns where reading stopped, also when no texture
// could be loaded, so that readMTL can carry on with the next line.
const c8* COBJMeshFileLoader::readTextures(const c8* bufPtr, const c8* bufEnd, SObjMtl* currMaterial,
                                           const core::stringc& relPath)
{
	enum
	{
		Diffuse,
		Bump,
		Opacity,
		Reflection
	} type = Diffuse;
	// A keyword that matches none of these prefixes, such as map_Kd, stays Diffuse.
	if (startsWith(bufPtr, bufEnd, "map_bump") || startsWith(bufPtr, bufEnd, "bump"))
		type = Bump;
	else if (startsWith(bufPtr, bufEnd, "map_d"))
		type = Opacity;
	else if (startsWith(bufPtr, bufEnd, "map_refl"))
		type = Reflection;

	video::SMaterial& material = currMaterial->Meshbuffer->Material;
	c8 textureNameBuf[WORD_LENGTH];
	bool clamp = false;
	bufPtr = goAndCopyNextWord(textureNameBuf, bufPtr, WORD_LENGTH, bufEnd);
	// Each option steps over its own values, then the last line of the loop fetches the next word.
	// An empty word at the line's end stops the loop as well.
	while (textureNameBuf[0] == '-')
	{
		auto is = [&textureNameBuf](const c8* option)
		{ return std::strncmp(textureNameBuf, option, std::strlen(option)) == 0; };
		// Options are matched by prefix, so "-texres" and "-type" have to be tested before "-t",
		// which would match them too.
		if (is("-bm"))
			material.setParam1(readNumber(bufPtr, bufEnd, WORD_LENGTH));
		else if (is("-blendu") || is("-blendv") || is("-cc") || is("-texres") || is("-type"))
			bufPtr = goAndCopyNextWord(textureNameBuf, bufPtr, WORD_LENGTH, bufEnd);
		else if (is("-clamp"))
		{
			c8 value[8];
			bufPtr = goAndCopyNextWord(value, bufPtr, sizeof(value), bufEnd);
			// Any value other than "off" turns clamping on.
			clamp = std::strcmp(value, "off") != 0;
		}
		else if (is("-mm"))
		{
			bufPtr = goAndCopyNextWord(textureNameBuf, bufPtr, WORD_LENGTH, bufEnd);
			bufPtr = goAndCopyNextWord(textureNameBuf, bufPtr, WORD_LENGTH, bufEnd);
		}
		else if (is("-o") || is("-s") || is("-t"))
		{
			bufPtr = goAndCopyNextWord(textureNameBuf, bufPtr, WORD_LENGTH, bufEnd);
			// The second and third values are optional. In "-s 2 wood.png" the next word does not
			// start with a digit, so it is left to be read as the name.
			for (int extra = 0; extra < 2; ++extra)
			{
				const c8* next = goNextWord(bufPtr, bufEnd, false);
				if (next == bufEnd || !isDigit(*next))
					break;
				bufPtr = goAndCopyNextWord(textureNameBuf, bufPtr, WORD_LENGTH, bufEnd);
			}
		}
		bufPtr = goAndCopyNextWord(textureNameBuf, bufPtr, WORD_LENGTH, bufEnd);
	}

	if (type == Bump && isDigit(textureNameBuf[0]))
	{
		material.setParam1(core::fast_atof(textureNameBuf));
		bufPtr = goAndCopyNextWord(textureNameBuf, bufPtr, WORD_LENGTH, bufEnd);
	}

	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	if (!driver || !textureNameBuf[0])
		return bufPtr;
	core::stringc texname(textureNameBuf);
	// Lets paths written with backslashes be found: tex\wood.png becomes tex/wood.png.
	texname.replace('\\', '/');
	video::ITexture* texture = (FileSystem && FileSystem->existFile(texname))
	                               ? driver->getTexture(texname)
	                               : driver->getTexture(relPath + texname);
	if (!texture)
		return bufPtr;

	// The mode is set on the texture itself, so other materials that share this texture object get
	// it too.
	if (clamp)
		texture->setWrap(video::ETC_CLAMP);
	switch (type)
	{
	case Diffuse:
		material.setTexture(0, texture);
		break;
	case Bump:
		driver->makeNormalMapTexture(texture, 6.0f);
		material.setTexture(1, texture);
		// createMesh looks for this type to decide which buffers need tangents.
		material.setMaterialType(video::EMT_PARALLAXMAP_SOLID);
		material.setParam1(0.035f);
		break;
	case Opacity:
		material.setTexture(0, texture);
		material.setMaterialType(video::EMT_TRANSPARENT_ADD_COLOR);
		break;
	case Reflection:
		break;
	}
	// White lets the texture show in its own colours; the alpha is kept because it holds the
	// opacity.
	video::SColor diffuse = material.getDiffuseColor();
	material.setDiffuseColor(video::SColor(diffuse.getAlpha(), 255, 255, 255));
	return bufPtr;
}

// Looks for a record with this name and group. Failing that, it copies the one with the name and
// no group: "steel" used in groups "hull" and "door" gives two records, and a second use in "hull"
// finds the first again. Returns null for an unknown name.
COBJMeshFileLoader::SObjMtl* COBJMeshFileLoader::findMtl(const core::stringc& mtlName,
                                                         const core::stringc& grpName)
{
	SObjMtl* defMaterial = nullptr;
	for (u32 i = 0; i < Materials.size(); ++i)
	{
		if (Materials[i]->Name != mtlName)
			continue;
		if (Materials[i]->Group == grpName)
			return Materials[i];
		if (Materials[i]->Group.empty())
			defMaterial = Materials[i];
	}
	if (!defMaterial)
		return nullptr;
	SObjMtl* record = new SObjMtl(*defMaterial, grpName);
	Materials.push_back(record);
	return record;
}

// Runs after each parsed file and on destruction, so the records of one file never reach the next.
void COBJMeshFileLoader::cleanUp()
{
	for (u32 i = 0; i < Materials.size(); ++i)
		delete Materials[i];
	Materials.clear();
}
} // namespace zov::scene
