/*
 * Adds scene nodes with default settings to the scene manager, chosen by type or by name. The
 * constructor fills a list of type and name pairs, and the lookups by index, type and name all
 * read that list. Creation by name first finds the type there and then goes through the same
 * switch as creation by type. The list and the switch are separate, so a new node kind needs an
 * entry in both.
 */
#include "scene/CDefaultSceneNodeFactory.h"

#include "scene/ICameraSceneNode.h"
#include "scene/ISceneManager.h"

#include <cstring>

namespace zov::scene
{
CDefaultSceneNodeFactory::CDefaultSceneNodeFactory(ISceneManager* mgr) : Manager(mgr)
{
	// The order of this table is the order callers see when they enumerate by index: 0 gives
	// "cube" and 17 gives "cameraFPS". The enum values play no part in it, so entries can be moved
	// without breaking the lookups by name or type. The manager is stored without a grab and must
	// stay alive while nodes are added.
	const struct
	{
		ESCENE_NODE_TYPE Type;
		const c8* Name;
	} table[] = {
	    {ESNT_CUBE, "cube"},
	    {ESNT_SPHERE, "sphere"},
	    {ESNT_TEXT, "text"},
	    {ESNT_WATER_SURFACE, "waterSurface"},
	    {ESNT_TERRAIN, "terrain"},
	    {ESNT_SKY_BOX, "skyBox"},
	    {ESNT_SHADOW_VOLUME, "shadowVolume"},
	    {ESNT_OCT_TREE, "octTree"},
	    {ESNT_MESH, "mesh"},
	    {ESNT_LIGHT, "light"},
	    {ESNT_EMPTY, "empty"},
	    {ESNT_DUMMY_TRANSFORMATION, "dummyTransformation"},
	    {ESNT_CAMERA, "camera"},
	    {ESNT_BILLBOARD, "billBoard"},
	    {ESNT_ANIMATED_MESH, "animatedMesh"},
	    {ESNT_PARTICLE_SYSTEM, "particleSystem"},
	    {ESNT_CAMERA_MAYA, "cameraMaya"},
	    {ESNT_CAMERA_FPS, "cameraFPS"},
	};
	for (const auto& entry : table)
	{
		SSceneNodeTypePair pair;
		pair.Type = entry.Type;
		pair.TypeName = entry.Name;
		SupportedSceneNodeTypes.push_back(pair);
	}
}

// Null is a normal answer, even for a type that the list offers, so callers have to test the
// result. The nodes are requested with id -1 and, where a placement is passed, at the origin with
// no rotation and unit scale.
ISceneNode* CDefaultSceneNodeFactory::addSceneNode(ESCENE_NODE_TYPE type, ISceneNode* parent)
{
	const core::vector3df zero(0, 0, 0);
	const core::vector3df one(1.f, 1.f, 1.f);
	const video::SColor white(0xFFFFFFFF);
	switch (type)
	{
	case ESNT_CUBE:
		return Manager->addCubeSceneNode(10, parent, -1, zero, zero, one);
	case ESNT_SPHERE:
		return Manager->addSphereSceneNode(5, 16, parent, -1, zero, zero, one);
	case ESNT_TEXT:
		// No font: the manager answers null.
		return Manager->addTextSceneNode(nullptr, L"example", video::SColor(100, 255, 255, 255), parent, zero,
		                                 -1);
	case ESNT_WATER_SURFACE:
		// No mesh: the manager answers null.
		return Manager->addWaterSurfaceSceneNode(nullptr, 2, 300, 10, parent, -1, zero, zero, one);
	case ESNT_TERRAIN:
		// The cast gives the null argument a definite pointer type, which settles overload
		// resolution. The octTree case does the same with a mesh pointer.
		return Manager->addTerrainSceneNode(static_cast<const c8*>(nullptr), parent, -1, zero, zero, one,
		                                    white, 4, 17, 0, true);
	case ESNT_SKY_BOX:
		return Manager->addSkyBoxSceneNode(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, parent, -1);
	case ESNT_SHADOW_VOLUME:
		// Listed but not created.
		return nullptr;
	case ESNT_OCT_TREE:
		return Manager->addOctTreeSceneNode(static_cast<IMesh*>(nullptr), parent, -1, 128, true);
	case ESNT_MESH:
		return Manager->addMeshSceneNode(nullptr, parent, -1, zero, zero, one, true);
	case ESNT_LIGHT:
		return Manager->addLightSceneNode(parent, zero, video::SColorf(1.f, 1.f, 1.f, 1.f), 100.f, -1);
	case ESNT_EMPTY:
		return Manager->addEmptySceneNode(parent, -1);
	case ESNT_DUMMY_TRANSFORMATION:
		return Manager->addDummyTransformationSceneNode(parent, -1);
	case ESNT_CAMERA:
		return Manager->addCameraSceneNode(parent, zero, core::vector3df(0, 0, 100), -1);
	case ESNT_BILLBOARD:
		return Manager->addBillboardSceneNode(parent, core::dimension2d<f32>(10, 10), zero, -1, white, white);
	case ESNT_ANIMATED_MESH:
		return Manager->addAnimatedMeshSceneNode(nullptr, parent, -1, zero, zero, one, true);
	case ESNT_PARTICLE_SYSTEM:
		return Manager->addParticleSystemSceneNode(true, parent, -1, zero, zero, one);
	case ESNT_CAMERA_MAYA:
		return Manager->addCameraSceneNodeMaya(parent, -1500.f, 200.f, 1500.f, -1);
	case ESNT_CAMERA_FPS:
		return Manager->addCameraSceneNodeFPS(parent, 100.f, 500.f, -1, nullptr, 0, false, 0.f);
	default:
		return nullptr;
	}
}

ISceneNode* CDefaultSceneNodeFactory::addSceneNode(const c8* typeName, ISceneNode* parent)
{
	// An unknown or null name becomes ESNT_UNKNOWN, which the switch answers with null.
	return addSceneNode(getTypeFromName(typeName), parent);
}

ESCENE_NODE_TYPE CDefaultSceneNodeFactory::getCreateableSceneNodeType(u32 idx) const
{
	return idx < SupportedSceneNodeTypes.size() ? SupportedSceneNodeTypes[idx].Type : ESNT_UNKNOWN;
}

const c8* CDefaultSceneNodeFactory::getCreateableSceneNodeTypeName(u32 idx) const
{
	// The pointer refers to the string inside the list, so it is valid while the factory lives and
	// the list stays unchanged. An index past the end gives null.
	return idx < SupportedSceneNodeTypes.size() ? SupportedSceneNodeTypes[idx].TypeName.c_str() : nullptr;
}

const c8* CDefaultSceneNodeFactory::getCreateableSceneNodeTypeName(ESCENE_NODE_TYPE type) const
{
	// A linear search is needed because a type's enum value is not its position in the list.
	for (u32 i = 0; i < SupportedSceneNodeTypes.size(); ++i)
		if (SupportedSceneNodeTypes[i].Type == type)
			return SupportedSceneNodeTypes[i].TypeName.c_str();
	return nullptr;
}

ESCENE_NODE_TYPE CDefaultSceneNodeFactory::getTypeFromName(const c8* name) const
{
	// The null test has to come before the loop, which compares the list's strings with the name.
	if (!name)
		return ESNT_UNKNOWN;
	for (u32 i = 0; i < SupportedSceneNodeTypes.size(); ++i)
		if (SupportedSceneNodeTypes[i].TypeName == name)
			return SupportedSceneNodeTypes[i].Type;
	return ESNT_UNKNOWN;
}
} // namespace zov::scene
