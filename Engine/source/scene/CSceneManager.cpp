#include "scene/CSceneManager.h"

namespace zov::scene
{
CSceneManager::CSceneManager(video::IVideoDriver*, io::IFileSystem*, gui::ICursorControl*, IMeshCache*,
                             gui::IGUIEnvironment*)
{
}

bool CSceneManager::postEventFromUser(const SEvent&)
{
	// No active camera to hand the event to.
	return false;
}
} // namespace zov::scene
