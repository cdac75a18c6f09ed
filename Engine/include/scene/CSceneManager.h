#pragma once

// Scene manager of the device. Has no nodes and no active camera yet, so it
// consumes no event.
#include "scene/ISceneManager.h"

namespace zov::gui
{
class ICursorControl;
class IGUIEnvironment;
} // namespace zov::gui

namespace zov::io
{
class IFileSystem;
} // namespace zov::io

namespace zov::video
{
class IVideoDriver;
} // namespace zov::video

namespace zov::scene
{
class IMeshCache;

class CSceneManager : public ISceneManager
{
public:
	// A null mesh cache means the manager makes its own.
	CSceneManager(video::IVideoDriver* driver, io::IFileSystem* fileSystem,
	              gui::ICursorControl* cursorControl, IMeshCache* cache,
	              gui::IGUIEnvironment* guiEnvironment);
	~CSceneManager() override = default;

	bool postEventFromUser(const SEvent& event) override;
};
} // namespace zov::scene
