// The Controls page's rotation label with the game's own fonts, strings and
// quill art: in every language it ends a clear gap before the switch, starts
// clear of the quill's drawn right edge, and is shrunk only as far as it must.
#include "GameState/Menu/CMenuState.h"
#include "GameState/Menu/MSControlMenu.h"
#include "GameState/Menu/MenuHost.h"
#include "Utility/AnimObject2D.h"
#include "generated/MainMenuAnim.h"
#include "generated/MenuText.h"

#include "RealBankDialogFixture.h"

namespace
{
class RotationLabelPage : public CMenuState
{
public:
	using CMenuState::GetOneMenuItemWidth;
	const char* GetClassName() const override { return "RotationLabelPage"; }
};

TEST_F(RealBankDialogTest, TheRotationLabelEndsClearOfTheSwitchAndOfTheQuillInEveryLanguage)
{
	// The corner quill where the main menu plays it; the switch at the
	// settings pages' item column less 20.
	AnimObject2D quill;
	ASSERT_TRUE(quill.Load("data/2d/main_menu.celpack", false));
	quill.m_fPosX = 96.f;
	const int quillRight = menu_host::QuillRight(quill);
	ASSERT_GT(quillRight, 200) << "the quill's drawn bounds, not a guess";
	const int left = quillRight + 16, switchX = 620;
	// A gap a player sees between the label and the box (about 7 screen pixels).
	const int right = switchX - 16;
	for (int lang = 0; lang < LangMgr::LANG_COUNT; ++lang)
	{
		SCOPED_TRACE(testing::Message() << "language " << lang);
		ASSERT_TRUE(UseLanguage(lang));
		RotationLabelPage page;
		const int width =
		    page.GetOneMenuItemWidth(LangMgr::GetString(LangMgr::TEXT_MENU, MenuText::SCREEN_ROTATION));
		ASSERT_GT(width, 0);
		const MSControlMenu::LabelPlace place = MSControlMenu::PlaceSwitchLabel(width, left, switchX);
		const float end = place.x + width * place.scale;
		EXPECT_GE(place.x, left) << "clear of the quill";
		EXPECT_LE(end, right + 0.5f) << "clear of the switch";
		EXPECT_GE(end, switchX - 2 * MSControlMenu::kSwitchLabelGap) << "still beside the switch it names";
		if (width <= switchX - MSControlMenu::kSwitchLabelGap - left)
			EXPECT_EQ(place.scale, 1.f) << "a label that fits keeps its size";
		else
			EXPECT_LE(place.x, left + 1) << "shrunk no further than it must";
		EXPECT_GE(place.scale, 0.9f) << "as tall as the page's other labels, near enough";
	}
	LangMgr::SetLangId(LangMgr::LANG_EN);
}
} // namespace
