/*
 * Holds one game's configuration and pack data, and builds its splash texture when it is first
 * asked for.
 */
#include "QPM_Lite/QPMGame.h"

#include "QPM_Lite/QPMTexture.h"
#include "QPM_Lite/QPMTrace.h"

#include <cstdlib>

QPMGame::QPMGame()
{
	// Until the configuration sets them, a record sorts somewhere at random.
	for (int& p : m_config.priority)
		p = std::rand() % 10;
}

void QPMGame::SetConfig(const QPMGameConfig& config)
{
	m_config = config;
	m_newPrice = false;
}

int QPMGame::GetPriority(int index) const
{
	// Only indexes 0 to 3 exist. The 0 returned otherwise also keeps the game out of
	// QPMGameLists::ByPriority, which takes priorities from 1 up.
	if (!m_packAvailable || index < 0 || index > 3)
		return 0;
	return m_config.priority[size_t(index)];
}

bool QPMGame::hasDemo() const
{
	return m_config.demoCode != "XXXX";
}

// Defined here because the unique_ptr needs the complete QPMTexture to delete it.
QPMGame::~QPMGame() = default;

QPMTexture& QPMGame::GetSplash(zov::video::IVideoDriver* driver)
{
	if (!m_splashTexture)
		m_splashTexture = std::make_unique<QPMTexture>(m_splash, driver);
	return *m_splashTexture;
}

void QPMGame::LoadScreenshots(std::vector<uint8_t> screenshot)
{
	m_screenshot = std::move(screenshot);
	m_screenshotsLoaded = true;
	trace(16, "Screenshots for game %s were succesfully loaded!\n", Code().c_str());
}

void QPMGame::ReleaseScreenshots()
{
	// Only the message depends on a picture being held; the loaded flag is cleared either way.
	if (!m_screenshot.empty())
		trace(16, "Releasing screenshots for %s\n", Code().c_str());
	m_screenshot.clear();
	m_screenshotsLoaded = false;
}
