/*
 * Shows the hint texts for a boss, looked up by class id, in a skewed frame built from quads.
 * SetBossID finds the strings and starts the base dialog with one text or two, depending on
 * m_bAutoShow. Refresh does that again for the same boss and makes the next Draw resize the text
 * box once for the title. Draw places everything from that box and, in auto-show mode, runs down
 * m_nDelay before a blinking prompt appears.
 */
#include "Game/UI/rqBossHintDialog.h"

#include "3D/Graphics.h"
#include "Common/LangMgr.h"
#include "Game/Root.h"
#include "GameState/Menu/MenuInput.h"
#include "Utility/FontManager.h"
#include "video/S3DVertex.h"

#include <algorithm>

namespace
{
const rqBossHintDialog::HintStrings kHints[] = {
    {24, 155, 156, 157, 158},  {25, 159, 160, 161, 162},  {26, 197, 198, 199, 200}, {28, 175, 176, 177, 178},
    {30, 171, 172, 173, 174},  {44, 193, 194, 195, 196},  {68, 179, 180, 181, 182}, {72, 183, 184, 185, 186},
    {92, 201, 202, 203, 204},  {97, 163, 164, 165, 166},  {98, 167, 168, 169, 170}, {133, 187, 188, 189, 190},
    {135, 191, 192, 193, 194}, {138, 189, 190, 191, 192},
};

const wchar_t* Str(int index)
{
	return LangMgr::GetString(LangMgr::TEXT_MENU, index);
}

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

const rqBossHintDialog::HintStrings* rqBossHintDialog::FindHint(int classId)
{
	for (const HintStrings& h : kHints)
		if (h.classId == classId)
			return &h;
	return nullptr;
}

bool rqBossHintDialog::SetBossID(int classId)
{
	if (classId < 0)
		return false;
	// The current boss succeeds at once, so repeated calls neither rebuild the dialog nor raise
	// m_nInitCount.
	if (classId == m_nBossClassId)
		return true;
	// An id without a row returns before anything changes, so the dialog keeps its present boss
	// and texts.
	const HintStrings* hint = FindHint(classId);
	if (!hint)
		return false;
	if (m_bAutoShow)
		rqDialogBox::Init(Str(hint->title), Str(hint->longText1), Str(hint->longText2), 0, 0);
	else
		rqDialogBox::Init(Str(hint->title), Str(hint->shortText), 0, 0);
	++m_nInitCount;
	m_nBossClassId = classId;
	return true;
}

void rqBossHintDialog::Refresh()
{
	const int id = m_nBossClassId;
	// SetBossID returns early for the current id, so the id is forgotten first; otherwise the
	// texts would not be built again.
	m_nBossClassId = -1;
	SetBossID(id);
	m_bRefreshed = true;
}

void rqBossHintDialog::Draw()
{
	GFX_StartUIRender();
	FontManager* fonts = FontManager::GetSingletonPtr();
	Font* titleFont = fonts->GetFont(FONT_M);
	Font* textFont = fonts->GetFont(FONT_T);
	const int width = m_bAutoShow ? 640 - 100 : 1280 - 400;
	const int titleRows = titleFont ? titleFont->GetPageRow(m_title.c_str(), width) : 0;

	if (m_bRefreshed)
	{
		// Makes room for the title at 54 px a row: two rows raise the top by 54 + 20 = 74,
		// stopping at y 50, and lower the bottom by 64. Clearing the flag keeps the box from
		// growing every frame.
		m_textBox.UpperLeftCorner.Y = std::max(50, m_textBox.UpperLeftCorner.Y - (titleRows * 54 / 2 + 20));
		m_textBox.LowerRightCorner.Y += titleRows * 54 / 2 + 10;
		m_bRefreshed = false;
	}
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
		// Joins corner i to the next, wrapping from 3 to 0, so each side is a quad between the
		// outer and inner outlines.
		const int j = (i + 1) % 4;
		Quad(out[i][0], out[i][1], out[j][0], out[j][1], in[j][0], in[j][1], in[i][0], in[i][1], 0xFFFFFFFF);
	}

	const int top = m_textBox.UpperLeftCorner.Y;
	int lineHeight = 54;
	if (titleFont)
	{
		const zov::u32 saved = titleFont->GetFontColor();
		titleFont->SetFontColor(0xFF00FFFF);
		const int titleX = m_bAutoShow ? (640 - 100) / 2 + 200 : 640;
		titleFont->DrawPage(m_title.c_str(), titleX, top + 20, FONT_ALIGN_CENTER, m_bAutoShow ? 540 : 880,
		                    720, nullptr);
		titleFont->SetFontColor(saved);
	}
	if (textFont)
	{
		const int y = top + titleRows * 54 + 40;
		if (m_bAutoShow)
		{
			const int heightH = textFont->GetCharHeight(L'H');
			lineHeight = heightH;
			textFont->DrawPage(m_text.c_str(), 200, y, FONT_ALIGN_LEFT, 540, 720, nullptr);
			const int rows = textFont->GetPageRow(m_text.c_str(), 540);
			// The second text continues right under the wrapped rows of the first: 3 rows of
			// height 40 move it down 120.
			textFont->DrawPage(m_text2.c_str(), 200, y + rows * heightH, FONT_ALIGN_LEFT, 540, 720, nullptr);
		}
		else
		{
			textFont->DrawPage(m_text.c_str(), 200, y, FONT_ALIGN_LEFT, 880, 720, nullptr);
		}
	}

	if (m_bAutoShow)
	{
		const int now = menuinput::CurrentTime();
		// The delay runs down only while the remainder is 501 to 999; in the other half of each
		// second the prompt is drawn once the delay is 0, which makes it blink.
		if (now % 1000 > 500)
			m_nDelay = std::max(0, m_nDelay - menuinput::FrameInterval());
		else if (m_nDelay == 0 && textFont)
			if (const wchar_t* prompt = Str(35))
				textFont->DrawText(prompt, 640, 720 - 2 * lineHeight, FONT_ALIGN_CENTER);
	}
	GFX_EndUIRender();
}
