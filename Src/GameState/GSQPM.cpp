/*
 * Runs the catalog as a game state through two flags kept in the application. Update opens the
 * catalog, Draw paints it and stores whether it has closed, and a later Update clears both flags
 * and counts a short pause before the main menu. Enter saves the driver's two orientations and
 * sets its own; Exit puts the saved ones back and releases the catalog.
 */
#include "GameState/GSQPM.h"

#include "Common/Input/Mouse.h"
#include "Common/LangMgr.h"
#include "Game/Application.h"
#include "Game/Root.h"
#include "GameState/GSManager.h"
#include "GameState/Menu/MSMainMenu.h"
#include "QPM_Lite/QPMDevice.h"
#include "QPM_Lite/QPMEntry.h"
#include "QPM_Lite/QPMHttpTransfer.h"
#include "QPM_Lite/QPMSendInfo.h"
#include "Sound/CSoundManager.h"

#include "video/IVideoDriver.h"

GSQPM::GSQPM() : GameState(GS_QPM)
{
	// Enter reads both values again before it changes them; the header's defaults remain only if
	// no driver was there either time.
	if (zov::video::IVideoDriver* driver = Root::GetSingletonPtr()->GetVideoDriver())
	{
		m_ortho = driver->getOrthoOrientation();
		m_orientation3D = driver->getOrientation3D();
	}
}

void GSQPM::Enter()
{
	CApplication* app = Root::GetSingletonPtr()->GetApplication();
	if (app && !app->m_pQPMSendInfo)
	{
		// Once a run: it also writes the install date the catalog needs to open.
		// Deleted with the application, after which no transfer of the catalog may run on.
		app->m_pQPMSendInfo =
		    CApplication::CatalogTracker(new QPMSendInfo(QPMServers::FromConfig(), QPMDevice::FromMachine()),
		                                 [](QPMSendInfo* tracker)
		                                 {
			                                 delete tracker;
			                                 QPMHttpTransfer::JoinAll();
		                                 });
		app->m_pQPMSendInfo->QPMSendGameInfo(int(LangMgr::GetLangId()), kGameVersion);
	}
	if (zov::video::IVideoDriver* driver = Root::GetSingletonPtr()->GetVideoDriver())
	{
		m_ortho = driver->getOrthoOrientation();
		m_orientation3D = driver->getOrientation3D();
		driver->setOrthoOrientation(zov::video::EOO_0);
		driver->setOrientation3D(zov::video::EOO_0);
	}
}

void GSQPM::Exit()
{
	if (zov::video::IVideoDriver* driver = Root::GetSingletonPtr()->GetVideoDriver())
	{
		driver->setOrientation3D(m_orientation3D);
		driver->setOrthoOrientation(m_ortho);
	}
	ReleaseQPM();
	g_justQuitFromQPM = true;
}

void GSQPM::ReleaseResForQPM()
{
	if (CSoundManager::msSingleton)
		CSoundManager::msSingleton->StopSound(0, -1);
}

void GSQPM::Update()
{
	CApplication* app = Root::GetSingletonPtr()->GetApplication();
	if (!app)
		return;
	// References, so the writes below reach the application, where Draw reads the same flags.
	bool& open = app->m_qpmOpen;
	bool& closed = app->m_qpmClosed;
	// m_done keeps the catalog from opening a second time once both flags are cleared during the
	// closing pause.
	if (!open && !m_done)
	{
		if (auto* mouse = dynamic_cast<Mouse*>(Root::GetSingletonPtr()->GetMouse()))
			mouse->ClearAllButtons();
		open = true;
		closed = false;
		ReleaseResForQPM();
		LoadQPM(int(LangMgr::GetLangId()));
	}
	else if (closed)
	{
		closed = open = false;
		m_done = true;
		// Counting starts at 1, so 11 more updates reach kCloseFrames (12) and the last of them
		// changes the state.
		m_closeFrames = 1; // this update is the pause's first frame
	}
	else if (m_done && ++m_closeFrames >= kCloseFrames)
		GSManager::GetSingletonPtr()->ChangeGameState(GS_MAIN_MENU, nullptr, true);
}

void GSQPM::Draw() const
{
	CApplication* app = Root::GetSingletonPtr()->GetApplication();
	// Once DrawQPM returns true this test fails and painting stops, even before Update has handled
	// the close.
	if (app && app->m_qpmOpen && !app->m_qpmClosed)
		app->m_qpmClosed = DrawQPM();
}
