/*
 * Keeps a list of meshes as animation frames, selected by index. The list owns one reference per
 * entry, taken in addMesh and returned in the destructor. Buffer queries answer from frame 0
 * alone, while material flags go to all frames. The box does not follow addMesh, so call
 * recalculateBoundingBox after adding frames.
 */
#include "scene/SAnimatedMesh.h"

namespace zov::scene
{
SAnimatedMesh::SAnimatedMesh(IMesh* mesh, E_ANIMATED_MESH_TYPE type) : Type(type)
{
	addMesh(mesh);
	recalculateBoundingBox();
}

SAnimatedMesh::~SAnimatedMesh()
{
	for (u32 i = 0; i < Meshes.size(); ++i)
		Meshes[i]->drop();
}

u32 SAnimatedMesh::getMeshBufferCount() const
{
	return Meshes.empty() ? 0 : Meshes[0]->getMeshBufferCount();
}

IMeshBuffer* SAnimatedMesh::getMeshBuffer(u32 nr) const
{
	return Meshes.empty() ? nullptr : Meshes[0]->getMeshBuffer(nr);
}

IMeshBuffer* SAnimatedMesh::getMeshBuffer(const video::SMaterial& material) const
{
	return Meshes.empty() ? nullptr : Meshes[0]->getMeshBuffer(material);
}

void SAnimatedMesh::setMaterialFlag(video::E_MATERIAL_FLAG flag, bool newvalue)
{
	for (u32 i = 0; i < Meshes.size(); ++i)
		Meshes[i]->setMaterialFlag(flag, newvalue);
}

IMesh* SAnimatedMesh::getMesh(s32 frame, s32, s32, s32)
{
	if (Meshes.empty())
		return nullptr;
	// Callers pass a frame below the count; anything else answers null.
	if (frame < 0 || static_cast<u32>(frame) >= Meshes.size())
		return nullptr;
	// Handed out without a grab; the list keeps its own reference.
	return Meshes[static_cast<u32>(frame)];
}

void SAnimatedMesh::addMesh(IMesh* mesh)
{
	if (!mesh)
		return;
	mesh->grab();
	Meshes.push_back(mesh);
}

void SAnimatedMesh::recalculateBoundingBox()
{
	Box.reset(0, 0, 0);
	if (Meshes.empty())
		return;
	// Starting from the first box keeps the origin out of the union.
	Box = Meshes[0]->getBoundingBox();
	for (u32 i = 1; i < Meshes.size(); ++i)
		Box.addInternalBox(Meshes[i]->getBoundingBox());
}
} // namespace zov::scene
