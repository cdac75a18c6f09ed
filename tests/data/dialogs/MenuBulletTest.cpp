// The list pages' item markers (the bullet beside an item, the moth beside
// the highlighted one) with the game's own fonts and strings: in every
// language no marker covers its label, and the marker column stands at the
// longest label, not far out to its left.
#include "GameState/Menu/CMenuState.h"
#include "MenuText.h"
#include "Utility/AnimObject2D.h"

#include "RealBankDialogFixture.h"

#include <algorithm>
#include <vector>

namespace
{
class MeasurePage : public CMenuState
{
public:
	using CMenuState::GetOneMenuItemWidth;
	const char* GetClassName() const override { return "MeasurePage"; }
};

// The markers are painted 340 left of a list's centre (frames 4 and 5 of the menu bank).
constexpr int kMarkerX = -340;

TEST_F(RealBankDialogTest, ItemMarkersStandAtTheLabelsWithoutCoveringThem)
{
	const struct
	{
		const char* page;
		std::vector<int> labels;
	} pages[] = {
	    {"main", {MenuText::NEW_GAME, MenuText::SETTINGS}},
	    {"settings", {MenuText::SOUND, MenuText::CONTROLS, MenuText::LANGUAGE}},
	    {"pause", {MenuText::RESUME, MenuText::SETTINGS, MenuText::MAIN_MENU}},
	    {"information", {MenuText::HELP, MenuText::CREDITS}},
	};
	AnimObject2D markers;
	ASSERT_TRUE(markers.Load("data/2d/menu_resource.celpack", false));
	int markersRight = kMarkerX;
	for (int frame : {4, 5})
		markersRight =
		    std::max(markersRight, kMarkerX + markers.GetCelbankPtr()->GetFrameBoundingRect(frame, 0).right);
	int longestLeft = 0; // the left end of the longest label, from the list's centre
	for (int lang = 0; lang < LangMgr::LANG_COUNT; ++lang)
	{
		const auto language = static_cast<LangMgr::MULTILANG>(lang);
		LangMgr::SetLangId(language);
		ASSERT_TRUE(LangMgr::LoadStringRes(LangMgr::GetLangResPath(language), LangMgr::TEXT_MENU,
		                                   LangMgr::kMenuStringCount));
		MeasurePage page;
		for (const auto& p : pages)
			for (int id : p.labels)
			{
				const int left =
				    -std::min(page.GetOneMenuItemWidth(LangMgr::GetString(LangMgr::TEXT_MENU, id)), 600) / 2;
				EXPECT_LE(markersRight, left) << p.page << " page, language " << lang << ", string " << id;
				longestLeft = std::min(longestLeft, left);
			}
	}
	LangMgr::SetLangId(LangMgr::LANG_EN);
	EXPECT_LE(longestLeft - markersRight, 24) << "the markers stand off the longest label";
}
} // namespace
