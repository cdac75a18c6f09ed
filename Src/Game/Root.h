#pragma once
// The process-wide service root: the engine device, its video driver and
// scene manager, the 2D drawing service, the application object and the
// cached input devices. Root owns none of them.
#include "Common/Singleton.h"

namespace zov
{
class ZovDevice;
namespace video
{
class IVideoDriver;
} // namespace video
namespace scene
{
class ISceneManager;
class ICameraSceneNode;
} // namespace scene
} // namespace zov

class Graphics;
class CApplication;
class InputDevice;
class Keyboard;

class Root : public Singleton<Root>
{
public:
	zov::ZovDevice* GetDevice() const { return m_pDevice; }
	void SetDevice(zov::ZovDevice* device) { m_pDevice = device; }
	zov::video::IVideoDriver* GetVideoDriver() const { return m_pVideoDriver; }
	void SetVideoDriver(zov::video::IVideoDriver* driver) { m_pVideoDriver = driver; }
	Graphics* GetGraphics() const { return m_pGraphics; }
	void SetGraphics(Graphics* graphics) { m_pGraphics = graphics; }
	CApplication* GetApplication() const { return m_pApplication; }
	void SetApplication(CApplication* application) { m_pApplication = application; }
	zov::scene::ISceneManager* GetSceneManager() const { return m_pSceneManager; }
	// The scene manager's active camera when it was registered.
	zov::scene::ICameraSceneNode* GetCamera() const { return m_pCamera; }

	// Stores the manager, registers the game's node and animator factories and
	// keeps the manager's active camera.
	void RegisterSceneManager(zov::scene::ISceneManager* sceneManager);

	// "KEYBOARD_0", "MOUSE_0" and "TOUCHPAD_0", looked up once and then cached.
	// The game's one way to its keyboard: null until a keyboard of that name exists.
	Keyboard* GetKeyBoard();
	InputDevice* GetMouse();
	InputDevice* GetTouchPad();

private:
	zov::ZovDevice* m_pDevice = nullptr;
	zov::video::IVideoDriver* m_pVideoDriver = nullptr;
	Graphics* m_pGraphics = nullptr;
	CApplication* m_pApplication = nullptr;
	zov::scene::ISceneManager* m_pSceneManager = nullptr;
	zov::scene::ICameraSceneNode* m_pCamera = nullptr;
	Keyboard* m_pKeyBoard = nullptr;
	InputDevice* m_pMouse = nullptr;
	InputDevice* m_pTouchPad = nullptr;
};

// Drawing wrappers: forward to Root's Graphics and do nothing without one.
void GFX_Start2DRender(float x, float y);
void GFX_End2DRender();
void GFX_StartUIRender();
void GFX_EndUIRender();
