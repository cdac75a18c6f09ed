#pragma once
// The game's modal dialog box: a title, a text and up to three buttons,
// driven by the game keys and by touch, drawn in the 1280 x 720 design space
// over the menus or the level.
#include "core/rect.h"

#include <memory>
#include <string>

class AnimObject2D;
class IDialogBackdrop;

// What Update hands back: nothing, or the chosen button's result.
enum E_DIALOGBOX
{
	DIALOGBOX_NONE = 0,
	DIALOGBOX_OK = 1,
	DIALOGBOX_BACK = 2,
	DIALOGBOX_YES = 3,
	DIALOGBOX_NO = 4,
};

class rqDialogBox
{
public:
	static constexpr int MAX_BUTTONS = 3;
	// The bank of the box's pictures and its button frames, idle and pressed
	// (the catalog's alert draws with them too).
	static constexpr const char* PICTURE_BANK = "data/2d/menu_resource.celpack";
	static constexpr int BUTTON_FRAME = 12;
	static constexpr int BUTTON_PRESSED_FRAME = 13;
	// A tapped button fires when the touch counter reaches this.
	static constexpr int TOUCH_FIRE_COUNT = 30;
	// The width the two texts of a three-text box wrap at; the box stands
	// centred on the screen, 10 wider on each side.
	static constexpr int TWO_TEXT_WIDTH = 640 - 100;

	// The menu states a box may stand over, set by each while it exists:
	// over the main menu the box draws the menu's background first and takes
	// the page title's place; over the pause menu its title is centred at the
	// same height; over neither (the level, a task) it stands alone.
	static void SetMainMenu(const IDialogBackdrop* menu) { s_mainMenu = menu; }
	static const IDialogBackdrop* GetMainMenu() { return s_mainMenu; }
	static void SetOverPauseMenu(bool on) { s_overPauseMenu = on; }
	static bool IsOverPauseMenu() { return s_overPauseMenu; }

	rqDialogBox();
	virtual ~rqDialogBox();
	rqDialogBox(const rqDialogBox&) = delete;
	rqDialogBox& operator=(const rqDialogBox&) = delete;

	// One text; the type picks the buttons. False when the picture cannot be loaded.
	virtual bool Init(const wchar_t* title, const wchar_t* text, unsigned type, int verticalNavigation);
	// Three texts and no buttons (the long boss hint).
	virtual bool Init(const wchar_t* title, const wchar_t* text, const wchar_t* text2, unsigned type,
	                  int verticalNavigation);
	// At most MAX_BUTTONS.
	virtual void SetBtnNum(int count);
	// A null label shows "NNN"; indices outside the count are ignored.
	virtual void SetBtn(const wchar_t* label, int index, int result);

	void Show() { m_bShown = true; }
	void Hide() { m_bShown = false; }
	bool IsShow() const { return m_bShown; }

	E_DIALOGBOX UpdateAction();
	E_DIALOGBOX Update();
	void Draw();

	void SetScale(float a, float b, float c);
	void SetAlign(int align) { m_nAlign = align; }
	void SetAutoResize(bool on) { m_bAutoResize = on; }
	void SetMaxWidthHeight(int w, int h)
	{
		m_nMaxWidth = w;
		m_nMaxHeight = h;
	}
	void Release();

	unsigned GetType() const { return m_nType; }
	int GetSelected() const { return m_nSelected; }
	int GetBtnNum() const { return m_nBtnNum; }
	int GetTouchCounter() const { return m_nTouchCounter; }
	const wchar_t* GetBtnLabel(int i) const { return m_pBtnLabel[i]; }
	int GetBtnResult(int i) const { return m_nBtnResult[i]; }
	int GetBtnCenterX() const { return m_nBtnCenterX; }
	int GetBtnCenterY(int i) const { return m_nBtnCenterY[i]; }
	const zov::core::rect<float>& GetBtnRect(int i) const { return m_btnRect[i]; }
	const zov::core::rect<int>& GetTextBox() const { return m_textBox; }
	const std::wstring& GetTitle() const { return m_title; }
	const std::wstring& GetText() const { return m_text; }
	const std::wstring& GetText2() const { return m_text2; }
	// The picture frame a button shows now (idle, or pressed or blinking).
	int GetBtnFrame(int i) const;

protected:
	void SetText(const wchar_t* text);
	void SetText(const wchar_t* title, const wchar_t* text, const wchar_t* text2);
	bool LoadPicture();

	unsigned m_nType = 0;
	int m_nSelected = 0;
	int m_nBtnNum = 0;
	bool m_bShown = false;
	zov::core::rect<int> m_textBox;
	zov::core::rect<float> m_btnRect[MAX_BUTTONS];
	int m_nBtnCenterX = 0;
	int m_nBtnCenterY[MAX_BUTTONS] = {};
	float m_fScale[3] = {1.0f, 0.6f, 0.8f};
	std::wstring m_title;
	std::wstring m_text;
	std::wstring m_text2;
	const wchar_t* m_pBtnLabel[MAX_BUTTONS] = {};
	int m_nBtnResult[MAX_BUTTONS] = {1, 1, 1};
	std::unique_ptr<AnimObject2D> m_pPicture;
	int m_nTouchCounter = -1;
	int m_nAlign = 1;
	bool m_bAutoResize = true;
	int m_nMaxWidth = 800;
	int m_nMaxHeight = 160;
	int m_nCenterX = 640;
	int m_nCenterY = 360;
	int m_nVertical = 0;

private:
	static inline const IDialogBackdrop* s_mainMenu = nullptr;
	static inline bool s_overPauseMenu = false;
};
