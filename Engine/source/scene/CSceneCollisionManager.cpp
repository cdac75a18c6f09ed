#include "scene/CSceneCollisionManager.h"

namespace zov::scene
{
CSceneCollisionManager::CSceneCollisionManager(ISceneManager* sceneManager, video::IVideoDriver* driver)
    : SceneManager(sceneManager), Driver(driver)
{
}

core::position2d<s32> CSceneCollisionManager::getScreenCoordinatesFrom3DPosition(const core::vector3df&,
                                                                                 ICameraSceneNode*)
{
	return core::position2d<s32>(-1000, -1000);
}
} // namespace zov::scene
