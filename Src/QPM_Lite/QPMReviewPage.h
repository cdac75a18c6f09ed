#pragma once
// The review tab: the choose-game button, edit boxes for the nickname, the
// e-mail address and the review text (fed by typed text), the mail check box
// and the send button over a QPMReviewForm; and the all-games page it pushes
// to choose the game (all games, the catalog's own game, every listed game).
#include "QPM_Lite/QPMReviewForm.h"
#include "QPM_Lite/QPMScrollList.h"

#include <memory>
#include <vector>

namespace zov::gui
{
class IGUIButton;
class IGUIEditBox;
class IGUIElement;
class IGUIImage;
} // namespace zov::gui

class QPMGame;
class QPMWidgets;

class QPMReviewPage
{
public:
	static constexpr int kGameRowHeight = 44;

	QPMReviewPage(QPMWidgets& widgets, zov::gui::IGUIElement* parent, std::unique_ptr<QPMReviewForm> form,
	              std::wstring mainGameTitle);

	zov::gui::IGUIElement* Root() const { return m_root; }
	zov::gui::IGUIElement* GameListRoot() const { return m_listRoot; }
	QPMReviewForm& Form() { return *m_form; }
	QPMScrollList& GameList() { return *m_list; }

	// The all-games page's list and the catalog's own game's short name.
	void SetGames(const std::vector<QPMGame*>& alphabetical, const std::wstring& mainGameTitle);
	// An edit box got the focus: its starting text goes.
	void Focused(zov::gui::IGUIElement* element);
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

private:
	void BuildGameRow(zov::gui::IGUIElement* parent, int row, const QPMScrollList::Rect& at);
	std::wstring RowText(int row) const;
	zov::gui::IGUIEditBox* Edit(const QPMScrollList::Rect& r, const std::wstring& text);

	QPMWidgets& m_widgets;
	std::unique_ptr<QPMReviewForm> m_form;
	std::wstring m_mainGame;
	std::vector<QPMGame*> m_games;
	zov::gui::IGUIElement *m_root, *m_listRoot;
	zov::gui::IGUIButton* m_choose;
	zov::gui::IGUIImage* m_check;
	zov::gui::IGUIEditBox *m_nickname, *m_email, *m_review;
	std::unique_ptr<QPMScrollList> m_list;
};
