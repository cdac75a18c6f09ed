/*
 * Extracts a mesh's triangles once, at construction, and returns them transformed on each query.
 * PositionReader hides how a buffer stores its vertices, appendTriangles turns indices into
 * triangles, and outputMatrix brings in the node's current placement. Stored triangles stay in
 * mesh space, so moving the node needs no rebuild, whereas later changes to the mesh's vertices
 * are not picked up.
 */
#include "scene/CTriangleSelector.h"

#include "scene/IMesh.h"
#include "scene/IMeshBuffer.h"
#include "scene/ISceneNode.h"
#include "video/S3DVertexComponentArrays.h"

namespace zov::scene
{
namespace
{
// Position of vertex i whatever the buffer's vertex kind.
class PositionReader
{
public:
	// getPositionAccessor signals success with 0. Float positions are tried before 16-bit ones,
	// and component arrays offering neither are marked unusable, so usable() must be checked
	// before get().
	explicit PositionReader(const IMeshBuffer* buffer) : Buffer(buffer)
	{
		if (buffer->getVertexType() != video::EVT_COMPONENT_ARRAYS)
			return;
		Arrays = true;
		const auto* arrays = static_cast<const video::S3DVertexComponentArrays*>(buffer->getVertices());
		if (!arrays)
			Usable = false;
		else if (arrays->getPositionAccessor(FloatAccess) == 0)
			Mode = 1;
		else if (arrays->getPositionAccessor(ShortAccess) == 0)
			Mode = 2;
		else
			Usable = false;
	}

	bool usable() const { return Usable; }

	core::vector3df get(u32 i) const
	{
		if (!Arrays)
			return Buffer->getPosition(i);
		return Mode == 1 ? FloatAccess.get(i) : ShortAccess.get(i);
	}

private:
	const IMeshBuffer* Buffer;
	bool Arrays = false;
	bool Usable = true;
	s32 Mode = 0;
	video::S3DVertexComponentArrays::SAccessorEx<core::vector3df, f32> FloatAccess;
	video::S3DVertexComponentArrays::SAccessorEx<core::vector3df, s16> ShortAccess;
};
} // namespace

CTriangleSelector::CTriangleSelector(const ISceneNode* node) : SceneNode(node) {}

CTriangleSelector::CTriangleSelector(const IMesh* mesh, const ISceneNode* node) : SceneNode(node)
{
	if (!mesh)
		return;
	const u32 count = mesh->getMeshBufferCount();
	u32 total = 0;
	for (u32 i = 0; i < count; ++i)
		if (const IMeshBuffer* buffer = mesh->getMeshBuffer(i))
			total += buffer->getIndexCount();
	// An upper bound that avoids regrowth: buffers of 4 and 5 indices reserve 9 / 3 = 3 places but
	// yield 1 + 1 = 2 triangles.
	Triangles.reallocate(total / 3);
	for (u32 i = 0; i < count; ++i)
		if (const IMeshBuffer* buffer = mesh->getMeshBuffer(i))
			appendTriangles(buffer, Triangles);
}

void CTriangleSelector::appendTriangles(const IMeshBuffer* buffer, core::array<core::triangle3df>& out)
{
	const PositionReader reader(buffer);
	if (!reader.usable() || !buffer->getIndices())
		return;
	const u32 vertexCount = buffer->getVertexCount();
	const u32 indexCount = buffer->getIndexCount() / 3 * 3;
	const bool wide = buffer->getIndexType() == video::EIT_32BIT;
	const u16* narrow = buffer->getIndices();
	// getIndices hands out a u16 pointer for both widths, so 32-bit indices have to be read
	// through this cast.
	const u32* wideIndices = reinterpret_cast<const u32*>(narrow);
	for (u32 j = 0; j < indexCount; j += 3)
	{
		u32 idx[3];
		for (u32 k = 0; k < 3; ++k)
			idx[k] = wide ? wideIndices[j + k] : narrow[j + k];
		// A triangle with an index past the last vertex is dropped, so the result can hold fewer
		// than indexCount / 3 entries.
		if (idx[0] >= vertexCount || idx[1] >= vertexCount || idx[2] >= vertexCount)
			continue;
		out.push_back(core::triangle3df(reader.get(idx[0]), reader.get(idx[1]), reader.get(idx[2])));
	}
}

s32 CTriangleSelector::getTriangleCount() const
{
	return static_cast<s32>(Triangles.size());
}

core::matrix4 CTriangleSelector::outputMatrix(const core::matrix4* transform) const
{
	core::matrix4 mat;
	if (transform)
		mat = *transform;
	// The node's transform is multiplied on the right, so a point goes through it first and
	// through the caller's transform second.
	if (SceneNode)
		mat *= SceneNode->getAbsoluteTransformation();
	return mat;
}

void CTriangleSelector::getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
                                     const core::matrix4* transform) const
{
	s32 cnt = static_cast<s32>(Triangles.size());
	if (cnt > arraySize)
		cnt = arraySize;
	if (cnt < 0)
		cnt = 0;
	const core::matrix4 mat = outputMatrix(transform);
	for (s32 i = 0; i < cnt; ++i)
	{
		mat.transformVect(triangles[i].pointA, Triangles[i].pointA);
		mat.transformVect(triangles[i].pointB, Triangles[i].pointB);
		mat.transformVect(triangles[i].pointC, Triangles[i].pointC);
	}
	outTriangleCount = cnt;
}

// The box is ignored: callers get the same triangles as without one and must do their own
// narrowing. The line overload below behaves alike.
void CTriangleSelector::getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
                                     const core::aabbox3df&, const core::matrix4* transform) const
{
	getTriangles(triangles, arraySize, outTriangleCount, transform);
}

void CTriangleSelector::getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
                                     const core::line3df&, const core::matrix4* transform) const
{
	getTriangles(triangles, arraySize, outTriangleCount, transform);
}
} // namespace zov::scene
