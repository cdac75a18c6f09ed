/*
 * Shows a sphere whose mesh is generated from a radius and two polygon counts. The node owns one
 * reference to that mesh, and drawing, the bounding box and material 0 all go through it, each
 * with a path for a missing mesh. Reading attributes rebuilds the mesh when the shape has changed,
 * and clone generates a separate mesh for the copy.
 */
#include "scene/CSphereSceneNode.h"

#include "io/IAttributes.h"
#include "scene/CGeometryCreator.h"
#include "scene/IMeshBuffer.h"
#include "scene/ISceneManager.h"
#include "scene/SMesh.h"
#include "video/IVideoDriver.h"

#include <cmath>

namespace zov::scene
{
CSphereSceneNode::CSphereSceneNode(f32 radius, u32 polyCountX, u32 polyCountY, ISceneNode*, ISceneManager*,
                                   s32 id, const core::vector3df& position, const core::vector3df& rotation,
                                   const core::vector3df& scale)
    : IMeshSceneNode(id, position, core::quaternion(rotation), scale), Radius(radius), PolyCountX(polyCountX),
      PolyCountY(polyCountY)
{
	Mesh = CGeometryCreator::createSphereMesh(Radius, PolyCountX, PolyCountY);
}

CSphereSceneNode::~CSphereSceneNode()
{
	if (Mesh)
		Mesh->drop();
}

void CSphereSceneNode::OnRegisterSceneNode()
{
	if (IsVisible && SceneManager)
		SceneManager->registerNodeForRendering(this, getMaterial(0), reinterpret_cast<void*>(1),
		                                       ERP_AUTOMATIC, nullptr, 0x7fffffff);
	ISceneNode::OnRegisterSceneNode();
}

void CSphereSceneNode::render(void* renderData)
{
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	if (!Mesh || !driver)
		return;
	driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
	// Without render data only the world transform is set; OnRegisterSceneNode passes 1 to ask for
	// the mesh itself.
	if (!renderData)
		return;
	IMeshBuffer* buffer = Mesh->getMeshBuffer(0);
	if (!buffer)
		return;
	driver->setMaterial(buffer->getMaterial());
	driver->drawMeshBuffer(buffer);
}

const core::aabbox3df& CSphereSceneNode::getBoundingBox() const
{
	return Mesh ? Mesh->getBoundingBox() : Box;
}

// The pointer for index 0 leads into the mesh buffer, so changes to it show in render. It belongs
// to the current mesh and must be fetched again after deserializeAttributes has rebuilt it.
video::SMaterial* CSphereSceneNode::getMaterial(u32 i)
{
	IMeshBuffer* buffer = (i == 0 && Mesh) ? Mesh->getMeshBuffer(0) : nullptr;
	return buffer ? &buffer->getMaterial() : ISceneNode::getMaterial(i);
}

void CSphereSceneNode::serializeAttributes(io::IAttributes* out,
                                           io::SAttributeReadWriteOptions* options) const
{
	IMeshSceneNode::serializeAttributes(out, options);
	if (!out)
		return;
	out->addFloat("Radius", Radius);
	out->addInt("PolyCountX", static_cast<s32>(PolyCountX));
	out->addInt("PolyCountY", static_cast<s32>(PolyCountY));
}

void CSphereSceneNode::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	if (in)
	{
		const f32 oldRadius = Radius;
		const u32 oldX = PolyCountX;
		const u32 oldY = PolyCountY;

		Radius = in->getAttributeAsFloat("Radius");
		PolyCountX = static_cast<u32>(in->getAttributeAsInt("PolyCountX"));
		PolyCountY = static_cast<u32>(in->getAttributeAsInt("PolyCountY"));
		const u32 polyCount = static_cast<u32>(in->getAttributeAsInt("PolyCount"));
		// With both counts at zero, the single PolyCount value serves for both directions: 0, 0
		// and 16 become 16 by 16.
		if (PolyCountX == 0 && PolyCountY == 0)
			PolyCountX = PolyCountY = polyCount;
		// The negated test also catches NaN, which a plain less-than test would let through.
		if (!(Radius >= 0.0001f))
			Radius = 0.0001f;

		if (std::fabs(Radius - oldRadius) > 0.000001f || PolyCountX != oldX || PolyCountY != oldY)
		{
			if (Mesh)
				Mesh->drop();
			Mesh = CGeometryCreator::createSphereMesh(Radius, PolyCountX, PolyCountY);
		}
	}
	// Runs after the rebuild, so whatever the base class reaches through getMaterial belongs to
	// the new mesh.
	IMeshSceneNode::deserializeAttributes(in, options);
}

ISceneNode* CSphereSceneNode::clone()
{
	CSphereSceneNode* copy = new (EMH_DEFAULT)
	    CSphereSceneNode(Radius, PolyCountX, PolyCountY, nullptr, nullptr, ID, RelativeTranslation,
	                     core::vector3df(0, 0, 0), core::vector3df(1.f, 1.f, 1.f));
	copy->cloneMembers(this);
	// The copy's mesh was generated afresh with its own material, so the values are copied over
	// and later changes to one node leave the other alone.
	video::SMaterial* source = getMaterial(0);
	video::SMaterial* target = copy->getMaterial(0);
	if (source && target)
		*target = *source;
	return copy;
}
} // namespace zov::scene
