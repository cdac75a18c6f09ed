/*
 * Draws a hint board for a boss picked by class id: a title and either one short text or, with
 * m_bAutoShow set, two longer ones and a blinking prompt. SetBossID turns the id into menu texts
 * through a fixed table and hands them to rqDialogBox::Init. GetLayout measures those texts with
 * the two fonts and places them; Draw paints what it returns. The two share m_textBox and
 * m_bRefreshed: Refresh raises the flag, GetLayout then enlarges the board for the title, and Draw
 * stores the result and lowers the flag.
 */
#include "GameState/Hud/rqBossHintDialog.h"

#include "3D/Graphics.h"
#include "Common/Input/MenuInput.h"
#include "Common/LangMgr.h"
#include "Game/Root.h"
#include "Utility/FontManager.h"
#include "generated/MenuText.h"
#include "video/S3DVertex.h"

#include <algorithm>

namespace
{
// By boss class id; 133, 135 and 138 have no actor class of their own, and
// 135 and 138 take their texts across two bosses' hints.
const rqBossHintDialog::HintStrings kHints[] = {
    {24, MenuText::TRUCK_TITLE, MenuText::TRUCK_SHORT, MenuText::TRUCK_HINT_1, MenuText::TRUCK_HINT_2},
    {25, MenuText::JUNK_HEAP_TITLE, MenuText::JUNK_HEAP_SHORT, MenuText::JUNK_HEAP_HINT_1,
     MenuText::JUNK_HEAP_HINT_2},
    {26, MenuText::CROW_TITLE, MenuText::CROW_SHORT, MenuText::CROW_HINT_1, MenuText::CROW_HINT_2},
    {28, MenuText::LAVA_CAT_TITLE, MenuText::LAVA_CAT_SHORT, MenuText::LAVA_CAT_HINT_1,
     MenuText::LAVA_CAT_HINT_2},
    {30, MenuText::SNOWMAN_TITLE, MenuText::SNOWMAN_SHORT, MenuText::SNOWMAN_HINT_1,
     MenuText::SNOWMAN_HINT_2},
    {44, MenuText::FLOX_TITLE, MenuText::FLOX_SHORT, MenuText::FLOX_HINT_1, MenuText::FLOX_HINT_2},
    {68, MenuText::MAGGOT_TITLE, MenuText::MAGGOT_SHORT, MenuText::MAGGOT_HINT_1, MenuText::MAGGOT_HINT_2},
    {72, MenuText::QUEEN_TITLE, MenuText::QUEEN_SHORT, MenuText::QUEEN_HINT_1, MenuText::QUEEN_HINT_2},
    {92, MenuText::ORGAN_BEAST_TITLE, MenuText::ORGAN_BEAST_SHORT, MenuText::ORGAN_BEAST_HINT_1,
     MenuText::ORGAN_BEAST_HINT_2},
    {97, MenuText::EGG_COCK_TITLE, MenuText::EGG_COCK_SHORT, MenuText::EGG_COCK_HINT_1,
     MenuText::EGG_COCK_HINT_2},
    {98, MenuText::CHICKEN_TITLE, MenuText::CHICKEN_SHORT, MenuText::CHICKEN_HINT_1,
     MenuText::CHICKEN_HINT_2},
    {133, MenuText::TOWER_TITLE, MenuText::TOWER_SHORT, MenuText::TOWER_HINT_1, MenuText::TOWER_HINT_2},
    {135, MenuText::MACHINE_TITLE, MenuText::MACHINE_SHORT, MenuText::FLOX_TITLE, MenuText::FLOX_SHORT},
    {138, MenuText::TOWER_HINT_1, MenuText::TOWER_HINT_2, MenuText::MACHINE_TITLE, MenuText::MACHINE_SHORT},
};

const wchar_t* HintText(int index)
{
	return LangMgr::GetString(LangMgr::TEXT_MENU, index);
}

// Corners go round the shape in order, since they are paired with texture corners (0,0), (1,0),
// (1,1), (0,1); swapping two would fold the quad over itself. Without a Graphics nothing is drawn.
void Quad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, zov::u32 colour)
{
	Graphics* g = Root::msSingleton ? Root::msSingleton->GetGraphics() : nullptr;
	if (!g)
		return;
	const zov::video::SColor c(colour);
	zov::video::S3DVertex v[4] = {zov::video::S3DVertex(x0, y0, 0, 0, 0, -1, c, 0, 0),
	                              zov::video::S3DVertex(x1, y1, 0, 0, 0, -1, c, 1, 0),
	                              zov::video::S3DVertex(x2, y2, 0, 0, 0, -1, c, 1, 1),
	                              zov::video::S3DVertex(x3, y3, 0, 0, 0, -1, c, 0, 1)};
	g->RenderQuadPerspective(v, nullptr, nullptr, false);
}
} // namespace

// Null for an id outside the table. The result points into static data, so it stays valid and is
// not the caller's to free.
const rqBossHintDialog::HintStrings* rqBossHintDialog::FindHint(int classId)
{
	for (const HintStrings& h : kHints)
		if (h.classId == classId)
			return &h;
	return nullptr;
}

// True when the boss's hint is in place, false for a negative or unlisted id, which leaves the
// present texts and id as they were.
bool rqBossHintDialog::SetBossID(int classId)
{
	if (classId < 0)
		return false;
	// Asking again for the same boss does not run Init again, so a change of m_bAutoShow alone
	// brings no new texts until Refresh.
	if (classId == m_nBossClassId)
		return true;
	const HintStrings* hint = FindHint(classId);
	if (!hint)
		return false;
	if (m_bAutoShow)
		rqDialogBox::Init(HintText(hint->title), HintText(hint->longText1), HintText(hint->longText2), 0, 0);
	else
		rqDialogBox::Init(HintText(hint->title), HintText(hint->shortText), 0, 0);
	++m_nInitCount;
	m_nBossClassId = classId;
	return true;
}

void rqBossHintDialog::Refresh()
{
	const int id = m_nBossClassId;
	// Forgetting the id first gets past SetBossID's same-id return, so the texts are fetched anew.
	m_nBossClassId = -1;
	SetBossID(id);
	m_bRefreshed = true;
}

// Changes no member, so it may be called before or after Draw: with the flag up it works out the
// grown board, with it down it takes m_textBox as already grown.
rqBossHintDialog::Layout rqBossHintDialog::GetLayout() const
{
	FontManager* fonts = FontManager::GetSingletonPtr();
	Font* titleFont = fonts->GetFont(FONT_M);
	Font* textFont = fonts->GetFont(FONT_T);
	Layout out;
	// The short text's 880 starts at x 200 and ends at 1080, leaving 200 free on either side of a
	// 1280 wide screen.
	out.wrapWidth = m_bAutoShow ? TWO_TEXT_WIDTH : 1280 - 400;
	const int titleRows = titleFont ? titleFont->GetPageRow(m_title.c_str(), out.wrapWidth) : 0;
	out.board = m_textBox;
	if (m_bRefreshed)
	{
		// The board grows for the title; held 50 below the screen's top, it
		// grows down by as much more, so the texts still end inside it.
		const int grownTop = out.board.UpperLeftCorner.Y - (titleRows * 54 / 2 + 20);
		// With one title row and a top of 80, grownTop is 80 - 47 = 33 and held 17: the top lands
		// on 50 and the bottom moves down 27 + 10 + 17 = 54.
		const int held = std::max(0, 50 - grownTop);
		out.board.UpperLeftCorner.Y = grownTop + held;
		out.board.LowerRightCorner.Y += titleRows * 54 / 2 + 10 + held;
	}
	const int top = out.board.UpperLeftCorner.Y;
	out.titleX = 640;
	out.titleY = top + 20;
	out.textX = m_bAutoShow ? out.board.UpperLeftCorner.X + 10 : 200;
	out.textY = top + titleRows * 54 + 40;
	const int height1 = textFont ? textFont->GetPageHeight(m_text.c_str(), out.wrapWidth) : 0;
	out.text2Y = out.textY + height1;
	const int height2 = textFont && m_bAutoShow ? textFont->GetPageHeight(m_text2.c_str(), out.wrapWidth) : 0;
	out.textBottom = out.text2Y + height2;
	return out;
}

void rqBossHintDialog::Draw()
{
	GFX_StartUIRender();
	FontManager* fonts = FontManager::GetSingletonPtr();
	Font* titleFont = fonts->GetFont(FONT_M);
	Font* textFont = fonts->GetFont(FONT_T);
	const Layout layout = GetLayout();
	// Board and flag must change together: with the flag left up, the stored board would grow
	// again on the next frame.
	m_textBox = layout.board;
	m_bRefreshed = false;

	const float l = static_cast<float>(m_textBox.UpperLeftCorner.X);
	const float t = static_cast<float>(m_textBox.UpperLeftCorner.Y);
	const float r = static_cast<float>(m_textBox.LowerRightCorner.X);
	const float b = static_cast<float>(m_textBox.LowerRightCorner.Y);
	// Inner corners clockwise from top left, then the frame's outer corners.
	const float in[4][2] = {{l - 15, t}, {r + 15, t - 15}, {r, b + 15}, {l, b}};
	const float out[4][2] = {{l - 45, t - 15}, {r + 45, t - 45}, {r + 15, b + 30}, {l - 15, b + 15}};
	Quad(in[0][0], in[0][1], in[1][0], in[1][1], in[2][0], in[2][1], in[3][0], in[3][1], 0xC0000000);
	for (int i = 0; i < 4; ++i)
	{
		// Each strip joins an outer edge to the inner edge beside it; the modulo lets the fourth
		// run from bottom left back to top left and close the frame.
		const int j = (i + 1) % 4;
		Quad(out[i][0], out[i][1], out[j][0], out[j][1], in[j][0], in[j][1], in[i][0], in[i][1], 0xFFFFFFFF);
	}

	int lineHeight = 54;
	if (titleFont)
	{
		// The font comes from the shared FontManager, so its colour is put back for whoever draws
		// with it next.
		const zov::u32 saved = titleFont->GetFontColor();
		titleFont->SetFontColor(0xFF00FFFF);
		titleFont->DrawPage(m_title.c_str(), layout.titleX, layout.titleY, FONT_ALIGN_CENTER,
		                    layout.wrapWidth, 720, nullptr);
		titleFont->SetFontColor(saved);
	}
	if (textFont)
	{
		textFont->DrawPage(m_text.c_str(), layout.textX, layout.textY, FONT_ALIGN_LEFT, layout.wrapWidth, 720,
		                   nullptr);
		if (m_bAutoShow)
		{
			lineHeight = textFont->GetCharHeight(L'H');
			textFont->DrawPage(m_text2.c_str(), layout.textX, layout.text2Y, FONT_ALIGN_LEFT,
			                   layout.wrapWidth, 720, nullptr);
		}
	}

	if (m_bAutoShow)
	{
		const int now = menuinput::CurrentTime();
		// Within each 1000 of the clock, 501 to 999 hides the prompt and runs m_nDelay down; 0 to
		// 500 shows it once the delay is spent. The delay stands still in that first half, so it
		// lasts about twice its value.
		if (now % 1000 > 500)
			m_nDelay = std::max(0, m_nDelay - menuinput::FrameInterval());
		else if (m_nDelay == 0 && textFont)
			if (const wchar_t* prompt = HintText(35))
				textFont->DrawText(prompt, 640, 720 - 2 * lineHeight, FONT_ALIGN_CENTER);
	}
	GFX_EndUIRender();
}
