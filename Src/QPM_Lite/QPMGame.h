#pragma once
// One promoted game: what the configuration says, what its pack holds, its
// demo files and its state (pack available, up to date, resources loaded).
#include "QPM_Lite/QPMConfig.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QPMTexture;

namespace zov::video
{
class IVideoDriver;
}

class QPMGame
{
public:
	enum DemoState
	{
		DemoUnknown = 0,
		DemoPresent = 1,
		DemoMissing = 2,
		DemoFetching = 3
	};

	QPMGame();
	~QPMGame();
	QPMGame(const QPMGame&) = delete;
	QPMGame& operator=(const QPMGame&) = delete;

	// Takes the configuration's values; the random priorities go.
	void SetConfig(const QPMGameConfig& config);
	const QPMGameConfig& Config() const { return m_config; }
	const std::string& Code() const { return m_config.code; }

	// The priority at the index while the pack is available, else 0.
	int GetPriority(int index) const;
	bool hasDemo() const;
	bool hasDemoAndFiles() const { return hasDemo() && m_demoState == DemoPresent; }
	// The splash picture as a texture, made on first use.
	QPMTexture& GetSplash(zov::video::IVideoDriver* driver);
	// The splash texture once painted, else null.
	const QPMTexture* SplashTexture() const { return m_splashTexture.get(); }
	// The screenshot from the pack (all three slots show the same picture).
	void LoadScreenshots(std::vector<uint8_t> screenshot);
	void ReleaseScreenshots();
	bool ScreenshotsLoaded() const { return m_screenshotsLoaded; }

	bool m_packAvailable = false;
	bool m_packUpToDate = false;
	bool m_newPrice = false;
	bool m_new = false;
	bool m_resourcesLoaded = false;
	int m_packIndex = -1; // entry of the bundle's pack index, -1 for a pack file of its own
	int m_demoState = DemoUnknown;

	// From the pack: encoded images (PNG or JPEG) and UTF-8 texts.
	std::vector<uint8_t> m_splash, m_icon, m_screenshot;
	std::wstring m_name, m_secondText, m_description;
	// From the demo files.
	std::vector<uint8_t> m_demoIcon;
	std::wstring m_demoTitle, m_demoDescription;

private:
	QPMGameConfig m_config;
	std::unique_ptr<QPMTexture> m_splashTexture;
	bool m_screenshotsLoaded = false;
};
