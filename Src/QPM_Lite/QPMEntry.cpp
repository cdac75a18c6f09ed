#include "QPM_Lite/QPMEntry.h"

#include "Game/Application.h"
#include "Game/Root.h"
#include "Online/LinkRequest.h"
#include "QPM_Lite/QPM.h"
#include "QPM_Lite/QPMStandInPage.h"

#include "Common/UniqueTimer.h"
#include "ZovDevice.h"
#include "gui/IGUIEnvironment.h"

namespace
{
QPM* qpm = nullptr;
}

void LoadQPM(int languageIndex)
{
	ReleaseQPM();
	QPM::Environment env;
	env.now = []
	{
		CApplication* app = Root::GetSingletonPtr()->GetApplication();
		return app && app->GetTimer() ? app->GetTimer()->GetCurrentTime() / 1000.0 : 0.0;
	};
	env.servers = QPMServers::FromConfig();
	env.device = QPMDevice::FromMachine();
	env.openLink = CLinkRequest::OpenWithDesktop;
	env.makeScreens = []
	{
		zov::ZovDevice* device = Root::GetSingletonPtr()->GetDevice();
		zov::gui::IGUIFont* font =
		    device && device->getGUIEnvironment() ? device->getGUIEnvironment()->getBuiltInFont() : nullptr;
		return std::make_unique<QPMStandInPage>(font);
	};
	qpm = new QPM(languageIndex, std::move(env));
}

bool DrawQPM()
{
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
