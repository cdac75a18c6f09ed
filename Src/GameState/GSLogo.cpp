/*
 * Shows a full-screen picture with a one-shot animation over it, counts a timer down by the frame
 * interval, then fades out and changes to the legal state. Enter loads both resources and Exit
 * gives them back. A missing picture sets the resource error, after which Update and Draw return
 * at once, while a missing animation is left out and the state runs on.
 */
#include "GameState/GSLogo.h"

#include "Common/FadeInOut.h"
#include "Common/Input/MenuInput.h"
#include "Game/Application.h"
#include "Game/Root.h"
#include "GameState/GSManager.h"
#include "Utility/AnimObject2D.h"
#include "generated/BaxLogoIphoneAnim.h"
#include "video/IVideoDriver.h"

namespace
{
zov::video::IVideoDriver* Driver()
{
	return Root::msSingleton ? Root::msSingleton->GetVideoDriver() : nullptr;
}
} // namespace

GSLogo::GSLogo() : GameState(GS_LOGO) {}

GSLogo::~GSLogo() = default;

void GSLogo::Enter()
{
	if (!m_pMakerLogo)
	{
		zov::video::IVideoDriver* driver = Driver();
		m_pMakerLogo = driver ? driver->getTexture(kMakerLogoFile) : nullptr;
		if (!m_pMakerLogo)
		{
			// Without its logo the game closes cleanly at the next frame.
			SetResourceError(kMakerLogoFile, "the picture cannot be loaded");
			return;
		}
	}
	if (!m_pTitleLogo)
	{
		auto logo = std::make_unique<AnimObject2D>();
		if (logo->Load(kTitleLogoFile))
		{
			logo->SetAnimation(BaxLogoIphoneAnim::title, 1, true);
			logo->m_fPosX = 1280 / 2;
			logo->m_fPosY = 720 - 100;
			logo->m_fPosZ = 0;
			logo->m_bVisible = true;
			logo->m_bAnimating = true;
			m_pTitleLogo = std::move(logo);
		}
	}
	if (FadeInOut* fade = menuinput::Fade())
		fade->reset();
}

void GSLogo::Exit()
{
	if (m_pMakerLogo)
		if (zov::video::IVideoDriver* driver = Driver())
			driver->removeTexture(m_pMakerLogo);
	// Cleared even without a driver, since Enter loads the picture only when this pointer is null.
	m_pMakerLogo = nullptr;
	if (m_pTitleLogo)
		m_pTitleLogo->Unload();
	m_pTitleLogo.reset();
}

void GSLogo::Update()
{
	if (IsResourceError())
		return;
	const int interval = menuinput::FrameInterval();
	if (m_pTitleLogo && !m_pTitleLogo->HasEnded())
		m_pTitleLogo->Update(static_cast<float>(interval));
	FadeInOut* fade = menuinput::Fade();
	// The fade starts once, in the update that takes the timer to zero or below. At 16 ms a frame
	// the 313th update brings 5000 to -8; later updates skip this block and wait for the fade.
	if (m_remaining > 0)
	{
		m_remaining -= interval;
		if (m_remaining <= 0 && fade)
		{
			fade->setColor(0x00000000, 0xFF000000);
			fade->fadeOut(kFadeOutMs);
		}
		return;
	}
	if (!fade || fade->isReady())
		GSManager::GetSingletonPtr()->ChangeGameState(GS_LEGAL, nullptr, true); // deletes this state
}

void GSLogo::Draw() const
{
	if (IsResourceError())
		return;
	zov::video::IVideoDriver* driver = Driver();
	if (driver && m_pMakerLogo)
	{
		driver->beginScene2D();
		driver->draw2DImage(m_pMakerLogo, zov::core::position2d<zov::s32>(0, 0));
		driver->endScene2D();
	}
	if (m_pTitleLogo)
	{
		GFX_StartUIRender();
		m_pTitleLogo->Draw();
		GFX_EndUIRender();
	}
}
