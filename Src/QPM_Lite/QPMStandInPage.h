#pragma once
// The catalog's one page until its real screens arrive: it stands for the BS
// cover screen, so the controller paints the background and the covers under
// it, and draws a banner, the names of the catalog list and a back button
// that closes the catalog with the engine's built-in font in the upright
// 320 x 480 space.
#include "QPM_Lite/QPMScreens.h"

#include <string>
#include <vector>

namespace zov::gui
{
class IGUIFont;
}

class QPMStandInPage : public QPMScreens
{
public:
	static constexpr int kBackX = 8, kBackY = 8, kBackWidth = 72, kBackHeight = 32;

	explicit QPMStandInPage(zov::gui::IGUIFont* font) : m_font(font) {}

	void InitTabs() override { m_built = true; }
	void EnableTabs() override { m_enabled = true; }
	void Show() override {}
	void SetGameLists(const std::vector<QPMGame*>& catalog,
	                  const std::vector<QPMGame*>& alphabetical) override;
	void SetBadge(int count) override { m_badge = count; }
	void SetActivityIndicator(bool visible) override { m_busy = visible; }
	void SetUserInteraction(bool enabled) override { m_interactive = enabled; }
	void ShowAlert(const std::wstring& title, const std::wstring& message,
	               const std::wstring& button) override;
	void StopLoadingAnimation() override {}
	void Close() override { m_enabled = false; }
	int CurrentViewId() const override { return 0; }
	bool ShouldRender() const override { return true; }
	void GrayScreen() override {}
	void SetGame(QPMGame*) override {}
	void OpenGameInformation() override {}
	void UnhighlightIcons() override {}
	bool HandleTouch(const QPMTouch& touch) override;
	void Draw(zov::video::IVideoDriver* driver) override;

	const std::vector<std::wstring>& Names() const { return m_names; }
	const std::wstring& Alert() const { return m_alert; }

private:
	void DrawPage(zov::video::IVideoDriver* driver);

	zov::gui::IGUIFont* m_font;
	bool m_built = false, m_enabled = false, m_busy = false, m_interactive = false;
	int m_badge = 0;
	std::vector<std::wstring> m_names;
	std::wstring m_alert;
};
