/*
 * Groups mesh buffers and holds a reference to them from addMeshBuffer until destruction, with a
 * combined box that is refreshed only by recalculateBoundingBox.
 */
#include "scene/SMesh.h"

namespace zov::scene
{
SMesh::~SMesh()
{
	for (u32 i = 0; i < MeshBuffers.size(); ++i)
		MeshBuffers[i]->drop();
}

IMeshBuffer* SMesh::getMeshBuffer(u32 nr) const
{
	return nr < MeshBuffers.size() ? MeshBuffers[nr] : nullptr;
}

IMeshBuffer* SMesh::getMeshBuffer(const video::SMaterial& material) const
{
	// Searches from the back, so the last added of several equal materials wins. The signed index
	// lets the loop end at -1, also for an empty list.
	for (s32 i = static_cast<s32>(MeshBuffers.size()) - 1; i >= 0; --i)
		if (material == MeshBuffers[i]->getMaterial())
			return MeshBuffers[i];
	return nullptr;
}

void SMesh::setMaterialFlag(video::E_MATERIAL_FLAG flag, bool newvalue)
{
	for (u32 i = 0; i < MeshBuffers.size(); ++i)
		MeshBuffers[i]->getMaterial().setFlag(flag, newvalue);
}

void SMesh::addMeshBuffer(IMeshBuffer* buf)
{
	if (!buf)
		return;
	buf->grab();
	MeshBuffers.push_back(buf);
}

void SMesh::recalculateBoundingBox()
{
	if (MeshBuffers.empty())
	{
		BoundingBox.reset(0.f, 0.f, 0.f);
		return;
	}
	BoundingBox = MeshBuffers[0]->getBoundingBox();
	for (u32 i = 1; i < MeshBuffers.size(); ++i)
		BoundingBox.addInternalBox(MeshBuffers[i]->getBoundingBox());
}
} // namespace zov::scene
