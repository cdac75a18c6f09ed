#pragma once

// Makes the device's big collaborators (file system, GUI, scene manager,
// texture manager), so an application can put in its own by setting
// s_instance before the first device is created.
namespace zov
{
class IOSOperator;

namespace gui
{
class ICursorControl;
class IGUIEnvironment;
} // namespace gui

namespace io
{
class IFileSystem;
} // namespace io

namespace scene
{
class ISceneManager;
} // namespace scene

namespace video
{
class CNullDriver;
class CTextureManager;
class IVideoDriver;
} // namespace video

class CZovFactory
{
public:
	virtual ~CZovFactory() = default;

	// Each answers a new object holding one reference for the caller.
	virtual io::IFileSystem* createFileSystem();
	virtual scene::ISceneManager* createSceneManager(video::IVideoDriver* driver, io::IFileSystem* fileSystem,
	                                                 gui::ICursorControl* cursorControl,
	                                                 gui::IGUIEnvironment* guiEnvironment);
	virtual gui::IGUIEnvironment* createGUIEnvironment(io::IFileSystem* fileSystem,
	                                                   video::IVideoDriver* driver, IOSOperator* op);
	// The texture manager belongs to the driver, which deletes it.
	virtual video::CTextureManager* createTextureManager(video::CNullDriver* driver);

	// s_instance, or the default factory when none was set.
	static CZovFactory* getInstance();

	static CZovFactory* s_instance;
};
} // namespace zov
