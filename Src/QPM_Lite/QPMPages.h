#pragma once
// The catalog's pages in the engine GUI, in their own 320 x 480 GUI root over
// the cover strip: the tab bar, the three cover screens, the catalog table
// with the information page pushed over it, the review form with its
// all-games page, modal alerts in the game's dialog look and the activity
// spinner. Touches become GUI mouse events; a press the pages take never
// reaches the cover strip.
#include "QPM_Lite/QPMScreens.h"

#include "IEventReceiver.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zov
{
namespace gui
{
class IGUIElement;
class IGUIEnvironment;
} // namespace gui
namespace io
{
class IFileSystem;
}
} // namespace zov

class QPMAlert;
class QPMCoverPage;
class QPMFonts;
class QPMInfoPage;
class QPMPictures;
class QPMReviewPage;
class QPMScrollList;
class QPMSpinner;
class QPMTabBar;
class QPMTablePage;
class QPMWidgets;

class QPMPages : public QPMScreens, public zov::IEventReceiver
{
public:
	// Fonts are read from fontFolder; the spinner's bank is spinnerBank; alerts
	// are drawn with the dialog pictures of dialogBank (flat boxes without one).
	QPMPages(zov::video::IVideoDriver* driver, zov::io::IFileSystem* files, std::string fontFolder,
	         std::string spinnerBank, std::string dialogBank = "");
	~QPMPages() override;

	void InitTabs() override;
	void EnableTabs() override;
	void Show() override;
	void SetGameLists(const std::vector<QPMGame*>& catalog,
	                  const std::vector<QPMGame*>& alphabetical) override;
	void SetBadge(int count) override;
	void SetActivityIndicator(bool visible) override;
	void SetUserInteraction(bool enabled) override { m_interactive = enabled; }
	void ShowAlert(const std::wstring& title, const std::wstring& message,
	               const std::wstring& button) override;
	void StopLoadingAnimation() override { m_linkSpinner = false; }
	void Close() override;
	int CurrentViewId() const override;
	bool ShouldRender() const override;
	void GrayScreen() override;
	void SetGame(QPMGame* game) override;
	void OpenGameInformation() override;
	void UnhighlightIcons() override {}
	bool HandleTouch(const QPMTouch& touch) override;
	bool HandleEvent(const zov::SEvent& event) override;
	void Draw(zov::video::IVideoDriver* driver) override;

	// The pages' GUI events.
	bool OnEvent(const zov::SEvent& event) override;

	void SelectTab(int tab);
	// The page in front and how many pages the tab has stacked.
	zov::gui::IGUIElement* Front() const { return m_stack.empty() ? nullptr : m_stack.back(); }
	size_t Depth() const { return m_stack.size(); }
	zov::gui::IGUIEnvironment* Gui() const { return m_gui; }
	QPMTabBar* Tabs() const { return m_tabs.get(); }
	QPMCoverPage* Cover(int coverIndex) const { return m_covers[size_t(coverIndex)].get(); }
	QPMTablePage* Table() const { return m_table.get(); }
	QPMInfoPage* Info() const { return m_info.get(); }
	QPMReviewPage* Review() const { return m_review.get(); }
	// The open alert's message; empty when none is open.
	std::wstring AlertMessage() const;
	// The open alert, or null.
	const QPMAlert* Alert() const { return m_alert; }
	bool SpinnerShown() const { return m_busy || m_linkSpinner || m_reviewPosting; }
	// In link-check mode a link button held this long before its release opens
	// the link; a shorter press shows it.
	static constexpr double kLinkHoldSeconds = 3.0;

private:
	void Push(zov::gui::IGUIElement* page);
	void Pop();
	void OpenInfo(QPMGame* game, bool paid, const std::string& from);
	void Pressed(int id);
	void Tapped(QPMScrollList* list, int row);
	QPMCoverPage* FrontCover() const;
	QPMScrollList* FrontList() const;
	bool Post(int mouseEvent, float x, float y);
	void AlertClosed();
	void DropAlert();
	// While the review posts, the tabs are disabled and the pages take no touches.
	void SyncPosting();
	double Now() const;

	zov::video::IVideoDriver* m_driver;
	zov::io::IFileSystem* m_files;
	std::string m_fontFolder, m_spinnerBank, m_dialogBank;
	zov::gui::IGUIEnvironment* m_gui = nullptr;
	std::unique_ptr<QPMFonts> m_fonts;
	std::unique_ptr<QPMPictures> m_pictures;
	std::unique_ptr<QPMWidgets> m_widgets;
	std::unique_ptr<QPMTabBar> m_tabs;
	std::array<std::unique_ptr<QPMCoverPage>, 3> m_covers;
	std::unique_ptr<QPMTablePage> m_table;
	std::unique_ptr<QPMInfoPage> m_info;
	std::unique_ptr<QPMReviewPage> m_review;
	std::unique_ptr<QPMSpinner> m_spinner;
	zov::gui::IGUIElement* m_root = nullptr;
	std::vector<zov::gui::IGUIElement*> m_stack;
	QPMAlert* m_alert = nullptr;
	int m_alertTag = 0;
	bool m_closed = false, m_interactive = false, m_busy = false, m_linkSpinner = false;
	bool m_touchTaken = false;
	bool m_tabsEnabled = false, m_reviewPosting = false, m_touchIgnored = false;
	double m_pressedAt = 0; // when the last touch began, on the catalog's clock
	QPMScrollList* m_dragList = nullptr;
};
