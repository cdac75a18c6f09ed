#include "QPM_Lite/QPMReviewPage.h"

#include "QPM_Lite/QPMFieldFrame.h"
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

#include <algorithm>
#include <cwchar>
#include <initializer_list>
#include <string_view>

using namespace zov;
using W = QPMWidgets;

namespace
{
constexpr int kReviewTitleText = 15, kSendText = 17, kOkText = 19, kNicknameText = 6, kEmailText = 40,
              kMailText = 30, kReviewText = 8, kNicknameHintText = 27, kEmailHintText = 42,
              kReviewHintText = 29, kAllGamesText = 39, kAllGamesTitle = 45;
constexpr int kSuccessTag = 1;
constexpr int kCaptionPx = 15;
// The input rows, one under the other inside the big box's frame (its inner
// face spans about 34..292 x 193..375). A caption and its input share a row,
// so their texts stand level; the inputs fill their rows, so a press anywhere
// on a row is its input's, and their rims stand inside them, apart.
constexpr int kCaptionX = 38, kCaptionW = 250, kRowH = 24;
constexpr int kNicknameY = 190, kEmailY = kNicknameY + kRowH, kMailY = kEmailY + kRowH, kMailH = 38,
              kReviewCaptionY = kMailY + kMailH;
constexpr int kReviewGap = kRowH + 2, kReviewH = 68, kRaisedReviewH = 90;
// The review text keeps a little room from its rim.
constexpr int kReviewX = kCaptionX + 2, kReviewW = kCaptionW - 2;
// An input's rim: a little room left of its text; a field's rim inside its
// row, the review's a little outside its lines.
constexpr int kRimLeft = 4, kRimRight = 2, kFieldRimInset = 2, kReviewRimOutset = 2;
// A long address is set smaller, a little lower.
constexpr size_t kLongEmail = 38;
constexpr int kLongEmailPx = 12, kLongEmailDrop = 2;
// A text field takes no more characters once its text is this close to its width.
constexpr int kFullMargin = 5;
// Stands for a review left empty outside editing.
constexpr wchar_t kReviewPlaceholder[] = L" ";
constexpr int kCtrlV = 0x56;
// The send and OK buttons share a row under the choose-game button.
constexpr int kButtonsY = 67 + 30 + 5;
// The buttons are wide enough for each language's words at full size. The
// send button's art (150 x 54 here): the plane ends near x 54, the face's
// frame starts near x 146.
constexpr int kOkW = 96, kSendW = 150;
constexpr int kSendLabelLeft = 57, kSendLabelRight = kSendW - 7;

// The x after a caption's text, where its input's text starts (its rim a
// little before that).
int AfterCaption(QPMWidgets& widgets, const std::wstring& caption)
{
	gui::IGUIFont* font = widgets.FontFor(true, kCaptionPx);
	return kCaptionX + (font ? font->getDimension(caption.c_str()).Width : 90) + 5 + kRimLeft;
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
	widgets.Title(m_root, QPMcStr::GetNSString(kReviewTitleText));
	// A paper field with the arrow at its end, the chosen game in it: the
	// button only answers, its rim, label and arrow show it.
	const QPMScrollList::Rect chooser = W::At(15, 67, 290, 30);
	m_choose = widgets.Gui()->addButton(chooser, m_root, kChooseGameButtonId);
	m_choose->setDrawBorder(false);
	m_chooseFrame = new QPMFieldFrame(widgets.Gui(), m_choose, W::At(0, 0, 290, 30),
	                                  QPMFieldFrame::Chooser(kChooseOpeningEnd), nullptr, m_choose);
	m_chooseFrame->drop();
	m_chooseLabel = widgets.Label(m_choose, W::At(kChooseLabelLeft, 0, kChooseLabelW, 30), L"", 15, true,
	                              W::kCatalogRed, true);
	ShowChoice(m_form->Caption());
	widgets.Image(m_choose, W::At(290 - kChooseOpeningEnd + 7, 7, 16, 16), QPMPictures::ArrowUp);
	gui::IGUIButton* send = widgets.Button(m_root, W::At(308 - kSendW, kButtonsY, kSendW, 54),
	                                       QPMPictures::SendButton, kSendButtonId);
	m_ok = widgets.Button(m_root, W::At(13, kButtonsY, kOkW, 54), QPMPictures::OkButton, kOkButtonId);
	// The send label takes the face right of the paper plane; the two share a size.
	widgets.SetFittingRow(
	    {{widgets.Label(send, W::At(kSendLabelLeft, 0, kSendLabelRight - kSendLabelLeft, 54), L"", 18, true,
	                    W::kCatalogRed, true),
	      QPMcStr::GetNSString(kSendText)},
	     {widgets.Label(m_ok, W::At(5, 0, kOkW - 10, 54), L"", 18, true, W::kCatalogRed, true),
	      QPMcStr::GetNSString(kOkText)}},
	    18, true, 0);
	m_ok->setVisible(false);
	widgets.Image(m_root, W::At(0, 163, 320, 2), QPMPictures::Line);
	widgets.Image(m_root, W::At(17, 171, 291, 224), QPMPictures::BigBox);

	// The captions overlap the rows below them: the inputs and the check box
	// come last, on top, so a press on them is theirs.
	const std::wstring nickname = QPMcStr::GetNSString(kNicknameText),
	                   email = QPMcStr::GetNSString(kEmailText);
	m_nicknameLabel = widgets.Label(m_root, W::At(kCaptionX, kNicknameY, kCaptionW, kRowH), nickname,
	                                kCaptionPx, true, W::kOrange);
	m_emailLabel = widgets.Label(m_root, W::At(kCaptionX, kEmailY, kCaptionW, kRowH), email, kCaptionPx, true,
	                             W::kOrange);
	m_mailLabel = widgets.Label(m_root, W::At(kCaptionX + 30, kMailY, kCaptionW - 30, kMailH), L"", 12, true,
	                            W::kOrange);
	m_mailLabel->setWordWrap(true);
	// Broken by the font's widths first (Japanese has no spaces to break at),
	// a little inside the margin the label keeps.
	std::wstring mail;
	for (const std::wstring& line :
	     widgets.Wrap(QPMcStr::GetNSString(kMailText), 12, true, kCaptionW - 30 - 8))
		mail += (mail.empty() ? L"" : L"\n") + line;
	m_mailLabel->setText(mail.c_str());
	m_reviewLabel = widgets.Label(m_root, W::At(kCaptionX, kReviewCaptionY, kCaptionW, kRowH),
	                              QPMcStr::GetNSString(kReviewText), kCaptionPx, true, W::kOrange);
	constexpr int kCheckY = kMailY + (kMailH - 19) / 2;
	m_check = widgets.Image(m_root, W::At(kCaptionX, kCheckY, 19, 19), QPMPictures::SelectedCheck);
	m_checkButton = widgets.Button(m_root, W::At(kCaptionX - 4, kCheckY - 4, 27, 27), -1, kMailCheckId);
	const int nx = std::min(AfterCaption(widgets, nickname), 200);
	m_nickname = Edit(W::At(nx, kNicknameY, kCaptionX + kCaptionW - nx, kRowH), m_form->m_nickname, false);
	const int ex = std::min(AfterCaption(widgets, email), 200);
	m_email = Edit(W::At(ex, kEmailY, kCaptionX + kCaptionW - ex, kRowH), m_form->m_email, false);
	FitEmailFont();
	m_review =
	    Edit(W::At(kReviewX, kReviewCaptionY + kReviewGap, kReviewW, kReviewH), m_form->m_review, true);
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

gui::IGUIEditBox* QPMReviewPage::Edit(const QPMScrollList::Rect& r, const std::wstring& text, bool lines)
{
	gui::IGUIEditBox* box = m_widgets.Gui()->addEditBox(text.c_str(), r, false, m_root);
	// Light on the dark input box.
	box->setOverrideColor(W::kHighlightCream);
	box->enableOverrideColor(true);
	if (m_widgets.Fonts())
		box->setOverrideFont(m_widgets.Fonts()->Font(false, kCaptionPx));
	// The rim rides on the input, so it moves and hides with it.
	const int rimY = lines ? -kReviewRimOutset : kFieldRimInset;
	auto* rim = new QPMFieldFrame(
	    m_widgets.Gui(), box,
	    QPMScrollList::Rect(-kRimLeft, rimY, r.getWidth() + kRimRight, r.getHeight() - rimY),
	    QPMFieldFrame::Input(), box);
	rim->setAlignment(gui::EGUIA_UPPERLEFT, gui::EGUIA_LOWERRIGHT, gui::EGUIA_UPPERLEFT,
	                  gui::EGUIA_LOWERRIGHT);
	rim->drop();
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

bool QPMReviewPage::IsInput(const gui::IGUIElement* element) const
{
	return element && (element == m_nickname || element == m_email || element == m_review);
}

void QPMReviewPage::Focused(gui::IGUIElement* element)
{
	if (!IsInput(element))
		return;
	if (element == m_email)
		FitEmailFont();
	const std::pair<gui::IGUIEditBox*, int> boxes[] = {
	    {m_nickname, kNicknameHintText}, {m_email, kEmailHintText}, {m_review, kReviewHintText}};
	for (const auto& [box, initial] : boxes)
		if (element == box)
		{
			if (QPMcStr::GetNSString(initial) == box->getText() ||
			    (box == m_review && std::wstring_view(box->getText()) == kReviewPlaceholder))
				box->setText(L"");
			m_editing = box;
		}
	m_ok->setVisible(true);
	Raise(element == m_review);
}

int QPMReviewPage::EmailPx() const
{
	return m_emailSmall ? kLongEmailPx : kCaptionPx;
}

void QPMReviewPage::FitEmailFont()
{
	m_emailSmall = std::wcslen(m_email->getText()) > kLongEmail;
	if (m_widgets.Fonts())
		m_email->setOverrideFont(m_widgets.Fonts()->Font(false, EmailPx()));
	core::rect<s32> at = m_email->getRelativePosition();
	at += core::vector2d<s32>(0, kEmailY + (m_emailSmall ? kLongEmailDrop : 0) - at.UpperLeftCorner.Y);
	m_email->setRelativePosition(at);
}

bool QPMReviewPage::TakesTyping(const gui::IGUIElement* focus, const SEvent::SKeyInput& key) const
{
	const bool inserts = key.Control ? key.Key == kCtrlV : key.Char >= L' ';
	if (!inserts || (focus != m_nickname && focus != m_email))
		return true;
	const auto* box = static_cast<const gui::IGUIEditBox*>(focus);
	gui::IGUIFont* font = m_widgets.FontFor(false, box == m_email ? EmailPx() : kCaptionPx);
	const int width = font ? int(font->getDimension(box->getText()).Width) : 0;
	return width < box->getRelativePosition().getWidth() - kFullMargin;
}

void QPMReviewPage::KeepEmptyReview()
{
	if (!*m_review->getText())
		m_review->setText(kReviewPlaceholder);
}

void QPMReviewPage::FocusLost(gui::IGUIElement* element, gui::IGUIElement* next)
{
	if (IsInput(element) && !IsInput(next))
		EndEditing();
}

void QPMReviewPage::EndEditing()
{
	m_editing = nullptr;
	m_ok->setVisible(false);
	Raise(false);
}

void QPMReviewPage::Raise(bool raised)
{
	if (raised == m_raised)
		return;
	m_raised = raised;
	for (gui::IGUIElement* e : std::initializer_list<gui::IGUIElement*>{
	         m_nicknameLabel, m_nickname, m_emailLabel, m_email, m_mailLabel, m_check, m_checkButton})
		e->setVisible(!raised);
	m_nickname->setEnabled(!raised);
	m_email->setEnabled(!raised);
	const int captionY = raised ? kNicknameY : kReviewCaptionY;
	m_reviewLabel->setRelativePosition(W::At(kCaptionX, captionY, kCaptionW, kRowH));
	m_review->setRelativePosition(raised ? W::At(kReviewX, captionY + kReviewGap, kReviewW, kRaisedReviewH)
	                                     : W::At(kReviewX, captionY + kReviewGap, kReviewW, kReviewH));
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
	auto width = [this](const std::wstring& s)
	{
		gui::IGUIFont* font = m_widgets.FontFor(true, 15);
		return font ? int(font->getDimension(s.c_str()).Width) : int(s.size()) * 8;
	};
	ShowChoice(QPMReviewForm::Shorten(m_form->Caption(), kChooseLabelW, width));
}

void QPMReviewPage::ShowChoice(const std::wstring& caption)
{
	m_widgets.SetText(m_chooseLabel, caption, 15, true);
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
