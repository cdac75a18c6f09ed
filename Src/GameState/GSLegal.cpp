/*
 * Shows one picture for a fixed time, fades out and moves on. Enter loads the picture; Update
 * counts m_remaining down by the timer's interval, starts the fade when it runs out and changes
 * state when the fade is ready. Without a picture Draw shows nothing, but the count and the change
 * of state still go on.
 */
#include "GameState/GSLegal.h"

#include "Common/ByLanguage.h"
#include "Common/FadeInOut.h"
#include "Common/LangMgr.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/Root.h"
#include "GameState/GSManager.h"
#include "video/IVideoDriver.h"

namespace
{
CApplication* application()
{
	return Root::GetSingletonPtr()->GetApplication();
}
} // namespace

const char* GSLegal::GetPictureFile(int langId)
{
	return ByLanguage(langId, {"data/legal_en.png", "data/legal_fr.png", "data/legal_it.png",
	                           "data/legal_de.png", "data/legal_es.png", "data/legal_jp.png"});
}

void GSLegal::Enter()
{
	if (!m_pPicture)
	{
		zov::video::IVideoDriver* driver = Root::GetSingletonPtr()->GetVideoDriver();
		m_pPicture = driver ? driver->getTexture(GetPictureFile(LangMgr::GetLangId())) : nullptr;
		if (!m_pPicture)
			return;
	}
	if (CApplication* app = application())
		app->GetFade()->reset();
}

void GSLegal::Exit()
{
	if (m_pPicture)
		if (zov::video::IVideoDriver* driver = Root::GetSingletonPtr()->GetVideoDriver())
			driver->removeTexture(m_pPicture);
	// Null makes a later Enter load the picture again.
	m_pPicture = nullptr;
}

void GSLegal::Update()
{
	if (IsResourceError())
		return;
	CApplication* app = application();
	if (!app)
		return;
	FadeInOut* fade = app->GetFade();
	if (m_remaining < 1)
	{
		// Deletes this state: nothing may touch members afterwards.
		if (fade->isReady())
			GSManager::GetSingletonPtr()->ChangeGameState(GS_SPLASH, nullptr, true);
		return;
	}
	// With frames of 16 ms the 188th update takes 8 down to -8 and starts the fade. The next
	// update enters the branch above, so the fade is started once.
	m_remaining -= static_cast<int>(app->GetTimer()->GetIntervalTime());
	if (m_remaining <= 0)
	{
		fade->setColor(0x00000000, 0xFF000000);
		fade->fadeOut(kFadeOutMs);
	}
}

void GSLegal::Draw() const
{
	if (IsResourceError() || !m_pPicture)
		return;
	zov::video::IVideoDriver* driver = Root::GetSingletonPtr()->GetVideoDriver();
	if (!driver)
		return;
	driver->beginScene2D();
	driver->draw2DImage(m_pPicture, zov::core::position2d<zov::s32>(0, 0));
	driver->endScene2D();
}
