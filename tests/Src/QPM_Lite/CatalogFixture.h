#pragma once
// A catalog on disk for the controller tests: a bundle folder (identity,
// texts, screen images, packs, configuration, demo data) and an empty cache
// folder, with a server tree to serve, and screens that record what the
// controller asked of them.
#include "QPM_Lite/QPM.h"
#include "QPM_Lite/QPMScreens.h"

#include "QpmWriter.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

class RecordingScreens : public QPMScreens
{
public:
	struct Log
	{
		std::vector<std::string> calls;
		std::vector<std::wstring> alerts;
		std::vector<std::wstring> names;
		std::vector<QPMGame*> shown;
		int badge = -1;
		int viewId = 2;
		bool interactive = false;
		bool shouldRender = true;
	};
	explicit RecordingScreens(Log& log) : m_log(log) {}
	void InitTabs() override { m_log.calls.push_back("InitTabs"); }
	void EnableTabs() override { m_log.calls.push_back("EnableTabs"); }
	void Show() override { m_log.calls.push_back("Show"); }
	void SetGameLists(const std::vector<QPMGame*>& catalog, const std::vector<QPMGame*>&) override;
	void SetBadge(int count) override { m_log.badge = count; }
	void SetActivityIndicator(bool) override {}
	void SetUserInteraction(bool enabled) override { m_log.interactive = enabled; }
	void ShowAlert(const std::wstring&, const std::wstring& message, const std::wstring&) override
	{
		m_log.alerts.push_back(message);
	}
	void StopLoadingAnimation() override {}
	void Close() override { m_log.calls.push_back("Close"); }
	int CurrentViewId() const override { return m_log.viewId; }
	bool ShouldRender() const override { return m_log.shouldRender; }
	void GrayScreen() override { m_log.calls.push_back("GrayScreen"); }
	void SetGame(QPMGame* game) override { m_log.shown.push_back(game); }
	void OpenGameInformation() override { m_log.calls.push_back("OpenGameInformation"); }
	void UnhighlightIcons() override { m_log.calls.push_back("UnhighlightIcons"); }
	bool HandleTouch(const QPMTouch&) override { return false; }
	void Draw(zov::video::IVideoDriver*) override {}

private:
	Log& m_log;
};

class CatalogFixture
{
public:
	CatalogFixture();
	~CatalogFixture();

	std::string Cache() const { return m_root + "/cache/catalog"; }
	std::string Bundle() const { return m_root + "/bundle"; }
	std::string Tree() const { return m_root + "/tree"; }
	std::string Root() const { return m_root; }

	// The configuration the server hands out: one more game than the bundle's.
	std::vector<qpmpack::ConfigGame> ServerGames() const;
	std::vector<qpmpack::ConfigGame> BundleGames() const;
	static qpmpack::PackContent PackOf(const std::string& name);
	// An opaque PNG of w x h pixels of one colour (0xRRGGBB).
	static qpmpack::Bytes Png(int w, int h, uint32_t rgb = 0xFFFFFF);
	void WriteDateI() const;
	void Write(const std::string& path, const qpmpack::Bytes& bytes) const;

	// An environment on the injected clock with the recording screens.
	QPM::Environment Environment(const std::string& server, const std::string& redirect = {});
	// Runs frames (16 ms each) until the predicate holds or the real-time
	// bound passes; true when it held. With settle, each frame first lets
	// running transfers end (as a fast network would).
	bool RunUntil(QPM& qpm, const std::function<bool()>& done, bool settle = true, double seconds = 10);

	double now = 0;
	RecordingScreens::Log screens;
	std::vector<std::string> opened;
	// Applied to every transfer of the controller.
	long totalTimeoutMs = 3000;

private:
	zov::test::ScopedTempDir m_tmp;
	std::string m_root;
};

// Tests of what the screens show: the fixture bundle's texts are loaded.
class CatalogTextsTest : public testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;
	CatalogFixture m_files;
};
