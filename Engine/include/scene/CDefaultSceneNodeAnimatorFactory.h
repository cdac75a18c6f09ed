#pragma once

// Creates the engine's animator types by type or exact type name with default
// arguments and adds them to the target node.
#include "scene/ISceneNodeAnimatorFactory.h"

namespace zov::gui
{
class ICursorControl;
} // namespace zov::gui

namespace zov::scene
{
class ISceneManager;

class CDefaultSceneNodeAnimatorFactory : public ISceneNodeAnimatorFactory
{
public:
	// The manager is not grabbed (it owns the factory); the cursor control is.
	CDefaultSceneNodeAnimatorFactory(ISceneManager* mgr, gui::ICursorControl* cursorControl);
	~CDefaultSceneNodeAnimatorFactory() override;

	ISceneNodeAnimator* createSceneNodeAnimator(ESCENE_NODE_ANIMATOR_TYPE type, ISceneNode* target) override;
	// Looks the name up and creates through the form by type.
	ISceneNodeAnimator* createSceneNodeAnimator(const c8* typeName, ISceneNode* target) override;
	u32 getCreatableSceneNodeAnimatorTypeCount() const override { return ESNAT_COUNT; }
	ESCENE_NODE_ANIMATOR_TYPE getCreateableSceneNodeAnimatorType(u32 idx) const override;
	const c8* getCreateableSceneNodeAnimatorTypeName(u32 idx) const override;
	const c8* getCreateableSceneNodeAnimatorTypeName(ESCENE_NODE_ANIMATOR_TYPE type) const override;

private:
	ISceneManager* Manager;
	gui::ICursorControl* CursorControl;
};
} // namespace zov::scene
