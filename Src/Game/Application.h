#pragma once
// The game's application object: the GL view creates one, runs StartUp once,
// Update and Render every frame and ShutDown when it goes away. It owns the
// frame clock and the screen fade every game state uses. The game above the
// services (states, editor, catalog) runs through the stage the top installs.
#include <memory>

class IGameStage;
class UniqueTimer;
class FadeInOut;
class VKTextSceneNode;
class ExampleEventReceiver;
class QPMSendInfo;

class CApplication
{
public:
	CApplication();
	virtual ~CApplication();
	CApplication(const CApplication&) = delete;
	CApplication& operator=(const CApplication&) = delete;

	// One frame of logic; ms is the real time since the previous frame.
	virtual void Update(int ms);
	// One frame of drawing, inside the driver's begin and end of scene.
	virtual void Render();
	// Starts the game's services in order; false when a step that must
	// succeed failed (start-up stops there; ResourceFailure holds why).
	virtual bool StartUp();
	// Releases the game's services.
	virtual void ShutDown();
	// Mounts every zip archive of "data/update"; false without that folder.
	virtual bool DetectUpdate();

	UniqueTimer* GetTimer() const { return m_pTimer; }
	FadeInOut* GetFade() const { return m_pFade; }
	// The first text and quad layer ("TEXT_NODE_LAYER_00").
	VKTextSceneNode* GetTextLayer() const { return m_pTextLayer; }
	ExampleEventReceiver* GetEventReceiver() const { return m_pEventReceiver; }
	// Not owned; set before StartUp. Null runs the services only.
	void SetStage(IGameStage* stage) { m_pStage = stage; }
	IGameStage* GetStage() const { return m_pStage; }

	// The language id of a device language code; sets unsupported for codes
	// other than the six the game has tables for (English is used then).
	static int LangIdFromDeviceCode(const char* code, bool& unsupported);

	// The catalog's status, read and written by its game state: open (the
	// controller exists), closed this frame, and the launch tracker made on
	// the first entry and kept for the run. The state that makes the tracker
	// gives its deleter, which also joins the catalog's transfer threads.
	using CatalogTracker = std::unique_ptr<QPMSendInfo, void (*)(QPMSendInfo*)>;
	bool m_qpmOpen = false;
	bool m_qpmClosed = false;
	CatalogTracker m_pQPMSendInfo{nullptr, nullptr};

private:
	// The two batched text and quad layers, made through the game's node factory.
	void CreateTextLayers();

	UniqueTimer* m_pTimer = nullptr;
	FadeInOut* m_pFade = nullptr;
	VKTextSceneNode* m_pTextLayer = nullptr;
	ExampleEventReceiver* m_pEventReceiver = nullptr;
	IGameStage* m_pStage = nullptr;
};

// A resource failed to load: from the next frame the device closes and nothing
// draws, and the shell ends the run with the error's message.
bool IsResourceError();
// The message is the last failure noted (ResourceFailure); the first error's message stays.
void SetResourceError();
void SetResourceError(const char* file, const char* reason);
// "file: reason" of the first resource error; empty while there is none.
const char* ResourceErrorMessage();
// No resource error and no failure noted, as at start-up (tests that run
// many games in one process).
void ClearResourceError();

// Deletes the process-wide singletons in their teardown order.
void ReleaseAllSingleton();

extern bool gSingleStepEnabled;
extern bool gStepForward;
extern bool g_bShowFPS;
extern float gFps;
// The device's language has no table; the game runs in English.
extern bool gSysLangNotSupport;
