/*
 * Turns each draw a layer makes into a record that a test can inspect after rendering. setMaterial
 * remembers the latest material, and both draw methods copy it with the vertices into a new entry,
 * so a record stays as it was when the layer later changes its buffers. The overrides call the
 * base class first to keep its recording going. Records pile up from frame to frame until a test
 * clears them.
 */
#pragma once

// A recording driver that also keeps what the game's 2D layers hand it: the
// materials set and, per draw, the vertex and index counts, the primitive type
// and the option 0x40 in force.
#include "RecordingVideoDriver.h"

#include <vector>

namespace quill::test
{
class LayerTestDriver : public zov::test::RecordingVideoDriver
{
public:
	struct Draw
	{
		zov::u32 vertexCount;
		zov::u32 primitiveCount;
		zov::scene::E_PRIMITIVE_TYPE type;
		// Read from the driver at the moment of the draw, so a layer that restores the option
		// afterwards is still recorded correctly.
		bool transparentZWrite;
		zov::video::SMaterial material;
		std::vector<zov::video::S3DVertex> vertices;
	};

	void setMaterial(const zov::video::SMaterial& material) override
	{
		RecordingVideoDriver::setMaterial(material);
		Current = material;
		Materials.push_back(material);
	}
	void drawVertexPrimitiveList(const void* vertices, const void* indices, zov::u32 vertexStart,
	                             zov::u32 vertexEnd, zov::u32 primitiveCount, zov::video::E_VERTEX_TYPE vType,
	                             zov::scene::E_PRIMITIVE_TYPE pType, zov::video::E_INDEX_TYPE iType,
	                             zov::video::IDriverBinding** binding) override
	{
		RecordingVideoDriver::drawVertexPrimitiveList(vertices, indices, vertexStart, vertexEnd,
		                                              primitiveCount, vType, pType, iType, binding);
		// The cast requires S3DVertex data; vType isn't consulted.
		const auto* v = static_cast<const zov::video::S3DVertex*>(vertices);
		// vertexEnd is exclusive, so a range from 4 to 12 copies 8 vertices.
		Draws.push_back({vertexEnd - vertexStart, primitiveCount, pType,
		                 getOption(zov::video::EDO_TRANSPARENT_ZWRITE), Current,
		                 std::vector<zov::video::S3DVertex>(v + vertexStart, v + vertexEnd)});
	}

	void drawMeshBuffer(const zov::scene::IMeshBuffer* mb) override
	{
		RecordingVideoDriver::drawMeshBuffer(mb);
		const auto* v = static_cast<const zov::video::S3DVertex*>(mb->getVertices());
		Draws.push_back({mb->getVertexCount(), mb->getIndexCount() / 3, zov::scene::EPT_TRIANGLES,
		                 getOption(zov::video::EDO_TRANSPARENT_ZWRITE), Current,
		                 std::vector<zov::video::S3DVertex>(v, v + mb->getVertexCount())});
		// Only mesh buffer draws record a world matrix, so the indices of Worlds and Draws match
		// only while no primitive lists are drawn.
		Worlds.push_back(getTransform(zov::video::ETS_WORLD));
	}

	zov::video::SMaterial Current;
	std::vector<zov::core::matrix4> Worlds;
	std::vector<zov::video::SMaterial> Materials;
	std::vector<Draw> Draws;
};
} // namespace quill::test
