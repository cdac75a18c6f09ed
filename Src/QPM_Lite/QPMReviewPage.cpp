#include "QPM_Lite/QPMReviewPage.h"

#include "QPM_Lite/QPMFonts.h"
#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMPictures.h"
#include "QPM_Lite/QPMWidgets.h"
#include "QPM_Lite/QPMcStr.h"

#include "gui/IGUIButton.h"
#include "gui/IGUIEditBox.h"
#include "gui/IGUIElement.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "gui/IGUIImage.h"
#include "gui/IGUIStaticText.h"

using namespace zov;
using W = QPMWidgets;

namespace
{
constexpr int kTitleText = 15, kSendText = 17, kNicknameText = 6, kEmailText = 40, kMailText = 30,
              kReviewText = 8, kInitialNickname = 27, kInitialEmail = 42, kInitialReview = 29,
              kAllGamesText = 39, kAllGamesTitle = 45;
constexpr int kSuccessTag = 1;
constexpr int kCaptionPx = 15;

// The x after a caption's text, where its input starts.
int AfterCaption(QPMWidgets& widgets, const std::wstring& caption)
{
	gui::IGUIFont* font = widgets.FontFor(true, kCaptionPx);
	return 30 + (font ? font->getDimension(caption.c_str()).Width : 90) + 5;
}
} // namespace

QPMReviewPage::QPMReviewPage(QPMWidgets& widgets, gui::IGUIElement* parent,
                             std::unique_ptr<QPMReviewForm> form, std::wstring mainGameTitle)
    : m_widgets(widgets), m_form(std::move(form)), m_mainGame(std::move(mainGameTitle)),
      m_root(widgets.Panel(parent, W::At(0, 0, 320, 431))),
      m_listRoot(widgets.Panel(parent, W::At(0, 0, 320, 431)))
{
	widgets.Image(m_root, W::At(0, 0, 320, 431), QPMPictures::Background);
	widgets.Header(m_root);
	widgets.BackButton(m_root, kBackButtonId);
	widgets.Title(m_root, QPMcStr::GetNSString(kTitleText));
	m_choose = widgets.Gui()->addButton(W::At(15, 67, 290, 30), m_root, kChooseGameButtonId);
	m_choose->setText(m_form->Caption().c_str());
	m_choose->setOverrideFont(widgets.Fonts() ? widgets.Fonts()->Font(true, 15) : nullptr);
	widgets.Image(m_root, W::At(280, 74, 16, 16), QPMPictures::ArrowUp);
	gui::IGUIButton* send =
	    widgets.Button(m_root, W::At(178, 102, 130, 54), QPMPictures::SendButton, kSendButtonId);
	widgets.Label(send, W::At(60, 0, 60, 54), QPMcStr::GetNSString(kSendText), 18, true, W::kCatalogRed,
	              true);
	widgets.Image(m_root, W::At(0, 163, 320, 2), QPMPictures::Line);
	widgets.Image(m_root, W::At(17, 171, 291, 224), QPMPictures::BigBox);

	const std::wstring nickname = QPMcStr::GetNSString(kNicknameText),
	                   email = QPMcStr::GetNSString(kEmailText);
	widgets.Label(m_root, W::At(30, 178, 260, 25), nickname, kCaptionPx, true, W::kOrange);
	const int nx = std::min(AfterCaption(widgets, nickname), 200);
	m_nickname = Edit(W::At(nx, 178, 290 - nx, 25), m_form->m_nickname);
	widgets.Label(m_root, W::At(30, 193 + 10, 260, 25), email, kCaptionPx, true, W::kOrange);
	const int ex = std::min(AfterCaption(widgets, email), 200);
	m_email = Edit(W::At(ex, 207, 290 - ex, 25), m_form->m_email);
	m_check = widgets.Image(m_root, W::At(30, 243, 19, 19), QPMPictures::SelectedCheck);
	widgets.Button(m_root, W::At(26, 239, 27, 27), -1, kMailCheckId);
	widgets.Label(m_root, W::At(60, 236, 230, 34), QPMcStr::GetNSString(kMailText), 12, true, W::kOrange)
	    ->setWordWrap(true);
	widgets.Label(m_root, W::At(30, 272, 260, 20), QPMcStr::GetNSString(kReviewText), kCaptionPx, true,
	              W::kOrange);
	m_review = Edit(W::At(30, 292, 260, 96), m_form->m_review);
	m_review->setMultiLine(true);
	m_review->setWordWrap(true);
	m_review->setTextAlignment(gui::EGUIA_UPPERLEFT, gui::EGUIA_UPPERLEFT);

	widgets.Image(m_listRoot, W::At(0, 0, 320, 431), QPMPictures::Background);
	widgets.Header(m_listRoot);
	widgets.BackButton(m_listRoot, kAllGamesBackButtonId);
	widgets.Title(m_listRoot, QPMcStr::GetNSString(kAllGamesTitle));
	m_list = std::make_unique<QPMScrollList>(
	    widgets, m_listRoot, W::At(0, 68, 320, 362),
	    [this](gui::IGUIElement* p, int row, const QPMScrollList::Rect& at) { BuildGameRow(p, row, at); });
	m_listRoot->setVisible(false);
	SetGames({}, m_mainGame);
}

gui::IGUIEditBox* QPMReviewPage::Edit(const QPMScrollList::Rect& r, const std::wstring& text)
{
	gui::IGUIEditBox* box = m_widgets.Gui()->addEditBox(text.c_str(), r, false, m_root);
	// Light on the dark input box.
	box->setOverrideColor(W::kHighlightCream);
	box->enableOverrideColor(true);
	if (m_widgets.Fonts())
		box->setOverrideFont(m_widgets.Fonts()->Font(false, kCaptionPx));
	return box;
}

void QPMReviewPage::SetGames(const std::vector<QPMGame*>& alphabetical, const std::wstring& mainGameTitle)
{
	m_games = alphabetical;
	m_mainGame = mainGameTitle;
	m_list->SetRows(int(m_games.size()) + 2, kGameRowHeight);
}

std::wstring QPMReviewPage::RowText(int row) const
{
	if (row == 0)
		return QPMcStr::GetNSString(kAllGamesText);
	if (row == 1)
		return m_mainGame;
	const size_t i = size_t(row - 2);
	return i < m_games.size() && m_games[i] ? m_games[i]->m_name : std::wstring();
}

void QPMReviewPage::BuildGameRow(gui::IGUIElement* parent, int row, const QPMScrollList::Rect& at)
{
	gui::IGUIElement* cell = m_widgets.Panel(parent, at);
	gui::IGUIStaticText* label =
	    m_widgets.Label(cell, W::At(12, 0, 290, kGameRowHeight - 1), L"", 18, true, W::kHighlightCream);
	m_widgets.SetFittingText(label, RowText(row), 18, true);
	m_widgets.Image(cell, W::At(0, kGameRowHeight - 1, 320, 1), QPMPictures::Line);
}

void QPMReviewPage::Focused(gui::IGUIElement* element)
{
	const std::pair<gui::IGUIEditBox*, int> boxes[] = {
	    {m_nickname, kInitialNickname}, {m_email, kInitialEmail}, {m_review, kInitialReview}};
	for (const auto& [box, initial] : boxes)
		if (element == box && QPMcStr::GetNSString(initial) == box->getText())
			box->setText(L"");
}

void QPMReviewPage::ChooseGame(int row)
{
	if (row < 0 || row >= int(m_games.size()) + 2)
		return;
	if (row == 0)
		m_form->setCurrentGame(nullptr);
	else if (row == 1)
		m_form->setCurrentGamewithName(m_mainGame);
	else
		m_form->setCurrentGame(m_games[size_t(row - 2)]);
	auto shorten = [this](const std::wstring& s)
	{
		gui::IGUIFont* font = m_widgets.FontFor(true, 15);
		return font ? int(font->getDimension(s.c_str()).Width) : int(s.size()) * 8;
	};
	m_choose->setText(QPMReviewForm::Shorten(m_form->Caption(), 270, shorten).c_str());
}

void QPMReviewPage::ToggleMail()
{
	m_form->m_mailButtonSelected = !m_form->m_mailButtonSelected;
	if (m_widgets.Pictures())
		m_check->setImage(m_widgets.Pictures()->Window(
		    m_form->m_mailButtonSelected ? QPMPictures::SelectedCheck : QPMPictures::UnselectedCheck, 19,
		    19));
}

void QPMReviewPage::Send()
{
	m_form->m_nickname = m_nickname->getText();
	m_form->m_email = m_email->getText();
	m_form->m_review = m_review->getText();
	m_form->postReview();
}

void QPMReviewPage::AlertDismissed(int tag)
{
	m_form->alertDismissed(tag);
	if (tag == kSuccessTag)
		m_review->setText(m_form->m_review.c_str());
}
