#pragma once

// Small nodes, animators and a driver for the scene graph tests.
#include "FakeTexture.h"
#include "RecordingVideoDriver.h"
#include "zov.h"

#include <string>
#include <vector>

namespace zov::test
{
// Where test nodes write "<name>:<pass>" when rendered.
inline std::vector<std::string>& renderLog()
{
	// One list serves the whole test program and nothing here empties it, so a test that compares
	// it must clear it first.
	static std::vector<std::string> log;
	return log;
}

// A node with a settable box, UID, vertex count and material, that logs its
// renders with the manager's current pass.
class TestNode : public scene::ISceneNode
{
public:
	explicit TestNode(const char* name = "", s32 id = -1,
	                  const core::vector3df& position = core::vector3df(0, 0, 0))
	    : ISceneNode(id, position)
	{
		setName(name);
	}
	TestNode(ISceneNode* parent, scene::ISceneManager* mgr, const char* name) : ISceneNode(parent, mgr)
	{
		setName(name);
	}

	void render(void* renderData) override
	{
		++Renders;
		LastRenderData = renderData;
		std::string entry = getName();
		// A node outside a scene logs its bare name, without the colon and pass.
		if (SceneManager)
			entry += ":" + std::to_string(SceneManager->getSceneNodeRenderPass());
		renderLog().push_back(entry);
		// Runs after the count and the log entry, so the callback already sees this render in
		// both.
		if (OnRender)
			OnRender(this);
	}
	s32 getRenderVertexCount(void*) override { return VertexCount; }
	const core::aabbox3df& getBoundingBox() const override { return Box; }
	const c8* getUID() const override { return Uid.c_str(); }
	video::SMaterial* getMaterial(u32 i) override { return i < Materials.size() ? &Materials[i] : nullptr; }
	u32 getMaterialCount() const override { return static_cast<u32>(Materials.size()); }
	void onChangedSceneManager() override { ++ManagerChanges; }
	scene::ISceneNode* clone() override
	{
		// Box is copied by hand because the base class doesn't know it. Uid, VertexCount,
		// Materials, the counters and OnRender keep their defaults in the copy.
		TestNode* copy = new TestNode();
		copy->cloneMembers(this);
		copy->Box = Box;
		return copy;
	}

	core::aabbox3df Box = core::aabbox3df(-1, -1, -1, 1, 1, 1);
	std::string Uid;
	s32 VertexCount = -1;
	std::vector<video::SMaterial> Materials;
	int Renders = 0;
	void* LastRenderData = nullptr;
	int ManagerChanges = 0;
	void (*OnRender)(TestNode*) = nullptr;
};

// Counts its calls.
class TestAnimator : public scene::ISceneNodeAnimator
{
public:
	void animateNode(scene::ISceneNode* node, u32 timeMs) override
	{
		++Animations;
		LastTime = timeMs;
		LastNode = node;
		// Each call adds 1 to X, so three calls move the node by 3.
		if (Move)
			node->setPosition(node->getPosition() + core::vector3df(1, 0, 0));
	}
	void updateTime(u32 timeMs) override
	{
		++TimeUpdates;
		LastTime = timeMs;
	}
	// The clone starts with zero counters and cleared flags, whatever this animator holds.
	scene::ISceneNodeAnimator* createClone() override { return new TestAnimator(); }
	void onBind(scene::ISceneNode*) override { ++Binds; }
	void onUnbind(scene::ISceneNode*) override { ++Unbinds; }
	bool isEventReceiverEnabled() const override { return ReceivesEvents; }
	bool OnEvent(const SEvent&) override
	{
		++Events;
		return ConsumesEvents;
	}

	int Animations = 0;
	int TimeUpdates = 0;
	int Binds = 0;
	int Unbinds = 0;
	int Events = 0;
	u32 LastTime = 0;
	scene::ISceneNode* LastNode = nullptr;
	bool Move = false;
	bool ReceivesEvents = false;
	bool ConsumesEvents = false;
};

// The recording driver with a settable light limit and render-target size.
class SceneTestDriver : public RecordingVideoDriver
{
public:
	u32 getMaximalDynamicLightAmount() const override { return MaxLights; }
	// Returns a reference to the field, so a later change to TargetSize shows through a reference
	// already held.
	const core::dimension2d<s32>& getCurrentRenderTargetSize() const override { return TargetSize; }

	u32 MaxLights = 8;
	core::dimension2d<s32> TargetSize = core::dimension2d<s32>(480, 320);
};

// A renderer whose transparency the test chooses.
class TestMaterialRenderer : public video::IMaterialRenderer
{
public:
	explicit TestMaterialRenderer(bool transparent) : Transparent(transparent) {}
	bool isTransparent() const override { return Transparent; }
	u32 getVertexAttributeMask() const override { return 0; }

	bool Transparent;
};
} // namespace zov::test
