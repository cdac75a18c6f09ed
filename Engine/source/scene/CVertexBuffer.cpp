/*
 * Holds a vertex list whose concrete vertex kind can change at run time. setType builds a list of
 * the new kind, converts the old vertices into it and only then replaces the old one, so an
 * unknown type leaves the buffer as it was.
 */
#include "scene/CVertexBuffer.h"

#include "os/Printer.h"

namespace zov::scene
{
namespace
{
CVertexBuffer::IVertexList* makeList(video::E_VERTEX_TYPE type)
{
	switch (type)
	{
	case video::EVT_STANDARD:
		return new CVertexBuffer::CSpecificVertexList<video::S3DVertex>();
	case video::EVT_2TCOORDS:
		return new CVertexBuffer::CSpecificVertexList<video::S3DVertex2TCoords>();
	case video::EVT_TANGENTS:
		return new CVertexBuffer::CSpecificVertexList<video::S3DVertexTangents>();
	default:
		return nullptr;
	}
}

// A vertex of the new kind carrying the shared fields of the old one.
template <class T>
void appendConverted(CVertexBuffer::IVertexList* list, const video::S3DVertex& v)
{
	T converted;
	// Fields that T adds beyond S3DVertex keep what its default constructor gives them, so second
	// texture coordinates or tangents do not survive a change of kind.
	static_cast<video::S3DVertex&>(converted) = v;
	list->push_back(converted);
}
} // namespace

CVertexBuffer::CVertexBuffer(video::E_VERTEX_TYPE vertexType)
{
	setType(vertexType);
}

CVertexBuffer::~CVertexBuffer()
{
	delete Vertices;
}

video::E_VERTEX_TYPE CVertexBuffer::getType() const
{
	return Vertices ? Vertices->getType() : video::EVT_STANDARD;
}

void CVertexBuffer::setType(video::E_VERTEX_TYPE vertexType)
{
	IVertexList* newList = makeList(vertexType);
	if (!newList)
	{
		os::Printer::log("Unknown vertex type of a dynamic vertex buffer ignored.", ELL_WARNING);
		return;
	}
	if (Vertices)
	{
		const u32 n = Vertices->size();
		newList->reallocate(n);
		for (u32 i = 0; i < n; ++i)
		{
			const video::S3DVertex& v = (*Vertices)[i];
			switch (vertexType)
			{
			case video::EVT_STANDARD:
				appendConverted<video::S3DVertex>(newList, v);
				break;
			case video::EVT_2TCOORDS:
				appendConverted<video::S3DVertex2TCoords>(newList, v);
				break;
			// Only EVT_TANGENTS can arrive here, because makeList has already turned down unknown
			// kinds.
			default:
				appendConverted<video::S3DVertexTangents>(newList, v);
				break;
			}
		}
		delete Vertices;
	}
	Vertices = newList;
}
} // namespace zov::scene
