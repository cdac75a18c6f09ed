#pragma once
// The review tab: the choose-game button, edit boxes for the nickname, the
// e-mail address and the review text (fed by typed text), the mail check box
// and the send button over a QPMReviewForm; and the all-games page it pushes
// to choose the game (all games, the catalog's own game, every listed game).
// While an input is edited the OK button that ends editing shows, and the
// review input rises over the other inputs, which hide.
#include "QPM_Lite/QPMReviewForm.h"
#include "QPM_Lite/QPMScrollList.h"
#include "SEvent.h"

#include <memory>
#include <vector>

namespace zov::gui
{
class IGUIButton;
class IGUIEditBox;
class IGUIElement;
class IGUIImage;
class IGUIStaticText;
} // namespace zov::gui

class QPMFieldFrame;
class QPMGame;
class QPMWidgets;

class QPMReviewPage
{
public:
	static constexpr int kGameRowHeight = 44;
	// The chosen game's label in the choose-game field, clear of its arrow.
	static constexpr int kChooseOpeningEnd = 30, kChooseLabelLeft = 10, kChooseLabelW = 290 - 30 - 2 * 10;

	QPMReviewPage(QPMWidgets& widgets, zov::gui::IGUIElement* parent, std::unique_ptr<QPMReviewForm> form,
	              std::wstring mainGameTitle);

	zov::gui::IGUIElement* Root() const { return m_root; }
	zov::gui::IGUIElement* GameListRoot() const { return m_listRoot; }
	QPMReviewForm& Form() { return *m_form; }
	QPMScrollList& GameList() { return *m_list; }

	// The all-games page's list and the catalog's own game's short name.
	void SetGames(const std::vector<QPMGame*>& alphabetical, const std::wstring& mainGameTitle);
	// An edit box got the focus: its starting text goes and editing begins.
	void Focused(zov::gui::IGUIElement* element);
	// An element lost the focus to next (null for none): editing ends unless
	// the focus went to another input.
	void FocusLost(zov::gui::IGUIElement* element, zov::gui::IGUIElement* next);
	// The OK button hides and the review input is lowered again.
	void EndEditing();
	// Whether the focused element takes the key: a nickname or e-mail field
	// whose text nearly fills it refuses more characters (deleting stays).
	bool TakesTyping(const zov::gui::IGUIElement* focus, const zov::SEvent::SKeyInput& key) const;
	// A review left empty outside editing holds a single space.
	void KeepEmptyReview();
	bool Editing() const { return m_editing != nullptr; }
	bool Raised() const { return m_raised; }
	// Row 0 all games, row 1 the catalog's own game, then the listed games.
	void ChooseGame(int row);
	void ToggleMail();
	// Copies the typed texts into the form and posts it.
	void Send();
	// The success alert went: the review text starts over.
	void AlertDismissed(int tag);
	void Poll() { m_form->Poll(); }

	zov::gui::IGUIEditBox* Nickname() const { return m_nickname; }
	zov::gui::IGUIEditBox* Email() const { return m_email; }
	zov::gui::IGUIEditBox* Review() const { return m_review; }
	zov::gui::IGUIButton* ChooseButton() const { return m_choose; }
	zov::gui::IGUIStaticText* ChooseLabel() const { return m_chooseLabel; }
	zov::gui::IGUIStaticText* NicknameCaption() const { return m_nicknameLabel; }
	zov::gui::IGUIStaticText* EmailCaption() const { return m_emailLabel; }
	zov::gui::IGUIButton* OkButton() const { return m_ok; }

private:
	void BuildGameRow(zov::gui::IGUIElement* parent, int row, const QPMScrollList::Rect& at);
	std::wstring RowText(int row) const;
	// The choose-game field shows the caption (already shortened to fit).
	void ShowChoice(const std::wstring& caption);
	// lines: the multi-line review, else a one-line field.
	zov::gui::IGUIEditBox* Edit(const QPMScrollList::Rect& r, const std::wstring& text, bool lines);
	bool IsInput(const zov::gui::IGUIElement* element) const;
	// The review input over the hidden nickname and e-mail rows, or back below them.
	void Raise(bool raised);
	// The e-mail input in the smaller font while its text is long.
	void FitEmailFont();
	int EmailPx() const;

	QPMWidgets& m_widgets;
	std::unique_ptr<QPMReviewForm> m_form;
	std::wstring m_mainGame;
	std::vector<QPMGame*> m_games;
	zov::gui::IGUIElement *m_root, *m_listRoot;
	zov::gui::IGUIButton *m_choose, *m_ok, *m_checkButton;
	zov::gui::IGUIImage* m_check;
	QPMFieldFrame* m_chooseFrame = nullptr;
	zov::gui::IGUIStaticText* m_chooseLabel = nullptr;
	zov::gui::IGUIStaticText *m_nicknameLabel, *m_emailLabel, *m_mailLabel, *m_reviewLabel;
	zov::gui::IGUIEditBox *m_nickname, *m_email, *m_review;
	zov::gui::IGUIEditBox* m_editing = nullptr;
	bool m_raised = false;
	bool m_emailSmall = false;
	std::unique_ptr<QPMScrollList> m_list;
};
