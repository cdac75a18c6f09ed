/*
 * Creates the engine's main parts behind one replaceable access point, so callers such as the
 * device stub need not name the concrete classes. Each create method returns a new object whose
 * reference belongs to the caller, who must drop it.
 */
#include "CZovFactory.h"

#include "gui/CGUIEnvironment.h"
#include "io/CFileSystem.h"
#include "scene/CSceneManager.h"
#include "video/CTextureManager.h"

namespace zov
{
CZovFactory* CZovFactory::s_instance = nullptr;

io::IFileSystem* CZovFactory::createFileSystem()
{
	return new io::CFileSystem();
}

scene::ISceneManager* CZovFactory::createSceneManager(video::IVideoDriver* driver,
                                                      io::IFileSystem* fileSystem,
                                                      gui::ICursorControl* cursorControl,
                                                      gui::IGUIEnvironment* guiEnvironment)
{
	// The fourth constructor argument is always null here, so guiEnvironment is passed fifth.
	return new scene::CSceneManager(driver, fileSystem, cursorControl, nullptr, guiEnvironment);
}

gui::IGUIEnvironment* CZovFactory::createGUIEnvironment(io::IFileSystem* fileSystem,
                                                        video::IVideoDriver* driver, IOSOperator* op)
{
	return new gui::CGUIEnvironment(fileSystem, driver, op);
}

video::CTextureManager* CZovFactory::createTextureManager(video::CNullDriver* driver)
{
	return new video::CTextureManager(driver);
}

CZovFactory* CZovFactory::getInstance()
{
	// A factory already stored in s_instance wins; the default one is built only when the pointer
	// is still null.
	if (s_instance)
		return s_instance;
	// Built once (thread-safe static initialisation), destroyed at exit.
	static CZovFactory defaultFactory;
	s_instance = &defaultFactory;
	return s_instance;
}
} // namespace zov
