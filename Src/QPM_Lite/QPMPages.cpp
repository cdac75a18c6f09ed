/*
 * Builds the catalog's pages as one GUI tree and runs them: cover screens, game table, information
 * page and review form, with a tab bar, alerts and a spinner. InitTabs creates everything and
 * comes first; before it the public calls do little or nothing. Visible pages sit on a stack whose
 * last entry is in front: SelectTab starts it anew, Push and Pop change its top. HandleTouch turns
 * touches into list drags or mouse events, the GUI reports clicks back through OnEvent, and
 * Pressed acts on the button's id. Draw, run per frame, also moves the review's posting and its
 * alerts forward.
 */
#include "QPM_Lite/QPMPages.h"

#include "Common/OpaqueSkin.h"

#include "QPM_Lite/QPM.h"
#include "QPM_Lite/QPMAlert.h"
#include "QPM_Lite/QPMCoverPage.h"
#include "QPM_Lite/QPMFonts.h"
#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMInfoPage.h"
#include "QPM_Lite/QPMPictures.h"
#include "QPM_Lite/QPMReviewPage.h"
#include "QPM_Lite/QPMScrollList.h"
#include "QPM_Lite/QPMSpinner.h"
#include "QPM_Lite/QPMTabBar.h"
#include "QPM_Lite/QPMTablePage.h"
#include "QPM_Lite/QPMWidgets.h"
#include "QPM_Lite/QPMcStr.h"

#include "CZovFactory.h"
#include "SEvent.h"
#include "gui/IGUIEditBox.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIScrollBar.h"
#include "gui/IGUISkin.h"
#include "video/IVideoDriver.h"

using namespace zov;

namespace
{
// Touches from this row down never fall through to a cover. On the 480-high page that leaves rows
// 431 to 479 for the bar.
constexpr int kTabBarTop = 431;
constexpr float kSpinnerX = 160, kSpinnerY = 240;
// Windows virtual-key codes, as key events carry them.
constexpr int kReturnKey = 0x0D, kEscapeKey = 0x1B;

// Looked up afresh at each use and null when no controller exists, so callers check it and fall
// back to empty or zero values.
QPM* Catalog()
{
	return QPM::s_qpmInstance;
}

// Index 0 and 1 pick the first two lists and any other index the third; null means no catalog,
// which differs from an empty list.
const std::vector<QPMGame*>* CoverList(int coverIndex)
{
	QPM* qpm = Catalog();
	if (!qpm)
		return nullptr;
	return coverIndex == 0 ? &qpm->WNList() : coverIndex == 1 ? &qpm->BSList() : &qpm->FYList();
}
} // namespace

QPMPages::QPMPages(video::IVideoDriver* driver, io::IFileSystem* files, std::string fontFolder,
                   std::string spinnerBank, std::string dialogBank)
    : m_driver(driver), m_files(files), m_fontFolder(std::move(fontFolder)),
      m_spinnerBank(std::move(spinnerBank)), m_dialogBank(std::move(dialogBank))
{
}

QPMPages::~QPMPages()
{
	// The pages' elements belong to the GUI tree, which goes with the environment.
	m_review.reset();
	m_info.reset();
	m_table.reset();
	for (auto& cover : m_covers)
		cover.reset();
	m_tabs.reset();
	// The pages keep a reference to the widgets, and the widgets were given plain pointers to the
	// fonts and pictures, so the three layers go in that order.
	m_widgets.reset();
	DropAlert();
	if (m_gui)
	{
		m_gui->clear();
		m_gui->drop();
	}
	m_fonts.reset();
	m_pictures.reset();
}

// Makes the GUI and all pages once; a later call returns at the first check. The form's identity,
// device and server are taken from the catalog here, so a controller that appears afterwards does
// not fill them in.
void QPMPages::InitTabs()
{
	if (m_gui)
		return;
	m_gui = CZovFactory::getInstance()->createGUIEnvironment(m_files, m_driver, nullptr);
	m_gui->setUserEventReceiver(this);
	m_fonts = std::make_unique<QPMFonts>(m_gui, m_files, m_fontFolder);
	QPM* qpm = Catalog();
	m_pictures = std::make_unique<QPMPictures>(m_driver, qpm ? &qpm->WindowImages() : nullptr);
	m_widgets = std::make_unique<QPMWidgets>(m_gui, m_fonts.get(), m_pictures.get());
	if (gui::IGUIFont* font = m_fonts->Font(false, 15))
		m_gui->getSkin()->setFont(font);
	MakeSkinOpaque(*m_gui->getSkin());
	// The common parent of all pages and the tab bar, so that Close can hide the lot with one
	// call.
	m_root = m_widgets->Panel(m_gui->getRootGUIElement(), QPMWidgets::At(0, 0, 320, 480));
	for (int cover = 0; cover < 3; ++cover)
		m_covers[size_t(cover)] = std::make_unique<QPMCoverPage>(*m_widgets, m_root, cover);
	m_table = std::make_unique<QPMTablePage>(*m_widgets, m_root);
	m_info = std::make_unique<QPMInfoPage>(*m_widgets, m_root);
	std::unique_ptr<QPMReviewForm> form =
	    qpm ? std::make_unique<QPMReviewForm>(qpm->Identity(), qpm->Device(), qpm->Servers().redirect)
	        : std::make_unique<QPMReviewForm>(QPMIdentity{}, QPMDevice{}, "");
	m_review = std::make_unique<QPMReviewPage>(*m_widgets, m_root, std::move(form),
	                                           qpm ? qpm->MainGameShortTitle() : std::wstring());
	m_tabs = std::make_unique<QPMTabBar>(*m_widgets, m_root);
	m_spinner = std::make_unique<QPMSpinner>(m_spinnerBank);
	// Comes last because selecting a tab touches the covers, the table, the information and review
	// pages and the bar.
	SelectTab(0);
}

void QPMPages::EnableTabs()
{
	if (!m_tabs)
		return;
	m_tabsEnabled = true;
	// The wish is remembered in m_tabsEnabled, but the bar stays off while a review is posting;
	// SyncPosting turns it on when that ends.
	m_tabs->SetEnabled(!m_reviewPosting);
	for (auto& cover : m_covers)
		cover->EnableBack(true);
}

void QPMPages::Show()
{
	for (auto& cover : m_covers)
		if (cover)
			cover->Show();
}

void QPMPages::SetGameLists(const std::vector<QPMGame*>& catalog, const std::vector<QPMGame*>& alphabetical)
{
	// InitTabs makes the table and the review page together, so this one check covers both.
	if (!m_table)
		return;
	m_table->SetGameList(catalog);
	QPM* qpm = Catalog();
	m_review->SetGames(alphabetical, qpm ? qpm->MainGameShortTitle() : std::wstring());
}

void QPMPages::SetBadge(int count)
{
	if (m_tabs)
		m_tabs->SetBadge(count);
}

void QPMPages::SetActivityIndicator(bool visible)
{
	m_busy = visible;
}

// Replaces an alert that is still open without reporting it as dismissed. The tag goes back to 0,
// so a caller that wants the dismissal reported must set it after this call.
void QPMPages::ShowAlert(const std::wstring& title, const std::wstring& message, const std::wstring& button)
{
	if (!m_gui || m_closed)
		return;
	DropAlert();
	// Over the upright page, whatever the size the GUI root had when it was made;
	// the GUI tree holds it, and so do the pages until it closes.
	m_alert = new QPMAlert(m_gui, m_gui->getRootGUIElement(), kAlertId, m_fonts.get(), m_dialogBank, title,
	                       message, button);
	m_alertTag = 0;
}

std::wstring QPMPages::AlertMessage() const
{
	return m_alert ? m_alert->Message() : std::wstring();
}

// Takes the alert out of the GUI tree and gives up the pages' own reference. The review page hears
// nothing, unlike in AlertClosed.
void QPMPages::DropAlert()
{
	if (!m_alert)
		return;
	m_alert->remove();
	m_alert->drop();
	m_alert = nullptr;
}

// For an alert the user answered: gives up the pages' reference but leaves the GUI tree alone,
// then passes a nonzero tag to the review page. Harmless to repeat, since the pointer and the tag
// are both cleared.
void QPMPages::AlertClosed()
{
	if (m_alert)
		m_alert->drop();
	m_alert = nullptr;
	if (m_review && m_alertTag != 0)
		m_review->AlertDismissed(m_alertTag);
	m_alertTag = 0;
}

void QPMPages::Close()
{
	// Draw, ShowAlert and the touch, key and GUI event handlers all test this flag first, so the
	// pages stay in memory but no longer react.
	m_closed = true;
	m_tabsEnabled = false;
	if (m_tabs)
		m_tabs->SetEnabled(false);
	if (m_root)
		m_root->setVisible(false);
	DropAlert();
}

int QPMPages::CurrentViewId() const
{
	return m_tabs ? QPMTabBar::ViewIdOf(m_tabs->Selected()) : 0;
}

bool QPMPages::ShouldRender() const
{
	// True before the tabs exist, then only while a cover tab shows its own page. With the stack
	// at {cover} it is true; with {cover, information page} it is false.
	return !m_tabs || (QPMTabBar::CoverIndexOf(m_tabs->Selected()) >= 0 && m_stack.size() <= 1);
}

void QPMPages::GrayScreen()
{
	for (auto& cover : m_covers)
		if (cover)
			cover->GrayScreen();
}

void QPMPages::SetGame(QPMGame* game)
{
	QPMCoverPage* cover = FrontCover();
	QPM* qpm = Catalog();
	// With another page in front, the game goes to the middle cover screen.
	if (!cover)
		cover = m_covers[1].get();
	if (cover)
		cover->SetGame(game, qpm ? qpm->GetGameIndex() : 0, qpm ? qpm->Now() : 0.0);
}

void QPMPages::OpenGameInformation()
{
	QPMCoverPage* cover = FrontCover();
	QPM* qpm = Catalog();
	if (!cover || !qpm)
		return;
	const std::vector<QPMGame*>* list = CoverList(cover->CoverIndex());
	const int index = qpm->GetCoverIndex(cover->CoverIndex());
	// The sign is tested before the cast, as a negative index would become a huge size_t. An empty
	// list stops here too: index 0 is not below size 0.
	if (!list || index < 0 || size_t(index) >= list->size())
		return;
	OpenInfo((*list)[size_t(index)], true, cover->InfoTag());
}

void QPMPages::OpenInfo(QPMGame* game, bool paid, const std::string& from)
{
	if (!game || !m_info)
		return;
	QPM* qpm = Catalog();
	// Without a catalog this is false and the page opens all the same; the table is reloaded only
	// when the catalog returned true.
	const bool wasNew = qpm && qpm->OpenGameInformation(*game);
	m_info->SetGame(game, paid, from);
	if (wasNew)
		m_table->Reload();
	Push(m_info->Root());
}

// Hides every page, on the stack or not, and starts a new stack with the tab's page as its only
// entry. A tab number out of range changes nothing.
void QPMPages::SelectTab(int tab)
{
	if (!m_tabs || tab < 0 || tab >= QPMTabBar::kTabs)
		return;
	m_tabs->Select(tab);
	for (gui::IGUIElement* page : m_stack)
		page->setVisible(false);
	m_stack.clear();
	for (auto& cover : m_covers)
		cover->Root()->setVisible(false);
	m_table->Root()->setVisible(false);
	m_info->Root()->setVisible(false);
	m_review->Root()->setVisible(false);
	m_review->GameListRoot()->setVisible(false);
	// Ends typing in a field of the page being left, since typed keys go to the focused edit box.
	m_gui->removeFocus(m_gui->getFocus());
	const int cover = QPMTabBar::CoverIndexOf(tab);
	gui::IGUIElement* page = cover >= 0                      ? m_covers[size_t(cover)]->Root()
	                         : tab == QPMTabBar::kCatalogTab ? m_table->Root()
	                                                         : m_review->Root();
	// Entering the catalog tab starts with the paid list, whatever the switch button had chosen
	// before.
	if (tab == QPMTabBar::kCatalogTab)
		m_table->SetPaid(true);
	Push(page);
	// An empty list puts the cover screen into its state without a game. A null list, when there
	// is no catalog, leaves the screen as it is.
	if (cover >= 0)
		if (const auto* list = CoverList(cover); list && list->empty())
			m_covers[size_t(cover)]->SetGame(nullptr, 0, 0);
}

// Hides the page below but keeps it on the stack, so Pop can show it again: {table} becomes
// {table, information page} and back.
void QPMPages::Push(gui::IGUIElement* page)
{
	if (!m_stack.empty())
		m_stack.back()->setVisible(false);
	m_stack.push_back(page);
	page->setVisible(true);
}

void QPMPages::Pop()
{
	// The tab's own page is never popped, so the stack does not run empty through here.
	if (m_stack.size() <= 1)
		return;
	m_stack.back()->setVisible(false);
	m_stack.pop_back();
	m_stack.back()->setVisible(true);
}

QPMCoverPage* QPMPages::FrontCover() const
{
	for (const auto& cover : m_covers)
		if (cover && Front() == cover->Root())
			return cover.get();
	return nullptr;
}

// The list that drags and the wheel act on; null for the cover screens and the review form itself.
QPMScrollList* QPMPages::FrontList() const
{
	if (!Front())
		return nullptr;
	if (Front() == m_table->Root())
		return &m_table->List();
	if (Front() == m_info->Root())
		return &m_info->Description();
	if (Front() == m_review->GameListRoot())
		return &m_review->GameList();
	return nullptr;
}

bool QPMPages::Post(int mouseEvent, float x, float y)
{
	SEvent event{};
	event.EventType = EET_MOUSE_INPUT_EVENT;
	event.MouseInput.Event = EMOUSE_INPUT_EVENT(mouseEvent);
	// The cast drops the fraction: 159.9 becomes 159.
	event.MouseInput.X = s32(x);
	event.MouseInput.Y = s32(y);
	return m_gui->postEventFromUser(event);
}

// Returns whether the pages keep the touch. The answer found at Began holds for the whole touch,
// so the covers behind never get only a part of one.
bool QPMPages::HandleTouch(const QPMTouch& touch)
{
	if (!m_gui || m_closed || !m_interactive)
		return false;
	// Decided once, at the start: a touch begun during posting is swallowed to its end, even if
	// the posting finishes meanwhile, so its release cannot press a button. An open alert must
	// still be answered, so it lifts the block.
	if (touch.phase == QPMTouch::Began)
		m_touchIgnored = m_reviewPosting && !m_alert;
	if (m_touchIgnored)
	{
		m_touchIgnored = touch.phase < QPMTouch::Ended;
		return true;
	}
	switch (touch.phase)
	{
	case QPMTouch::Began:
	{
		m_dragList = nullptr;
		// Pressed measures from here how long the button was held when its click arrives.
		m_pressedAt = Now();
		if (m_alert)
		{
			// A modal alert takes every press.
			Post(EMIE_LMOUSE_PRESSED_DOWN, touch.x, touch.y);
			m_touchTaken = true;
			return true;
		}
		QPMScrollList* list = FrontList();
		// The list is asked before the GUI. A press it takes is never posted as a mouse press, so
		// its moves and its release are not posted either.
		if (list && list->Press(touch.x, touch.y))
		{
			m_dragList = list;
			m_touchTaken = true;
			return true;
		}
		QPMCoverPage* cover = FrontCover();
		const bool taken = Post(EMIE_LMOUSE_PRESSED_DOWN, touch.x, touch.y);
		// The screenshot lies under the buttons: it opens the game's page only when none took the press.
		if (!taken && cover && !cover->Loading() && cover->OnScreenshot(touch.x, touch.y))
		{
			OpenGameInformation();
			m_touchTaken = true;
			return true;
		}
		// Only the cover screens let presses through to the covers; the tab bar never does.
		m_touchTaken = taken || !cover || touch.y >= kTabBarTop;
		// On a cover screen with nothing hit, a press at y 430 returns false and goes on to the
		// covers, while one at y 431 is kept.
		return m_touchTaken;
	}
	case QPMTouch::Moved:
	case QPMTouch::Stationary:
		if (m_dragList)
			m_dragList->Drag(touch.previousY, touch.y);
		else
			Post(EMIE_MOUSE_MOVED, touch.x, touch.y);
		return m_touchTaken;
	default:
	{
		const bool taken = m_touchTaken;
		m_touchTaken = false;
		if (QPMScrollList* list = m_dragList)
		{
			// Cleared before Tapped, which may bring another page to the front.
			m_dragList = nullptr;
			// Only a touch that really ended can choose a row; a touch broken off gives -1 and no
			// row is tapped.
			const int row = touch.phase == QPMTouch::Ended ? list->Release(touch.x, touch.y) : -1;
			if (row >= 0)
				Tapped(list, row);
			return true;
		}
		Post(EMIE_LMOUSE_LEFT_UP, touch.x, touch.y);
		return taken;
	}
	}
}

bool QPMPages::HandleEvent(const SEvent& event)
{
	if (!m_gui || m_closed || !m_interactive)
		return false;
	if (event.EventType == EET_MOUSE_INPUT_EVENT && event.MouseInput.Event == EMIE_MOUSE_WHEEL)
	{
		if (QPMScrollList* list = FrontList())
		{
			list->Wheel(event.MouseInput.Wheel);
			return true;
		}
		return false;
	}
	// Return or Escape answers an open alert.
	if (event.EventType == EET_KEY_INPUT_EVENT && m_alert)
	{
		if (event.KeyInput.PressedDown &&
		    (event.KeyInput.Key == kReturnKey || event.KeyInput.Key == kEscapeKey))
		{
			// The extra reference keeps the alert alive while AlertClosed gives up the pages'
			// reference and remove() the tree's; the last drop() then releases it.
			QPMAlert* alert = m_alert;
			alert->grab();
			AlertClosed();
			alert->remove();
			alert->drop();
		}
		// While an alert is open all keys stop here, key releases included, so none reaches a
		// field under it.
		return true;
	}
	// Typed text and editing keys go to the focused edit box only; a full
	// field swallows what it refuses.
	gui::IGUIElement* focus = m_gui->getFocus();
	if (event.EventType == EET_KEY_INPUT_EVENT && focus && focus->getType() == gui::EGUIT_EDIT_BOX)
		return !m_review->TakesTyping(focus, event.KeyInput) || m_gui->postEventFromUser(event);
	return false;
}

// A table row opens the game's page over the table, with the table's paid setting. A row of the
// review's list sets the form's game and returns to the form. A row without a game is stopped by
// the null check in OpenInfo.
void QPMPages::Tapped(QPMScrollList* list, int row)
{
	if (list == &m_table->List())
		OpenInfo(m_table->Rows().GameAt(row), m_table->Paid(), "");
	else if (list == &m_review->GameList())
	{
		m_review->ChooseGame(row);
		Pop();
	}
}

bool QPMPages::OnEvent(const SEvent& event)
{
	if (event.EventType != EET_GUI_EVENT || m_closed)
		return false;
	gui::IGUIElement* caller = event.GUIEvent.Caller;
	switch (event.GUIEvent.EventType)
	{
	case gui::GUIEV_BUTTON_CLICKED:
		Pressed(caller ? caller->getID() : -1);
		return true;
	case gui::GUIEV_ELEMENT_FOCUSED:
		m_review->Focused(caller);
		return false;
	case gui::GUIEV_ELEMENT_FOCUS_LOST:
		m_review->FocusLost(caller, event.GUIEvent.Element);
		return false;
	case gui::GUIEV_EDITBOX_ENTER:
		// Return ends editing.
		m_gui->removeFocus(caller);
		return true;
	case gui::GUIEV_SCROLL_BAR_CHANGED:
		// The event names only the bar, so the list is found by comparing. The bar's position
		// becomes that list's offset.
		for (QPMScrollList* list : {&m_table->List(), &m_info->Description(), &m_review->GameList()})
			if (caller == list->ScrollBar())
				list->SetOffset(list->ScrollBar()->getPos());
		return true;
	case gui::GUIEV_MESSAGEBOX_OK:
	case gui::GUIEV_ELEMENT_CLOSED:
		// Should both events arrive for one alert, the first clears m_alert and the second no
		// longer gives up a reference.
		if (caller == m_alert)
			AlertClosed();
		return false;
	default:
		return false;
	}
}

void QPMPages::Pressed(int id)
{
	QPM* qpm = Catalog();
	// True from exactly kLinkHoldSeconds on; the link calls below receive the opposite as their
	// last argument.
	const bool held = Now() - m_pressedAt >= kLinkHoldSeconds;
	if (id >= kTabButtonId && id < kTabButtonId + QPMTabBar::kTabs)
	{
		SelectTab(id - kTabButtonId);
		return;
	}
	switch (id)
	{
	case kBackButtonId:
		if (Front() == m_review->Root())
		{
			// The review form only gives up the keyboard while it posts.
			m_gui->removeFocus(m_gui->getFocus());
			// Leaves the switch, so no quit is requested during posting.
			if (m_review->Form().IsPosting())
				break;
			m_review->KeepEmptyReview();
		}
		if (qpm)
			qpm->RequestQuit();
		break;
	case kBuyButtonId:
	case kVideoButtonId:
		// A cover that is still loading or has no game ignores the button. Links from the covers
		// always use the full game, while the information page passes its own paid setting.
		if (QPMCoverPage* cover = FrontCover(); cover && qpm && cover->Game() && !cover->Loading())
			qpm->OpenGameLink(*cover->Game(), id == kVideoButtonId, true, cover->LinkTag(), !held);
		break;
	case kInfoBuyButtonId:
	case kInfoVideoButtonId:
		if (qpm && m_info->Game())
		{
			m_linkSpinner = !qpm->getCheatState();
			qpm->OpenGameLink(*m_info->Game(), id == kInfoVideoButtonId, m_info->Paid(), m_info->From(),
			                  !held);
		}
		break;
	case kInfoBackButtonId:
	case kAllGamesBackButtonId:
		Pop();
		break;
	case kSwitchButtonId:
		m_table->SetPaid(!m_table->Paid());
		break;
	case kChooseGameButtonId:
		// The form's text is settled and editing ended before the game list hides the form.
		m_review->KeepEmptyReview();
		m_gui->removeFocus(m_gui->getFocus());
		m_review->EndEditing();
		Push(m_review->GameListRoot());
		break;
	case kSendButtonId:
		m_review->Send();
		// Locks the tabs at once instead of at the next Draw.
		SyncPosting();
		break;
	case kOkButtonId:
		m_gui->removeFocus(m_gui->getFocus());
		m_review->EndEditing();
		m_review->KeepEmptyReview();
		break;
	case kMailCheckId:
		m_review->ToggleMail();
		break;
	default:
		break;
	}
}

double QPMPages::Now() const
{
	QPM* qpm = Catalog();
	return qpm ? qpm->Now() : 0.0;
}

// Acts only when the posting state changes, so editing is ended once per posting. Tabs that were
// not enabled before it, or were shut off by Close, stay off afterwards.
void QPMPages::SyncPosting()
{
	const bool posting = m_review->Form().IsPosting();
	if (posting == m_reviewPosting)
		return;
	m_reviewPosting = posting;
	if (posting)
		m_review->EndEditing();
	m_tabs->SetEnabled(m_tabsEnabled && !posting);
}

void QPMPages::Draw(video::IVideoDriver* driver)
{
	if (!m_gui || m_closed)
		return;
	const double now = Now();
	if (QPMCoverPage* cover = FrontCover())
		cover->Update(now);
	// Polled whichever page is in front. SyncPosting follows so that the tabs match the new state
	// before an alert is shown.
	m_review->Poll();
	SyncPosting();
	if (auto alert = m_review->Form().TakeAlert())
	{
		ShowAlert(QPMcStr::GetNSString(alert->title), QPMcStr::GetNSString(alert->message),
		          QPMcStr::GetNSString(19));
		// Must follow ShowAlert, which sets the tag to 0; set earlier, the review page would never
		// learn of the dismissal.
		m_alertTag = alert->tag;
	}
	// An alert without a parent has left the GUI tree, so it is settled here even if no closing
	// event reached OnEvent.
	if (m_alert && !m_alert->getParent())
		AlertClosed();
	driver->beginScene2D();
	m_gui->drawAll();
	// Drawn after the GUI, so it lies over the pages and any alert.
	if (SpinnerShown())
		m_spinner->Draw(driver, now, kSpinnerX, kSpinnerY);
	driver->endScene2D();
}
