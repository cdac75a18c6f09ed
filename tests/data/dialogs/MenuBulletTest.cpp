// The list pages' item markers (the bullet beside an item, the moth beside
// the highlighted one) with the game's own fonts and strings: in every
// language each marker stands just before its own label, never over it and
// never far out to its left.
#include "GameState/Menu/CMenuState.h"
#include "Utility/AnimObject2D.h"
#include "generated/MenuText.h"

#include "RealBankDialogFixture.h"

#include <algorithm>
#include <vector>

namespace
{
class MeasurePage : public CMenuState
{
public:
	using CMenuState::GetOneMenuItemWidth;
	using CMenuState::MarkerX;
	const char* GetClassName() const override { return "MeasurePage"; }
};

TEST_F(RealBankDialogTest, ItemMarkersStandJustBeforeTheirOwnLabels)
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
	for (int lang = 0; lang < LangMgr::LANG_COUNT; ++lang)
	{
		ASSERT_TRUE(UseLanguage(lang));
		MeasurePage page;
		for (const auto& p : pages)
			for (int id : p.labels)
				for (int frame : {4, 5})
				{
					SCOPED_TRACE(testing::Message() << p.page << " page, language " << lang << ", string "
					                                << id << ", frame " << frame);
					// Label and marker as the list draws them about a centre at 0.
					const int left =
					    -std::min(page.GetOneMenuItemWidth(LangMgr::GetString(LangMgr::TEXT_MENU, id)), 600) /
					    2;
					const CelRect box = markers.GetCelbankPtr()->GetFrameBoundingRect(frame, 0);
					const int markerRight = MeasurePage::MarkerX(markers, frame, left) + box.right;
					EXPECT_LE(markerRight, left) << "the marker leaves its label clear";
					EXPECT_GE(markerRight, left - 30) << "the marker stands beside its label";
				}
	}
	LangMgr::SetLangId(LangMgr::LANG_EN);
}
} // namespace
