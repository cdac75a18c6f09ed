/*
 * Builds a mesh from an XML mesh document and returns it wrapped in an SAnimatedMesh. createMesh
 * looks for the mesh element, readMesh collects its buffers, and readMeshBuffer turns the text
 * nodes that follow the vertices and indices elements into vertex records and 16-bit indices,
 * using TextCursor. They all advance the same XML reader, so each has to stop at the end of its
 * own element. A vertex count beyond the reach of 16-bit indices is only noted in TooManyVertices
 * while reading goes on, and createMesh then discards the whole mesh.
 */
#include "scene/CZovMeshFileLoader.h"

#include "core/fast_atof.h"
#include "io/IAttributes.h"
#include "io/IFileSystem.h"
#include "io/IReadFile.h"
#include "os/Printer.h"
#include "scene/ISceneManager.h"
#include "scene/SAnimatedMesh.h"
#include "scene/SMesh.h"
#include "video/IVideoDriver.h"

#include <cmath>
#include <cstring>
#include <cwchar>
#include <vector>

namespace zov::scene
{
namespace
{
// Past this, 16-bit indices cannot reach every vertex.
constexpr s32 MAX_LOADED_VERTICES = 65535;

bool isElementNamed(const wchar_t* name, const wchar_t* expected)
{
	return name && std::wcscmp(name, expected) == 0;
}

// Wide text kept to the low 8 bits of each character.
core::stringc narrow(const wchar_t* text)
{
	if (!text)
		return core::stringc();
	std::vector<c8> bytes(std::wcslen(text));
	for (std::size_t i = 0; i < bytes.size(); ++i)
		bytes[i] = static_cast<c8>(static_cast<u32>(text[i]) & 0xffu);
	return core::stringc(bytes.data(), static_cast<u32>(bytes.size()));
}

bool isSpace(c8 c)
{
	return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Walks a vertex or index text item by item.
struct TextCursor
{
	// Must point into null-terminated text: there is no end pointer, and the loops here stop
	// because the terminator is neither a space nor a digit.
	const c8* P;

	void skipSpace()
	{
		while (isSpace(*P))
			++P;
	}
	// A number after white space; 0 without consuming anything when none starts here.
	f32 number()
	{
		skipSpace();
		f32 value = 0.f;
		P = core::fast_atof_move(P, value);
		return value;
	}
	core::vector3df vector()
	{
		// Read into locals first, because the evaluation order of function arguments is
		// unspecified and could swap the axes.
		const f32 x = number();
		const f32 y = number();
		const f32 z = number();
		return core::vector3df(x, y, z);
	}
	core::vector2df pair()
	{
		const f32 u = number();
		const f32 v = number();
		return core::vector2df(u, v);
	}
	// Up to eight hex digits as alpha, red, green, blue; the rest of the token is
	// skipped. Without digits the colour is opaque white.
	video::SColor colour()
	{
		skipSpace();
		u32 value = 0;
		u32 digits = 0;
		// Digits shift in from the right, so a short token leaves the top channels at zero:
		// "ff8000" gives 0x00ff8000, with alpha 0.
		while (digits < 8)
		{
			const c8 c = *P;
			u32 d;
			if (c >= '0' && c <= '9')
				d = static_cast<u32>(c - '0');
			else if (c >= 'a' && c <= 'f')
				d = static_cast<u32>(c - 'a' + 10);
			else if (c >= 'A' && c <= 'F')
				d = static_cast<u32>(c - 'A' + 10);
			else
				break;
			value = value * 16u + d;
			++digits;
			++P;
		}
		// Left in place, the remains of the token would be read as the first texture coordinate.
		while (*P && !isSpace(*P))
			++P;
		return digits ? video::SColor(value) : video::SColor(0xffffffffu);
	}
	bool atEnd() const { return *P == 0; }
};

// The fields before the colour, then the colour, as every vertex type starts.
void readBase(TextCursor& in, video::S3DVertex& v)
{
	v.Pos = in.vector();
	v.Normal = in.vector();
	v.Color = in.colour();
	v.TCoords = in.pair();
}

// Limits what a count attribute can set aside: 60000 announced vertices with only 20 characters of
// text reserve room for 21.
s32 reserveFor(const core::stringc& text, s32 count)
{
	// Every record consumes at least one character, so the text bounds the room.
	return count < static_cast<s32>(text.size() + 1) ? count : static_cast<s32>(text.size() + 1);
}

// Appends records until the announced count or the text runs out. The record in which the text
// ends is kept, with its missing numbers as 0.
template <class T, class ReadRecord>
void readVertices(const core::stringc& text, s32 vertexCount, CMeshBuffer<T>* buffer, ReadRecord readRecord)
{
	if (!buffer || vertexCount <= 0 || text.empty())
		return;
	TextCursor in{text.c_str()};
	for (s32 i = 0; i < vertexCount; ++i)
	{
		T vertex;
		readRecord(in, vertex);
		buffer->Vertices.push_back(vertex);
		if (in.atEnd())
			break;
	}
}

// Drops every triangle that names a vertex the buffer does not have.
template <class T>
void dropTrianglesOutside(CMeshBuffer<T>* buffer)
{
	// Compacts in place; kept never passes i, so no index is overwritten before it is read. With 4
	// vertices, the indices 0 1 2 2 3 9 shrink to 0 1 2.
	const u32 vertexCount = buffer->Vertices.size();
	core::array<u16>& indices = buffer->Indices;
	u32 kept = 0;
	bool dropped = false;
	for (u32 i = 0; i < indices.size(); i += 3)
	{
		// A last group of only one or two indices is checked and kept or dropped by the same rule.
		const u32 end = i + 3 < indices.size() ? i + 3 : indices.size();
		bool inside = true;
		for (u32 k = i; k < end; ++k)
			inside = inside && indices[k] < vertexCount;
		if (!inside)
		{
			dropped = true;
			continue;
		}
		for (u32 k = i; k < end; ++k)
			indices[kept++] = indices[k];
	}
	if (dropped)
	{
		indices.set_used(kept);
		os::Printer::log("XML mesh: triangles naming missing vertices were dropped", ELL_WARNING);
	}
}
} // namespace

CZovMeshFileLoader::CZovMeshFileLoader(ISceneManager* smgr, io::IFileSystem* fs)
    : SceneManager(smgr), FileSystem(fs)
{
}

bool CZovMeshFileLoader::isALoadableFileExtension(const c8* fileName) const
{
	// The extension may stand anywhere in the name and case matters, so "a.xml.bak" is accepted
	// and "A.XML" is not.
	return fileName && (std::strstr(fileName, ".xml") || std::strstr(fileName, ".zovmesh"));
}

IAnimatedMesh* CZovMeshFileLoader::createMesh(io::IReadFile* file)
{
	if (!file || !FileSystem)
		return nullptr;
	io::IXMLReader* reader = FileSystem->createXMLReader(file);
	if (!reader)
		return nullptr;

	// A flag left over from an earlier file would make this call throw away a good mesh.
	TooManyVertices = false;
	IAnimatedMesh* mesh = nullptr;
	while (reader->read())
	{
		if (reader->getNodeType() != io::EXN_ELEMENT)
			continue;
		if (isElementNamed(reader->getNodeName(), L"mesh"))
		{
			mesh = readMesh(reader);
			break;
		}
		// Skipped together with its contents, so a mesh element nested inside another element is
		// not found.
		skipSection(reader, false);
	}
	reader->drop();

	if (mesh && TooManyVertices)
	{
		os::Printer::log("XML mesh: a buffer has more vertices than 16-bit indices reach",
		                 file->getFileName(), ELL_WARNING);
		mesh->drop();
		mesh = nullptr;
	}
	return mesh;
}

IAnimatedMesh* CZovMeshFileLoader::readMesh(io::IXMLReader* reader)
{
	SAnimatedMesh* animated = new (EMH_DEFAULT) SAnimatedMesh();
	SMesh* mesh = new (EMH_DEFAULT) SMesh();
	animated->addMesh(mesh);
	// The local reference goes, yet mesh is still used below; from here on the reference held by
	// animated keeps it alive.
	mesh->drop();

	if (!reader->isEmptyElement())
	{
		while (reader->read())
		{
			const wchar_t* name = reader->getNodeName();
			if (reader->getNodeType() == io::EXN_ELEMENT)
			{
				// The stored box is ignored, since the boxes are recalculated after the loop.
				if (isElementNamed(name, L"boundingBox"))
					continue;
				if (isElementNamed(name, L"buffer"))
				{
					if (IMeshBuffer* buffer = readMeshBuffer(reader))
					{
						mesh->addMeshBuffer(buffer);
						buffer->drop();
					}
				}
				else
					skipSection(reader, false);
			}
			else if (reader->getNodeType() == io::EXN_ELEMENT_END && isElementNamed(name, L"mesh"))
				break;
		}
	}

	mesh->recalculateBoundingBox();
	animated->recalculateBoundingBox();
	return animated;
}

// Returns a buffer whose reference belongs to the caller, or null when the element is empty or no
// vertices element of a known type was found.
IMeshBuffer* CZovMeshFileLoader::readMeshBuffer(io::IXMLReader* reader)
{
	if (reader->isEmptyElement())
		return nullptr;

	// Collected before a buffer exists and copied when the vertices element creates one, so a
	// material element that comes later has no effect on that buffer.
	video::SMaterial material;
	// At most one of these three is set, and it is then the same object as buffer; the typed
	// pointer gives access to the matching vertex and index arrays.
	SMeshBuffer* standard = nullptr;
	SMeshBufferLightMap* twoCoords = nullptr;
	SMeshBufferTangents* tangents = nullptr;
	IMeshBuffer* buffer = nullptr;
	s32 vertexCount = 0;
	s32 indexCount = 0;
	// The lists arrive as separate text nodes after their elements, so these flags remember which
	// list the next text belongs to.
	bool awaitVertices = false;
	bool awaitIndices = false;

	while (reader->read())
	{
		const wchar_t* name = reader->getNodeName();
		const io::EXML_NODE type = reader->getNodeType();
		if (type == io::EXN_ELEMENT_END)
		{
			if (isElementNamed(name, L"buffer"))
				break;
		}
		else if (type == io::EXN_ELEMENT)
		{
			if (isElementNamed(name, L"material"))
			{
				video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
				// An empty element has no list to read; reading on would swallow the rest of the file.
				if (driver && FileSystem && !reader->isEmptyElement())
				{
					io::IAttributes* attributes = FileSystem->createEmptyAttributes(driver);
					attributes->read(reader, true, L"material");
					driver->fillMaterialStructureFromAttributes(material, attributes);
					attributes->drop();
				}
			}
			else if (isElementNamed(name, L"vertices"))
			{
				const core::stringc vertexType = narrow(reader->getAttributeValueSafe(L"type"));
				vertexCount = reader->getAttributeValueAsInt(L"vertexCount");
				if (vertexCount > MAX_LOADED_VERTICES)
					TooManyVertices = true;

				// A second vertex list replaces the first.
				if (buffer)
					buffer->drop();
				buffer = nullptr;
				standard = nullptr;
				twoCoords = nullptr;
				tangents = nullptr;
				// An unknown type leaves all the pointers null; the texts that follow are then
				// passed over and the result is null.
				if (vertexType == "standard")
					buffer = standard = new (EMH_DEFAULT) SMeshBuffer();
				else if (vertexType == "2tcoords")
					buffer = twoCoords = new (EMH_DEFAULT) SMeshBufferLightMap();
				else if (vertexType == "tangents")
					buffer = tangents = new (EMH_DEFAULT) SMeshBufferTangents();
				if (buffer)
					buffer->getMaterial() = material;
				awaitVertices = true;
			}
			else if (isElementNamed(name, L"indices"))
			{
				indexCount = reader->getAttributeValueAsInt(L"indexCount");
				awaitIndices = true;
			}
		}
		else if (type == io::EXN_TEXT)
		{
			const core::stringc text = narrow(reader->getNodeData());
			if (awaitVertices)
			{
				// The mesh will be discarded anyway, so the oversized list is not parsed.
				const s32 count = vertexCount > MAX_LOADED_VERTICES ? 0 : vertexCount;
				if (standard)
					readMeshBuffer(text, count, standard);
				else if (twoCoords)
					readMeshBuffer(text, count, twoCoords);
				else if (tangents)
					readMeshBuffer(text, count, tangents);
				awaitVertices = false;
			}
			else if (awaitIndices)
			{
				if (standard)
					readIndices(text, indexCount, standard->Indices);
				else if (twoCoords)
					readIndices(text, indexCount, twoCoords->Indices);
				else if (tangents)
					readIndices(text, indexCount, tangents->Indices);
				awaitIndices = false;
			}
		}
	}

	// Only after the whole element are both lists complete and the indices comparable with the
	// final vertex count.
	if (standard)
		dropTrianglesOutside(standard);
	else if (twoCoords)
		dropTrianglesOutside(twoCoords);
	else if (tangents)
		dropTrianglesOutside(tangents);
	if (buffer)
		buffer->recalculateBoundingBox();
	return buffer;
}

void CZovMeshFileLoader::readMeshBuffer(const core::stringc& text, s32 vertexCount, SMeshBuffer* buffer)
{
	if (buffer && vertexCount > 0)
		buffer->Vertices.reallocate(static_cast<u32>(reserveFor(text, vertexCount)));
	readVertices(text, vertexCount, buffer, [](TextCursor& in, video::S3DVertex& v) { readBase(in, v); });
}

void CZovMeshFileLoader::readMeshBuffer(const core::stringc& text, s32 vertexCount,
                                        SMeshBufferLightMap* buffer)
{
	if (buffer && vertexCount > 0)
		buffer->Vertices.reallocate(static_cast<u32>(reserveFor(text, vertexCount)));
	readVertices(text, vertexCount, buffer,
	             [](TextCursor& in, video::S3DVertex2TCoords& v)
	             {
		             // Follows the order of the text: the shared fields first, then the second
		             // coordinate pair.
		             readBase(in, v);
		             v.TCoords2 = in.pair();
	             });
}

void CZovMeshFileLoader::readMeshBuffer(const core::stringc& text, s32 vertexCount,
                                        SMeshBufferTangents* buffer)
{
	if (buffer && vertexCount > 0)
		buffer->Vertices.reallocate(static_cast<u32>(reserveFor(text, vertexCount)));
	readVertices(text, vertexCount, buffer,
	             [](TextCursor& in, video::S3DVertexTangents& v)
	             {
		             readBase(in, v);
		             v.Tangent = in.vector();
		             v.Binormal = in.vector();
	             });
}

// A count of zero or less empties the array, while an empty text leaves it as it was. Otherwise
// the indices are appended to what is already there.
void CZovMeshFileLoader::readIndices(const core::stringc& text, s32 indexCount, core::array<u16>& indices)
{
	if (indexCount <= 0)
	{
		indices.clear();
		return;
	}
	if (text.empty())
		return;
	indices.reallocate(indices.size() + static_cast<u32>(reserveFor(text, indexCount)));

	TextCursor in{text.c_str()};
	for (s32 i = 0; i < indexCount; ++i)
	{
		in.skipSpace();
		const c8* before = in.P;
		const f32 value = in.number();
		// Truncated toward zero to 32 bits (clamped where that cannot hold it), kept to 16 bits.
		s32 whole = 0;
		// As a float the literal rounds up to 2147483648, so the test catches exactly the values
		// that are too large for s32, whose cast would be undefined.
		if (value >= 2147483647.f)
			whole = 2147483647;
		else if (value <= -2147483648.f)
			whole = -2147483647 - 1;
		else if (value == value)
			whole = static_cast<s32>(value);
		// An index of -1 becomes 65535, which dropTrianglesOutside later removes, since a buffer
		// has at most 65535 vertices and its last index is 65534.
		indices.push_back(static_cast<u16>(static_cast<u32>(whole) & 0xffffu));
		// Nothing consumed: every further index would read the same 0 here.
		if (in.atEnd() || in.P == before)
			break;
	}
}

void CZovMeshFileLoader::skipSection(io::IXMLReader* reader, bool)
{
	if (reader->isEmptyElement())
		return;
	// Counts open elements. Empty ones produce no end node and must not be counted: in
	// <a><b/><c></c></a> the depth goes 1, 2, 1, 0.
	u32 depth = 1;
	while (depth > 0 && reader->read())
	{
		if (reader->getNodeType() == io::EXN_ELEMENT && !reader->isEmptyElement())
			++depth;
		else if (reader->getNodeType() == io::EXN_ELEMENT_END)
			--depth;
	}
}
} // namespace zov::scene
