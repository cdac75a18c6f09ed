/*
 * Keeps at most one catalog controller in a file-level pointer and forwards the shell's calls to
 * it. LoadQPM creates it with its clock, servers, device and screen factory, and DrawQPM deletes
 * it once painting reports that it is done. The other calls accept that none is open.
 */
#include "QPM_Lite/QPMEntry.h"

#include "Game/Application.h"
#include "Game/Root.h"
#include "Game/rqDialogBox.h"
#include "Online/LinkRequest.h"
#include "QPM_Lite/QPM.h"
#include "QPM_Lite/QPMPages.h"

#include "Common/ShellGlobals.h"
#include "Common/UniqueTimer.h"
#include "ZovDevice.h"

namespace
{
QPM* qpm = nullptr;
}

void LoadQPM(int languageIndex)
{
	// An open controller goes first, or its pointer would be lost below.
	ReleaseQPM();
	QPM::Environment env;
	env.now = []
	{
		// The timer's count is divided by 1000, so 2500 becomes 2.5; without an application or
		// timer the clock stands at 0.
		CApplication* app = Root::GetSingletonPtr()->GetApplication();
		return app && app->GetTimer() ? app->GetTimer()->GetCurrentTime() / 1000.0 : 0.0;
	};
	env.servers = QPMServers::FromConfig();
	env.device = QPMDevice::FromMachine();
	env.openLink = CLinkRequest::OpenWithDesktop;
	env.makeScreens = []
	{
		zov::ZovDevice* device = Root::GetSingletonPtr()->GetDevice();
		return std::make_unique<QPMPages>(
		    device ? device->getVideoDriver() : nullptr, device ? device->getFileSystem() : nullptr,
		    std::string(appPath) + "data/gui", "data/2d/qpm_spinner.celpack", rqDialogBox::PICTURE_BANK);
	};
	qpm = new QPM(languageIndex, std::move(env));
}

bool DrawQPM()
{
	// Nothing open counts as closed.
	if (!qpm)
		return true;
	if (!qpm->PaintQPM(Root::GetSingletonPtr()->GetVideoDriver()))
		return false;
	ReleaseQPM();
	return true;
}

bool isInQPM()
{
	return qpm != nullptr;
}

void handleTouchInQPM2(const QPMTouch& touch)
{
	if (qpm)
		qpm->handleTouch(touch);
}

bool handleEventInQPM(const zov::SEvent& event)
{
	return qpm && qpm->Screens() && qpm->Screens()->HandleEvent(event);
}

bool MustRenderQPM()
{
	return !qpm || qpm->MustRender();
}

QPM* GetQPM()
{
	return qpm;
}

void ReleaseQPM()
{
	delete qpm;
	qpm = nullptr;
}
