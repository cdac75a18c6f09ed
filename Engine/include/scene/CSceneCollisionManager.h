#pragma once

// The scene manager's collision manager. Stand-in until the collision queries
// are built: every position answers the off-screen point (-1000, -1000).
#include "scene/ISceneCollisionManager.h"

namespace zov::video
{
class IVideoDriver;
} // namespace zov::video

namespace zov::scene
{
class ISceneManager;

class CSceneCollisionManager : public ISceneCollisionManager
{
public:
	// Neither is grabbed: the manager owns this object.
	CSceneCollisionManager(ISceneManager* sceneManager, video::IVideoDriver* driver);
	~CSceneCollisionManager() override = default;

	core::position2d<s32> getScreenCoordinatesFrom3DPosition(const core::vector3df& pos,
	                                                         ICameraSceneNode* camera = nullptr) override;

private:
	ISceneManager* SceneManager;
	video::IVideoDriver* Driver;
};
} // namespace zov::scene
