// Loads the input as a scene file in which, besides the engine's own kinds,
// "volumeLight", "skyDome" and "cameraTracker" nodes can be made; every cube
// and sphere read also casts a shadow volume. The scene is then saved,
// animated and drawn on the null driver.
#include "FuzzInput.h"
#include "scene/CShadowVolumeSceneNode.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
using namespace zov;

// The kinds the default factory leaves out; it names none of them, so saving
// writes the engine's names.
class ExtraKinds : public scene::ISceneNodeFactory
{
public:
	explicit ExtraKinds(scene::ISceneManager* smgr) : Manager(smgr) {}

	scene::ISceneNode* addSceneNode(scene::ESCENE_NODE_TYPE, scene::ISceneNode*) override { return nullptr; }
	scene::ISceneNode* addSceneNode(const c8* typeName, scene::ISceneNode* parent) override
	{
		if (!typeName)
			return nullptr;
		if (!std::strcmp(typeName, "volumeLight"))
			return Manager->addVolumeLightSceneNode(parent, -1, 4, 4);
		if (!std::strcmp(typeName, "skyDome"))
			return Manager->addSkyDomeSceneNode(nullptr, 16, 8, 0.9, 2.0, parent);
		if (!std::strcmp(typeName, "cameraTracker"))
		{
			// A target outside the tree: one inside the tracker's own ancestry
			// would hold the tracker through the tree while it holds the target.
			scene::CEmptySceneNode* target = new scene::CEmptySceneNode();
			target->setPosition(core::vector3df(1, 2, 3));
			target->updateAbsolutePosition();
			scene::ISceneNode* tracker =
			    Manager->addCameraSceneNodeTargetTraker(parent, core::vector3df(0, 0, -10), target);
			target->drop();
			return tracker;
		}
		return nullptr;
	}
	u32 getCreatableSceneNodeTypeCount() const override { return 0; }
	scene::ESCENE_NODE_TYPE getCreateableSceneNodeType(u32) const override { return scene::ESNT_UNKNOWN; }
	const c8* getCreateableSceneNodeTypeName(u32) const override { return nullptr; }
	const c8* getCreateableSceneNodeTypeName(scene::ESCENE_NODE_TYPE) const override { return nullptr; }

private:
	scene::ISceneManager* Manager;
};

void collectCasters(scene::ISceneNode* node, std::vector<scene::IMeshSceneNode*>& out)
{
	for (scene::ISceneNode* child : node->getChildren())
	{
		if (child->getType() == scene::ESNT_SPHERE ||
		    (child->getType() == scene::ESNT_CUBE && dynamic_cast<scene::IMeshSceneNode*>(child)))
			out.push_back(static_cast<scene::IMeshSceneNode*>(child));
		collectCasters(child, out);
	}
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static io::CFileSystem* fs = new io::CFileSystem();
	static video::IVideoDriver* driver = video::createNullDriver(fs, core::dimension2d<s32>(64, 64));

	scene::ISceneManager* smgr = new scene::CSceneManager(driver, fs, nullptr);
	ExtraKinds* kinds = new ExtraKinds(smgr);
	smgr->registerSceneNodeFactory(kinds);
	kinds->drop();

	io::IReadFile* file = fuzz::openInput(data, size, "fuzz.scene");
	if (smgr->loadScene(file))
	{
		std::vector<scene::IMeshSceneNode*> casters;
		collectCasters(smgr->getRootSceneNode(), casters);
		for (scene::IMeshSceneNode* caster : casters)
		{
			auto* shadow = new scene::CShadowVolumeSceneNode(caster->getMesh(), caster, smgr, -1,
			                                                 caster->getID() % 2 == 0);
			shadow->drop();
		}

		fuzz::CountingWriteFile out;
		smgr->saveScene(&out);
		for (u32 time : {0u, 1000u, 0xffffffffu})
		{
			smgr->getRootSceneNode()->OnAnimate(time);
			smgr->drawAll();
			// Lights of the last draw are still in the driver.
			std::vector<scene::IMeshSceneNode*> again;
			collectCasters(smgr->getRootSceneNode(), again);
			for (scene::IMeshSceneNode* caster : again)
				for (scene::ISceneNode* child : caster->getChildren())
					if (child->getType() == scene::ESNT_SHADOW_VOLUME)
					{
						static_cast<scene::IShadowVolumeSceneNode*>(child)->updateShadowVolumes();
						child->render(nullptr);
					}
		}
	}
	file->drop();
	smgr->drop();
	driver->removeAllTextures();
	return 0;
}
