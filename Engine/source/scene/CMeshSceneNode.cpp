/*
 * Draws a mesh at a place in the scene, with materials that either belong to the node or are read
 * straight from the mesh's buffers, depending on ReadOnlyMaterials. OnRegisterSceneNode works out
 * which render passes are needed and resets PassCount; render then runs once per pass and draws
 * the buffers that belong to it. The node holds a counted reference to Mesh, and Materials is kept
 * parallel to the mesh's buffers, refilled whenever a mesh is set.
 */
#include "scene/CMeshSceneNode.h"

#include "ReplaceHeld.h"
#include "io/IAttributes.h"
#include "scene/EDebugSceneTypes.h"
#include "scene/IAnimatedMesh.h"
#include "scene/IMesh.h"
#include "scene/IMeshCache.h"
#include "scene/ISceneManager.h"
#include "scene/MeshDebugDrawing.h"
#include "video/IMaterialRenderer.h"
#include "video/IVideoDriver.h"

namespace zov::scene
{
namespace
{
// The arrows that show vertex normals, made once per mesh cache.
IAnimatedMesh* debugNormalArrow(ISceneManager* smgr)
{
	if (IAnimatedMesh* arrow = smgr->getMeshCache()->getMeshByFilename("__debugnormal"))
		return arrow;
	return smgr->addArrowMesh("__debugnormal", video::SColor(0xFF00ECEC), video::SColor(0xFF009999), 4, 8,
	                          1.f, 0.6f, 0.05f, 0.3f);
}
} // namespace

CMeshSceneNode::CMeshSceneNode(IMesh* mesh, s32 id, const core::vector3df& position,
                               const core::quaternion& rotation, const core::vector3df& scale)
    : IMeshSceneNode(id, position, rotation, scale)
{
	if (mesh)
	{
		Mesh = mesh;
		Mesh->grab();
		copyMaterials();
	}
}

CMeshSceneNode::~CMeshSceneNode()
{
	if (Mesh)
		Mesh->drop();
}

// Entry i of Materials belongs to buffer i. A null buffer therefore still gets a default material,
// because skipping it would shift the entries after it.
void CMeshSceneNode::copyMaterials()
{
	Materials.clear();
	if (!Mesh)
		return;
	for (u32 i = 0; i < Mesh->getMeshBufferCount(); ++i)
	{
		IMeshBuffer* buffer = Mesh->getMeshBuffer(i);
		Materials.push_back(buffer ? buffer->getMaterial() : video::SMaterial());
	}
}

// Null is ignored and the current mesh stays. With a mesh given, changes made to the old Materials
// are lost, since copyMaterials refills the list from the new buffers.
void CMeshSceneNode::setMesh(IMesh* mesh)
{
	if (!mesh)
		return;
	replaceHeld(Mesh, mesh);
	copyMaterials();
}

void CMeshSceneNode::OnRegisterSceneNode()
{
	// This also skips the base call at the end, so an invisible node does nothing at all here.
	if (!IsVisible)
		return;

	// render counts its calls from this zero, which lets it draw debug data in the first pass
	// only.
	PassCount = 0;
	if (ReadOnlyMaterials && Mesh)
	{
		bool solid = false;
		bool transparent = false;
		// The scan ends as soon as both kinds are found. A null buffer counts as solid.
		for (u32 i = 0; i < Mesh->getMeshBufferCount() && !(solid && transparent); ++i)
		{
			IMeshBuffer* buffer = Mesh->getMeshBuffer(i);
			if (buffer && isTransparent(buffer->getMaterial()))
				transparent = true;
			else
				solid = true;
		}
		registerForPasses(solid, transparent);
	}
	else
		registerForMaterialPasses(Materials);

	ISceneNode::OnRegisterSceneNode();
}

void CMeshSceneNode::render(void*)
{
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	if (!driver || !Mesh)
		return;

	++PassCount;
	const bool transparentPass = SceneManager->getSceneNodeRenderPass() == ERP_TRANSPARENT;

	driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
	Box = Mesh->getBoundingBox();

	const u32 count = Mesh->getMeshBufferCount();
	if (DebugDataVisible && PassCount == 1 && (DebugDataVisible & EDS_HALF_TRANSPARENCY))
		drawHalfTransparent(driver, Mesh, Materials);
	else
	{
		for (u32 i = 0; i < count; ++i)
		{
			IMeshBuffer* buffer = Mesh->getMeshBuffer(i);
			if (!buffer)
				continue;
			// The size test covers a mesh that has gained buffers since copyMaterials last ran;
			// those use their own material.
			const video::SMaterial& material =
			    (ReadOnlyMaterials || i >= Materials.size()) ? buffer->getMaterial() : Materials[i];
			// A mesh with both kinds of buffer is rendered twice per frame, and this test gives
			// each buffer to just one of the two passes.
			if (isTransparent(material) != transparentPass)
				continue;
			driver->setMaterial(material);
			driver->drawMeshBuffer(buffer);
		}
	}

	driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);

	// A node registered for both passes would otherwise draw its debug data twice.
	if (!DebugDataVisible || PassCount != 1)
		return;

	video::SMaterial debugMaterial;
	debugMaterial.setFlag(video::EMF_LIGHTING, false);
	driver->setMaterial(debugMaterial);

	drawDebugBoxes(driver, Box, Mesh, DebugDataVisible);

	if (DebugDataVisible & EDS_NORMALS)
	{
		IAnimatedMesh* arrow = debugNormalArrow(SceneManager);
		IMesh* arrowMesh = arrow && arrow->getFrameCount() ? arrow->getMesh(0) : nullptr;
		if (arrowMesh)
		{
			for (u32 i = 0; i < count; ++i)
			{
				IMeshBuffer* buffer = Mesh->getMeshBuffer(i);
				if (!buffer)
					continue;
				for (u32 v = 0; v < buffer->getVertexCount(); ++v)
				{
					// The rotation turns the +Y axis onto the vertex normal and the translation
					// moves the arrow to the vertex. Both are in mesh space, so the node's
					// transformation is multiplied in front.
					core::quaternion q;
					q.rotationFromTo(core::vector3df(0.f, 1.f, 0.f), buffer->getNormal(v));
					core::matrix4 m = q.getMatrix();
					m.setTranslation(buffer->getPosition(v));
					driver->setTransform(video::ETS_WORLD, AbsoluteTransformation * m);
					for (u32 a = 0; a < arrowMesh->getMeshBufferCount(); ++a)
						driver->drawMeshBuffer(arrowMesh->getMeshBuffer(a));
				}
			}
			// The loop leaves the last arrow's matrix in the driver; the wire overlay below needs
			// the node's own.
			driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
		}
	}

	if (DebugDataVisible & EDS_MESH_WIRE_OVERLAY)
	{
		debugMaterial.setFlag(video::EMF_WIREFRAME, true);
		driver->setMaterial(debugMaterial);
		for (u32 i = 0; i < count; ++i)
			if (IMeshBuffer* buffer = Mesh->getMeshBuffer(i))
				driver->drawMeshBuffer(buffer);
	}
}

const core::aabbox3df& CMeshSceneNode::getBoundingBox() const
{
	return Mesh ? Mesh->getBoundingBox() : Box;
}

// In read-only mode every call returns the address of the same member, so the result for buffer 0
// is overwritten by asking for buffer 1.
video::SMaterial* CMeshSceneNode::getMaterial(u32 i)
{
	if (Mesh && ReadOnlyMaterials && i < Mesh->getMeshBufferCount())
	{
		// A copy: changing it changes nothing.
		if (IMeshBuffer* buffer = Mesh->getMeshBuffer(i))
			ReadOnlyMaterial = buffer->getMaterial();
		return &ReadOnlyMaterial;
	}
	if (i >= Materials.size())
		return ISceneNode::getMaterial(i);
	return &Materials[i];
}

u32 CMeshSceneNode::getMaterialCount() const
{
	if (Mesh && ReadOnlyMaterials)
		return Mesh->getMeshBufferCount();
	return Materials.size();
}

void CMeshSceneNode::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	IMeshSceneNode::serializeAttributes(out, options);
	if (!out)
		return;
	// The mesh is stored by its name in the mesh cache, not by its geometry.
	const c8* name = (SceneManager && Mesh) ? SceneManager->getMeshCache()->getMeshFilename(Mesh) : nullptr;
	out->addString("Mesh", name ? name : "");
	out->addBool("ReadOnlyMaterials", ReadOnlyMaterials);
}

void CMeshSceneNode::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	if (!in)
		return;
	const core::stringc newName = in->getAttributeAsString("Mesh");
	ReadOnlyMaterials = in->getAttributeAsBool("ReadOnlyMaterials");

	if (newName.size() && SceneManager)
	{
		const c8* oldName = Mesh ? SceneManager->getMeshCache()->getMeshFilename(Mesh) : nullptr;
		// A mesh that already has this name is kept, and with it the node's current Materials.
		if (!oldName || newName != oldName)
		{
			IAnimatedMesh* mesh = SceneManager->getMesh(newName.c_str());
			if (mesh && mesh->getFrameCount())
				setMesh(mesh->getMesh(0, 255, -1, -1));
		}
	}

	// The base reads last, so nothing it puts into Materials is overwritten by the copy that
	// setMesh makes.
	IMeshSceneNode::deserializeAttributes(in, options);
}

ISceneNode* CMeshSceneNode::clone()
{
	CMeshSceneNode* copy =
	    new (EMH_DEFAULT) CMeshSceneNode(Mesh, ID, RelativeTranslation, RelativeRotation, RelativeScale);
	copy->cloneMembers(this);
	copy->ReadOnlyMaterials = ReadOnlyMaterials;
	// The constructor has filled the copy's list from the mesh; this replaces it with the node's
	// own, possibly changed, materials.
	copy->Materials = Materials;
	return copy;
}
} // namespace zov::scene
