// The level editor over a running test level, driven by events posted
// through the device on the 16 ms clock: F2/F3, the menus, the pointer rule
// that keeps clicks on its windows away from the level, the Add cycle, the
// Properties rows, Del, and the saved files.
#include "../../GameState/LevelMenusFixture.h"

#include "3D/Graphics.h"
#include "3D/VKLevelSceneNode.h"
#include "AI/Common/BonusManager.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Trigger/CTriggerFlyingCow.h"
#include "AI/Trigger/CTriggerVehicleExit.h"
#include "Common/ErrorLog.h"
#include "Common/Input/ExampleEventReceiver.h"
#include "Game/CCurrentLevel.h"
#include "Game/LevelData/ActorClassTable.h"
#include "Game/LevelData/GroundKindLists.h"
#include "Game/LevelData/LevelFileLoader.h"
#include "Game/Physics/LinePhysics.h"
#include "Game/Physics/Physics.h"
#include "Game/Save/SaveFile.h"
#include "GameState/Editor/ActorObjectProxy.h"
#include "GameState/Editor/EditorLevelFiles.h"
#include "GameState/Editor/EditorPointer.h"
#include "GameState/Editor/EditorSwitch.h"
#include "GameState/Editor/IGMEditor.h"
#include "GameState/Editor/ObjectProxy.h"
#include "GameState/Editor/PhysicsEditorInput.h"
#include "GameState/GameStage.h"
#include "gui/IGUIButton.h"
#include "gui/IGUIComboBox.h"
#include "gui/IGUIContextMenu.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUISkin.h"
#include "gui/IGUITabControl.h"
#include "gui/IGUIWindow.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using qm_test::LevelEntry;
using qm_test::TestActor;

namespace
{
TriggerRecord EditorTrigger(int type, int id, int l, int t, int r, int b)
{
	TriggerRecord rec;
	rec.type = type;
	rec.id = id;
	rec.left = l;
	rec.top = t;
	rec.right = r;
	rec.bottom = b;
	return rec;
}

std::string ReadAll(const std::filesystem::path& p)
{
	std::ifstream in(p, std::ios::binary);
	return {std::istreambuf_iterator<char>(in), {}};
}

class EditorLevelTest : public levelmenus::PausableLevelTest
{
protected:
	void SetUp() override
	{
		PausableLevelTest::SetUp();
		if (HasFatalFailure())
			return;
		GameStage::Install(*app);
		m_device->setEventReceiver(app->GetEventReceiver());
		// The game's GUI root is the landscape screen.
		m_device->getGUIEnvironment()->getRootGUIElement()->setRelativePosition({0, 0, 480, 320});
		EditorSwitch::SetEnabled(true);
		editorDir = m_dir.path() / "editor out";
		setenv("QUILLMOTH_EDITOR_DIR", editorDir.c_str(), 1);
	}
	void TearDown() override
	{
		GSManager::DeleteSingleton();
		ReleaseIGMEditor();
		EditorSwitch::SetEnabled(false);
		unsetenv("QUILLMOTH_EDITOR_DIR");
		if (m_device)
			m_device->setEventReceiver(nullptr);
		PausableLevelTest::TearDown();
	}

	// A level with a bound trigger (counter 57), a dog and a pickup, in a table of three.
	GSLevel* StartEditedLevel()
	{
		zov::test::TestLevel files = qm_test::DefaultTestLevel();
		ActorRecord dog = TestActor(13, 2, 600, 500);
		dog.words[ActorRecord::BandedTriggers] = 1;
		dog.words[ActorRecord::BandedTriggers + 1] = 57;
		files.actors = {TestActor(1, 1, 300, 500), dog};
		files.triggers = {EditorTrigger(TriggerRecord::ClimbUp, 57, 100, 200, 160, 230)};
		files.pickups = {{3, -40, 1200}};
		MakeTestLevel({LevelEntry("first"), LevelEntry("second"), LevelEntry("third")}, files);
		GSLevel* level = StartTestLevel();
		Frame();
		// The trigger moves to the view's centre, where a pointer can reach it.
		if (!level->GetTriggers().empty())
		{
			const zov::core::vector2df c = PointerToWorld(level->GetCamera(), 240, 160);
			level->GetTriggers()[0]->SetBox({int(c.X) - 30, int(c.Y) - 15, int(c.X) + 30, int(c.Y) + 15});
		}
		return level;
	}
	IGMEditor* Editor() const { return FindIGMEditor(); }
	// The level started, the editor shown and a button of its tool window pressed.
	GSLevel* StartWithTool(int button)
	{
		GSLevel* level = StartEditedLevel();
		Key(IGMEditor::KEY_F2);
		Press(Editor()->GetToolWindow(), button);
		return level;
	}
	void Key(int code)
	{
		zov::SEvent e{};
		e.EventType = zov::EET_KEY_INPUT_EVENT;
		e.KeyInput.Key = code;
		e.KeyInput.PressedDown = true;
		m_device->postEventFromUser(e);
		e.KeyInput.PressedDown = false;
		m_device->postEventFromUser(e);
	}
	void Pointer(zov::EMOUSE_INPUT_EVENT kind, int x, int y)
	{
		zov::SEvent e{};
		e.EventType = zov::EET_MOUSE_INPUT_EVENT;
		e.MouseInput.Event = kind;
		e.MouseInput.X = x;
		e.MouseInput.Y = y;
		m_device->postEventFromUser(e);
	}
	void Click(int x, int y)
	{
		Pointer(zov::EMIE_LMOUSE_PRESSED_DOWN, x, y);
		Pointer(zov::EMIE_LMOUSE_LEFT_UP, x, y);
		Frame();
	}
	void RightClick(int x, int y)
	{
		Pointer(zov::EMIE_MOUSE_MOVED, x, y);
		Pointer(zov::EMIE_RMOUSE_PRESSED_DOWN, x, y);
		Pointer(zov::EMIE_RMOUSE_LEFT_UP, x, y);
		Frame();
	}
	// The centre of a button of an editor window, on the screen.
	static zov::core::position2d<int> Centre(zov::gui::IGUIWindow* window, int id)
	{
		for (zov::gui::IGUIElement* child : window->getChildren())
			if (child->getID() == id && child->getType() == zov::gui::EGUIT_BUTTON &&
			    child != window->getCloseButton())
			{
				const zov::core::rect<int> r = child->getAbsolutePosition();
				return {(r.UpperLeftCorner.X + r.LowerRightCorner.X) / 2,
				        (r.UpperLeftCorner.Y + r.LowerRightCorner.Y) / 2};
			}
		ADD_FAILURE() << "no button " << id;
		return {0, 0};
	}
	void Press(zov::gui::IGUIWindow* window, int id)
	{
		const zov::core::position2d<int> p = Centre(window, id);
		Click(p.X, p.Y);
	}
	std::filesystem::path editorDir;
};
} // namespace

TEST_F(EditorLevelTest, WithoutTheSwitchF2DoesNothingAndNoWindowExists)
{
	EditorSwitch::SetEnabled(false);
	zov::gui::IGUIElement* root = m_device->getGUIEnvironment()->getRootGUIElement();
	const std::size_t before = root->getChildren().size();
	GSLevel* level = StartEditedLevel();
	Key(IGMEditor::KEY_F2);
	Frame();
	EXPECT_EQ(Editor(), nullptr);
	EXPECT_EQ(root->getChildren().size(), before);
	EXPECT_FALSE(level->IsUpdateSuspended());
}

TEST_F(EditorLevelTest, F2ShowsAndHidesF3SuspendsAndTheMenusFollowTheLevel)
{
	GSLevel* level = StartEditedLevel();
	ASSERT_NE(Editor(), nullptr);
	IGMEditor* editor = Editor();
	EXPECT_FALSE(editor->IsVisible());
	EXPECT_FALSE(editor->GetToolWindow()->isVisible()) << "hidden, its windows take no clicks";
	Key(IGMEditor::KEY_F2);
	EXPECT_TRUE(editor->IsVisible());
	EXPECT_TRUE(editor->GetToolWindow()->isVisible());
	EXPECT_FALSE(editor->GetNewWindow()->isVisible());
	// Its windows and menus hide what lies under them; each window says what it holds.
	const zov::gui::IGUISkin* skin = m_device->getGUIEnvironment()->getSkin();
	for (int c = 0; c < zov::gui::EGDC_COUNT; ++c)
		EXPECT_EQ(skin->getColor(zov::gui::EGUI_DEFAULT_COLOR(c)).getAlpha(), 255u) << c;
	EXPECT_NE(std::wstring(editor->GetToolWindow()->getText()), editor->GetActionWindow()->getText());

	zov::gui::IGUIContextMenu* levelFile = editor->GetLevelFileMenu();
	Key(IGMEditor::KEY_F3);
	EXPECT_TRUE(level->IsUpdateSuspended());
	EXPECT_TRUE(levelFile->isItemChecked(3));
	// Hiding ends the suspension though the mark stays.
	Key(IGMEditor::KEY_F2);
	EXPECT_FALSE(editor->IsVisible());
	EXPECT_FALSE(level->IsUpdateSuspended());
	EXPECT_TRUE(levelFile->isItemChecked(3));

	// Shown again, F3 turns both off and on again.
	Key(IGMEditor::KEY_F2);
	Key(IGMEditor::KEY_F3);
	EXPECT_FALSE(levelFile->isItemChecked(3));
	EXPECT_FALSE(level->IsUpdateSuspended());
	Key(IGMEditor::KEY_F3);
	EXPECT_TRUE(levelFile->isItemChecked(3));
	EXPECT_TRUE(level->IsUpdateSuspended());

	// "Load Level Actors" suspends before its dialog opens.
	Key(IGMEditor::KEY_F3);
	ASSERT_FALSE(level->IsUpdateSuspended());
	editor->RunMenuCommand(IGM_CMD_LOAD_ACTORS, nullptr);
	EXPECT_TRUE(level->IsUpdateSuspended());

	// One "Load Level N" a level; the second loads the level at index 1.
	zov::gui::IGUIContextMenu* bar = editor->GetMenuBar();
	zov::gui::IGUIContextMenu* levels = bar->getSubMenu(3);
	ASSERT_EQ(levels->getItemCount(), 3u);
	for (zov::u32 i = 0; i < 3; ++i)
	{
		EXPECT_EQ(std::wstring(levels->getItemText(i)), L"Load Level " + std::to_wstring(i + 1));
		EXPECT_EQ(levels->getItemCommandId(i), int(IGM_CMD_LOAD_LEVEL_FIRST + i));
	}
	editor->RunMenuCommand(IGM_CMD_LOAD_LEVEL_FIRST + 1, levels);
	EXPECT_EQ(CCurrentLevel::m_curLevelId, 1);
	EXPECT_EQ(level->GetTriggers().size(), 1u);

	// The layer view lists the level's layers and hides one on request.
	const int layers = level->GetForgroundLayerNum();
	ASSERT_GT(layers, 0);
	zov::SEvent other{};
	other.EventType = zov::EET_GUI_EVENT;
	other.GUIEvent.EventType = zov::gui::GUIEV_ELEMENT_HOVERED;
	editor->OnEvent(other);
	zov::gui::IGUIContextMenu* view = editor->GetLayerViewMenu();
	ASSERT_EQ(int(view->getItemCount()), layers);
	for (int i = 0; i < layers; ++i)
	{
		EXPECT_EQ(std::wstring(view->getItemText(zov::u32(i))), L"Layer View " + std::to_wstring(i));
		EXPECT_EQ(view->getItemCommandId(zov::u32(i)), int(IGM_CMD_LAYER_VIEW_FIRST) + i);
		EXPECT_EQ(view->isItemChecked(zov::u32(i)), level->GetForgroundLayerViewStatus(i)) << i;
	}
	// Unchecking the last layer hides it alone; checking shows it again.
	const int last = layers - 1;
	ASSERT_TRUE(level->GetForgroundLayerViewStatus(last));
	editor->RunMenuCommand(IGM_CMD_LAYER_VIEW_FIRST + last, view);
	EXPECT_FALSE(view->isItemChecked(zov::u32(last)));
	EXPECT_FALSE(level->GetForgroundLayerViewStatus(last));
	for (int i = 0; i < last; ++i)
		EXPECT_TRUE(level->GetForgroundLayerViewStatus(i)) << i;
	editor->RunMenuCommand(IGM_CMD_LAYER_VIEW_FIRST + last, view);
	EXPECT_TRUE(view->isItemChecked(zov::u32(last)));
	EXPECT_TRUE(level->GetForgroundLayerViewStatus(last));
}

TEST_F(EditorLevelTest, ClicksOnItsWindowsStayInTheGuiAndReleaseRemovesThem)
{
	zov::gui::IGUIElement* root = m_device->getGUIEnvironment()->getRootGUIElement();
	const std::size_t before = root->getChildren().size();
	StartEditedLevel();
	IGMEditor* editor = Editor();
	Key(IGMEditor::KEY_F2);
	// A click on the Tools window chooses a tool and is no touch.
	Press(editor->GetToolWindow(), 1);
	EXPECT_EQ(editor->GetCurrentTool(), IGM_TOOL_TRIGGER);
	Pointer(zov::EMIE_LMOUSE_PRESSED_DOWN, 30, 58);
	Frame();
	EXPECT_FALSE(mouse->IsButtonDown(0)) << "the press over the Tools window reached the level";
	Pointer(zov::EMIE_LMOUSE_LEFT_UP, 30, 58);
	Pointer(zov::EMIE_LMOUSE_PRESSED_DOWN, 240, 300);
	Frame();
	EXPECT_TRUE(mouse->IsButtonDown(0)) << "a press on the level is a touch";
	Pointer(zov::EMIE_LMOUSE_LEFT_UP, 240, 300);
	Frame();
	EXPECT_FALSE(mouse->IsButtonDown(0));

	// Armed "Del" with a selection: a press on a window deletes nothing.
	RightClick(240, 160);
	ASSERT_NE(editor->GetCurrentProxy(), nullptr);
	Press(editor->GetActionWindow(), 0);
	EXPECT_EQ(editor->GetCurrentAction(), IGM_ACTION_DELETE);
	Press(editor->GetToolWindow(), 1);
	EXPECT_EQ(CCurrentLevel::m_Curlevel->GetTriggers().size(), 1u);

	ReleaseIGMEditor();
	EXPECT_EQ(root->getChildren().size(), before) << "a released editor leaves no window behind";
}

TEST_F(EditorLevelTest, AddCreatesTriggersActorsAndPickupsWhereTheClickWas)
{
	GSLevel* level = StartWithTool(1);
	IGMEditor* editor = Editor();
	Press(editor->GetActionWindow(), 1);
	ASSERT_EQ(editor->GetCurrentAction(), IGM_ACTION_ADD);
	editor->ClickAt(100.7f, 50.2f);
	EXPECT_EQ(editor->GetCreationBox(), zov::core::rect<int>(90, 40, 110, 60));
	EXPECT_TRUE(editor->GetNewWindow()->isVisible());
	EXPECT_EQ(editor->GetNewCombo()->getItemCount(), 13u);
	EXPECT_EQ(editor->GetNewCombo()->getSelected(), -1);
	// OK without a kind: nothing, the window stays.
	Press(editor->GetNewWindow(), 0);
	EXPECT_EQ(level->GetTriggers().size(), 1u);
	EXPECT_TRUE(editor->GetNewWindow()->isVisible());
	// ADD MANY does nothing for triggers; "Climb" and OK make one with the next ids.
	editor->GetNewCombo()->setSelected(0);
	Press(editor->GetNewWindow(), 2);
	EXPECT_EQ(editor->GetCurrentAction(), IGM_ACTION_NONE);
	Press(editor->GetNewWindow(), 0);
	ASSERT_EQ(level->GetTriggers().size(), 2u);
	EXPECT_EQ(level->GetTriggers()[1]->GetTypeTag(), int(TriggerRecord::ClimbUp));
	EXPECT_EQ(level->GetTriggers()[1]->GetBox(), zov::core::rect<int>(90, 40, 110, 60));
	EXPECT_EQ(level->GetTriggers()[1]->GetId(), 58);
	EXPECT_FALSE(editor->GetNewWindow()->isVisible());
	Press(editor->GetActionWindow(), 1);
	editor->ClickAt(0, 0);
	editor->GetNewCombo()->setSelected(3);
	Press(editor->GetNewWindow(), 0);
	EXPECT_EQ(level->GetTriggers().back()->GetId(), 59);
	// "Vehicle Exit" makes the exit area the vehicles answer, "Flying Cow" the
	// final level's cue.
	Press(editor->GetActionWindow(), 1);
	editor->ClickAt(0, 0);
	editor->GetNewCombo()->setSelected(6);
	Press(editor->GetNewWindow(), 0);
	EXPECT_NE(dynamic_cast<CTriggerVehicleExit*>(level->GetTriggers().back()), nullptr);
	EXPECT_EQ(level->GetTriggers().back()->GetTypeTag(), int(TriggerRecord::VehicleExit));
	Press(editor->GetActionWindow(), 1);
	editor->ClickAt(0, 0);
	editor->GetNewCombo()->setSelected(12);
	Press(editor->GetNewWindow(), 0);
	EXPECT_NE(dynamic_cast<CTriggerFlyingCow*>(level->GetTriggers().back()), nullptr);
	EXPECT_EQ(level->GetTriggers().back()->GetTypeTag(), int(TriggerRecord::FlyingCow));
	// CANCEL re-arms Add.
	Press(editor->GetActionWindow(), 1);
	editor->ClickAt(0, 0);
	Press(editor->GetNewWindow(), 1);
	EXPECT_EQ(editor->GetCurrentAction(), IGM_ACTION_ADD);

	// Actors: OK makes one record; add-many marks 67; a press on OK ends it without an actor.
	Press(editor->GetToolWindow(), 3);
	const std::size_t actors = level->GetAllActors().size();
	editor->ClickAt(100.7f, 50.2f);
	ASSERT_EQ(editor->GetNewCombo()->getItemCount(), 100u);
	editor->GetNewCombo()->setSelected(0);
	Press(editor->GetNewWindow(), 0);
	ASSERT_EQ(level->GetAllActors().size(), actors + 1);
	const CActor* made = nullptr;
	for (const CActor* a : level->GetAllActors())
		if (a->m_nID == 9999)
			made = a;
	ASSERT_NE(made, nullptr);
	const ActorRecord r = made->GetRecord();
	EXPECT_EQ(r.words[ActorRecord::CLASS_ID], 13);
	EXPECT_EQ(r.words[ActorRecord::POSX], 100);
	EXPECT_EQ(r.words[ActorRecord::POSY], 50);
	EXPECT_EQ(r.words[ActorRecord::HP_ID], 100);
	EXPECT_EQ(r.words[126], 11);
	EXPECT_EQ(r.words[127], 11);
	EXPECT_EQ(r.words[ActorRecord::BandedTriggers], -1);
	Press(editor->GetActionWindow(), 1);
	editor->ClickAt(10, 10);
	editor->GetNewCombo()->setSelected(0);
	Press(editor->GetNewWindow(), 2);
	ASSERT_EQ(editor->GetCurrentAction(), IGM_ACTION_ADD_MANY);
	editor->ClickAt(300.f, 400.f);
	ASSERT_EQ(level->GetAllActors().size(), actors + 2);
	bool many = false;
	for (const CActor* a : level->GetAllActors())
		many = many || (a->GetRecord().words[126] == 67 && a->GetRecord().words[ActorRecord::POSX] == 300);
	EXPECT_TRUE(many);
	Press(editor->GetNewWindow(), 0);
	EXPECT_EQ(level->GetAllActors().size(), actors + 2) << "the press on OK made an actor";
	// A name without a class makes no actor.
	Press(editor->GetActionWindow(), 1);
	editor->ClickAt(10, 10);
	const std::vector<ActorClassTable::EditorEntry> offered = ActorClassTable::EditorList();
	const auto granny =
	    std::find_if(offered.begin(), offered.end(),
	                 [](const ActorClassTable::EditorEntry& e) { return e.label == "Granny"; });
	ASSERT_NE(granny, offered.end());
	editor->GetNewCombo()->setSelected(int(granny - offered.begin()));
	Press(editor->GetNewWindow(), 0);
	EXPECT_EQ(level->GetAllActors().size(), actors + 2);

	// Pickups.
	Press(editor->GetToolWindow(), 4);
	Press(editor->GetActionWindow(), 1);
	editor->ClickAt(100.7f, 50.2f);
	ASSERT_EQ(editor->GetNewCombo()->getItemCount(), 12u);
	editor->GetNewCombo()->setSelected(2);
	Press(editor->GetNewWindow(), 0);
	const stBonus& added = level->GetBonusManager()->GetBonuses().back();
	EXPECT_EQ((BonusFile::Pickup{added.nType, added.nX, added.nY}), (BonusFile::Pickup{2, 100, 50}));
}

TEST_F(EditorLevelTest, APickedTriggerShowsItsRowsAndDelUnbindsItFirst)
{
	GSLevel* level = StartWithTool(1);
	IGMEditor* editor = Editor();
	const zov::core::position2d<int> at(240, 160);
	RightClick(at.X, at.Y);
	ASSERT_NE(editor->GetCurrentProxy(), nullptr);
	// Eight standard rows and the climb trigger's own one.
	ASSERT_EQ(editor->GetPropertyRows().size(), 9u);
	EXPECT_TRUE(editor->GetPropertyRows()[8].m_bAttribute);
	EXPECT_EQ(editor->GetPropertyRows()[8].m_name, L"Climb From Left Side");
	const zov::core::rect<int> window = editor->GetPropertyWindow()->getRelativePosition();
	// One line a row, each label left of its field, all inside the window.
	EXPECT_EQ(window.getHeight(), 50 + 5 + 8 * 20) << "as tall as the longer page";
	for (const SEditorPropertyRow& row : editor->GetPropertyRows())
	{
		ASSERT_NE(row.m_pLabel, nullptr);
		ASSERT_NE(row.m_pElement, nullptr);
		const zov::core::rect<int> label = row.m_pLabel->getAbsolutePosition();
		const zov::core::rect<int> field = row.m_pElement->getAbsolutePosition();
		EXPECT_EQ(label.UpperLeftCorner.Y, field.UpperLeftCorner.Y)
		    << std::string(row.m_name.begin(), row.m_name.end());
		EXPECT_LE(label.LowerRightCorner.X, field.UpperLeftCorner.X);
		EXPECT_GE(label.UpperLeftCorner.X, window.UpperLeftCorner.X);
		EXPECT_GE(label.UpperLeftCorner.Y, window.UpperLeftCorner.Y);
		EXPECT_LE(field.LowerRightCorner.Y, window.LowerRightCorner.Y);
		EXPECT_LE(field.LowerRightCorner.X, window.LowerRightCorner.X);
	}
	EXPECT_GE(window.UpperLeftCorner.X, 0);
	EXPECT_LE(window.LowerRightCorner.X, 480);
	EXPECT_GE(window.UpperLeftCorner.Y, 0);
	EXPECT_LE(window.LowerRightCorner.Y, 320) << "the window stays on the screen";
	const SEditorPropertyRow& type = editor->GetPropertyRows()[0];
	auto* combo = static_cast<zov::gui::IGUIComboBox*>(type.m_pElement);
	EXPECT_EQ(combo->getItemCount(), 13u);
	EXPECT_EQ(combo->getSelected(), 0);
	EXPECT_EQ(std::wstring(combo->getItem(0)), L"Climb");
	EXPECT_EQ(std::wstring(editor->GetPropertyRows()[1].m_pElement->getText()), L"60,30");

	// Del: the dog bound to it forgets it; the rows stay and reach nothing.
	CActor* dog = nullptr;
	for (CActor* a : level->GetAllActors())
		if (a->m_nClassID == 13)
			dog = a;
	ASSERT_NE(dog, nullptr);
	ASSERT_EQ(dog->GetBandTriggerIDs(), std::vector<int>{57});
	Press(editor->GetActionWindow(), 0);
	editor->ClickAt(500, 500);
	EXPECT_TRUE(level->GetTriggers().empty());
	EXPECT_EQ(editor->GetCurrentProxy(), nullptr);
	EXPECT_TRUE(dog->GetBandTriggerIDs().empty());
	EXPECT_EQ(editor->GetPropertyRows().size(), 9u);

	// An empty pick clears the window to 43 and keeps the page.
	editor->GetPropertyTabs()->setActiveTab(1);
	RightClick(150, 300);
	EXPECT_TRUE(editor->GetPropertyRows().empty());
	EXPECT_EQ(editor->GetPropertyWindow()->getRelativePosition().getHeight(), 43);
	EXPECT_EQ(editor->GetPropertyTabs()->getActiveTab(), 1);
	EXPECT_EQ(editor->GetCurrentAction(), IGM_ACTION_NONE);
}

// A picked ground line: its one "$Type" row lists the six kinds without the
// current one's mark and selects it; choosing the third entry sets that kind.
TEST_F(EditorLevelTest, APickedGroundLineListsItsKindsAndTakesTheChosenOne)
{
	GSLevel* level = StartWithTool(0);
	IGMEditor* editor = Editor();
	ASSERT_EQ(editor->GetCurrentTool(), IGM_TOOL_LINE);
	CLinePhysics* lines = CCurrentLevel::GetCurLinePhysics();
	ASSERT_NE(lines, nullptr);
	const zov::core::vector2df at = PointerToWholeWorld(level->GetCamera(), 240, 160);
	Line2DInfo* line = lines->CreateLine(GroundKindLists::LineTypeOfIndex(1));
	lines->AddPoint(at.X, at.Y, 0, line);
	lines->AddPoint(at.X + 100, at.Y, 1, line);
	lines->AddLine(line);
	// The frame's pick, as the editor's drawing runs it, then the right click.
	EditorInput pick = PhysicsEditorInput::At(level->GetCamera(), 240, 160);
	pick.button2Pressed = true;
	Physics::msSingleton->UpdateDebugLine(pick);
	RightClick(240, 160);
	ASSERT_NE(editor->GetCurrentProxy(), nullptr);
	ASSERT_EQ(editor->GetPropertyRows().size(), 1u);
	const SEditorPropertyRow& type = editor->GetPropertyRows()[0];
	EXPECT_EQ(type.m_name, L"$Type");
	auto* combo = static_cast<zov::gui::IGUIComboBox*>(type.m_pElement);
	const std::vector<std::wstring> kinds = {L"Wall",       L"Path",       L"Slope",
	                                         L"Slope_auto", L"Slope_manu", L"Pure"};
	ASSERT_EQ(combo->getItemCount(), kinds.size());
	for (zov::u32 i = 0; i < combo->getItemCount(); ++i)
		EXPECT_EQ(std::wstring(combo->getItem(i)), kinds[i]);
	EXPECT_EQ(combo->getSelected(), 1);

	combo->setSelected(2);
	zov::SEvent changed{};
	changed.EventType = zov::EET_GUI_EVENT;
	changed.GUIEvent.EventType = zov::gui::GUIEV_COMBO_BOX_CHANGED;
	changed.GUIEvent.Caller = combo;
	EXPECT_TRUE(editor->OnEvent(changed));
	EXPECT_EQ(line->type, GroundKindLists::LineTypeOfIndex(2));
}

// The Line tool from the desktop keyboard: Insert starts a line under the
// pointer, its end follows the pointer, Insert again ends it.
TEST_F(EditorLevelTest, InsertDrawsAGroundLineUnderThePointer)
{
	GSLevel* level = StartWithTool(0);
	IGMEditor* editor = Editor();
	ASSERT_EQ(editor->GetCurrentTool(), IGM_TOOL_LINE);
	CLinePhysics* lines = CCurrentLevel::GetCurLinePhysics();
	ASSERT_NE(lines, nullptr);
	const int before = lines->GetLineInfoPoolSize();
	constexpr int kInsert = 45;
	// A frame, then the line tool's step as the editor's drawing runs it.
	auto EditorFrame = [&]
	{
		Frame();
		Physics::msSingleton->UpdateDebugLine(PhysicsEditorInput::Read(level->GetCamera()));
	};
	Pointer(zov::EMIE_MOUSE_MOVED, 200, 250);
	EditorFrame();
	Key(kInsert);
	EditorFrame();
	Pointer(zov::EMIE_MOUSE_MOVED, 320, 250);
	EditorFrame();
	Key(kInsert);
	EditorFrame();
	ASSERT_EQ(lines->GetLineInfoPoolSize(), before + 1);
	const Line2DInfo* line = lines->GetLine(before);
	ASSERT_NE(line, nullptr);
	ASSERT_EQ(line->points.size(), 2u);
	const zov::core::vector2df start = PointerToWholeWorld(level->GetCamera(), 200, 250);
	const zov::core::vector2df end = PointerToWholeWorld(level->GetCamera(), 320, 250);
	EXPECT_FLOAT_EQ(line->points.begin()->x, start.X);
	EXPECT_FLOAT_EQ(line->points.begin()->y, start.Y);
	EXPECT_FLOAT_EQ(line->points.getLast()->x, end.X);
	EXPECT_FLOAT_EQ(line->points.getLast()->y, end.Y);
	// Delete over its end removes it again.
	Key(46);
	EditorFrame();
	EXPECT_EQ(lines->GetLineInfoPoolSize(), before);
}

// An actor's "POSX" row, entered, rewrites its record and moves it; it keeps
// its one body in the physics world.
TEST_F(EditorLevelTest, AnEnteredActorRowMovesItAndKeepsItsOneBody)
{
	GSLevel* level = StartWithTool(3);
	IGMEditor* editor = Editor();
	CLevelActor* dog = nullptr;
	for (CActor* a : level->GetAllActors())
		if (a->m_nClassID == 13)
			dog = dynamic_cast<CLevelActor*>(a);
	ASSERT_NE(dog, nullptr);
	ASSERT_TRUE(dog->HasCollision());
	level->GetWorld().InActivateActor(dog);
	level->ActivateActor(dog, true);
	const b2Body* body = dog->GetBody();
	ASSERT_NE(body, nullptr);
	b2World* world = Physics::msSingleton->GetWorld();
	const int bodies = world->GetBodyCount();
	auto shapes = [body]
	{
		int n = 0;
		for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
			++n;
		return n;
	};
	const int fixtures = shapes();

	const zov::core::vector2df at = WorldToPointer(level->GetCamera(), dog->GetWorldPos());
	RightClick(int(at.X), int(at.Y));
	ASSERT_NE(dynamic_cast<ActorObjectProxy*>(editor->GetCurrentProxy()), nullptr);
	const auto posx = std::find_if(editor->GetPropertyRows().begin(), editor->GetPropertyRows().end(),
	                               [](const SEditorPropertyRow& r) { return r.m_name == L"POSX"; });
	ASSERT_NE(posx, editor->GetPropertyRows().end());
	posx->m_pElement->setText(L"250");
	zov::SEvent enter{};
	enter.EventType = zov::EET_GUI_EVENT;
	enter.GUIEvent.EventType = zov::gui::GUIEV_EDITBOX_ENTER;
	enter.GUIEvent.Caller = posx->m_pElement;
	EXPECT_TRUE(editor->OnEvent(enter));
	EXPECT_EQ(dog->GetRecord().words[ActorRecord::POSX], 250);
	EXPECT_FLOAT_EQ(dog->GetWorldPos().X, 250.f);
	EXPECT_EQ(dog->GetBody(), body);
	EXPECT_EQ(world->GetBodyCount(), bodies);
	EXPECT_EQ(shapes(), fixtures);
}

TEST_F(EditorLevelTest, SaveCurrentLevelWritesFourFilesThatLoadBackTheSame)
{
	GSLevel* level = StartEditedLevel();
	IGMEditor* editor = Editor();
	Key(IGMEditor::KEY_F2);
	editor->RunMenuCommand(IGM_CMD_SAVE_CURRENT_LEVEL, nullptr);
	const auto out = [&](const char* name) { return editorDir / name; };
	for (const char* f :
	     {"first_saved.bin", "first_actors_saved.xml", "first_triggers_saved.xml", "first_bonus_saved.xml"})
		EXPECT_TRUE(std::filesystem::is_regular_file(out(f))) << f;
	const std::string triggers = ReadAll(out("first_triggers_saved.xml"));
	const std::string actors = ReadAll(out("first_actors_saved.xml"));
	editor->RunMenuCommand(IGM_CMD_SAVE_CURRENT_LEVEL, nullptr);
	EXPECT_EQ(ReadAll(out("first_triggers_saved.xml")), triggers) << "a second save is byte-equal";
	EXPECT_EQ(ReadAll(out("first_actors_saved.xml")), actors);

	LevelFileLoader loader(m_device->getFileSystem(), LogError);
	std::vector<TriggerRecord> records;
	int largest = 0;
	ASSERT_TRUE(loader.LoadTriggers(out("first_triggers_saved.xml").c_str(), records, largest));
	ASSERT_EQ(records.size(), 1u);
	EXPECT_EQ(records[0], level->GetTriggers()[0]->GetRecord());
	std::vector<BonusFile::Pickup> pickups;
	ASSERT_TRUE(loader.LoadPickups(out("first_bonus_saved.xml").c_str(), pickups));
	EXPECT_EQ(pickups, (std::vector<BonusFile::Pickup>{{3, -40, 1200}}));
	std::vector<ActorRecord> loaded;
	ASSERT_TRUE(loader.LoadActors(out("first_actors_saved.xml").c_str(),
	                              [&](const ActorRecord& r)
	                              {
		                              loaded.push_back(r);
		                              return true;
	                              }));
	ASSERT_EQ(loaded.size(), level->GetAllActors().size());
	const auto dog = std::find_if(loaded.begin(), loaded.end(),
	                              [](const ActorRecord& r) { return r.words[ActorRecord::CLASS_ID] == 13; });
	ASSERT_NE(dog, loaded.end());
	EXPECT_EQ(dog->words[ActorRecord::BandedTriggers], 1);
	EXPECT_EQ(dog->words[ActorRecord::BandedTriggers + 1], 57);

	// "Save Triggers" keeps the file's own name; "Load Triggers" prefers that copy.
	editor->RunMenuCommand(IGM_CMD_SAVE_TRIGGERS, nullptr);
	EXPECT_TRUE(std::filesystem::is_regular_file(out("first_triggers.xml")));

	// The ground reads back to the same map: a read reverses the polygons'
	// order, so two reads and saves give the first bytes again.
	Physics* physics = Physics::msSingleton;
	ASSERT_NE(physics, nullptr);
	const std::vector<std::uint8_t> ground = physics->BuildMapBytes();
	EXPECT_EQ(ReadAll(out("first_saved.bin")), std::string(ground.begin(), ground.end()));
	ASSERT_TRUE(EditorLevelFiles(*level).LoadPhysics(out("first_saved.bin").string()));
	const std::vector<std::uint8_t> reversed = physics->BuildMapBytes();
	std::ofstream(out("reversed.bin"), std::ios::binary)
	    .write(reinterpret_cast<const char*>(reversed.data()), std::streamsize(reversed.size()));
	ASSERT_TRUE(EditorLevelFiles(*level).LoadPhysics(out("reversed.bin").string()));
	EXPECT_EQ(physics->BuildMapBytes(), ground);
	std::filesystem::remove(out("reversed.bin"));
	// The pickup read with the level is enabled.
	ASSERT_EQ(level->GetBonusManager()->GetBonuses().size(), 1u);
	EXPECT_EQ(level->GetBonusManager()->GetBonuses()[0].bActive, 1);

	// A write, sync or rename that fails leaves the old files whole and no temporary behind.
	level->GetTriggers()[0]->SetBox({0, 0, 5, 5});
	SaveFile::Calls& calls = SaveFile::SystemCalls();
	const SaveFile::Calls saved = calls;
	const std::pair<const char*, void (*)(SaveFile::Calls&)> failures[] = {
	    {"write",
	     [](SaveFile::Calls& c) { c.write = [](int, const void*, std::size_t) -> ssize_t { return -1; }; }},
	    {"fsync", [](SaveFile::Calls& c) { c.fsync = [](int) { return -1; }; }},
	    {"rename", [](SaveFile::Calls& c) { c.rename = [](const char*, const char*) { return -1; }; }},
	};
	for (const auto& [what, fail] : failures)
	{
		fail(calls);
		errno = EIO;
		editor->RunMenuCommand(IGM_CMD_SAVE_CURRENT_LEVEL, nullptr);
		calls = saved;
		EXPECT_EQ(ReadAll(out("first_triggers_saved.xml")), triggers) << what;
		EXPECT_EQ(ReadAll(out("first_actors_saved.xml")), actors) << what;
		for (const auto& entry : std::filesystem::directory_iterator(editorDir))
			EXPECT_NE(entry.path().extension(), ".tmp") << what << " " << entry.path();
	}

	// A folder that cannot be made writes nothing anywhere.
	setenv("QUILLMOTH_EDITOR_DIR", (out("first_triggers.xml") / "sub").c_str(), 1);
	EXPECT_FALSE(EditorLevelFiles(*level).SaveCurrentLevel());
	EXPECT_EQ(ReadAll(out("first_triggers_saved.xml")), triggers);
}

TEST_F(EditorLevelTest, EqualBaseNamesAreRefusedBeforeAnythingIsWritten)
{
	StartEditedLevel();
	IGMEditor* editor = Editor();
	CCurrentLevel::m_curLevelBonusFile = "lv/first_triggers.bin";
	editor->RunMenuCommand(IGM_CMD_SAVE_CURRENT_LEVEL, nullptr);
	EXPECT_FALSE(std::filesystem::exists(editorDir / "first_actors_saved.xml"));
}

// The link tool: a press on a trigger's pin drags a link; the release binds
// the trigger to the actor under the pointer only (the later of two that
// overlap), or, over nothing, to none and puts the pin back on the trigger.
TEST_F(EditorLevelTest, TheLinkToolBindsATriggerToTheActorItIsDroppedOn)
{
	GSLevel* level = StartEditedLevel();
	IGMEditor* editor = Editor();
	Key(IGMEditor::KEY_F2);
	Key(IGMEditor::KEY_F3);
	Press(editor->GetToolWindow(), 1);
	// The dog is bound to the trigger; the other actor is free.
	const std::vector<CActor*>& actors = level->GetAllActors();
	ASSERT_GE(actors.size(), 2u);
	const int dogIndex = actors[0]->m_nClassID == 13 ? 0 : 1;
	const int otherIndex = 1 - dogIndex;
	CActor* dog = actors[std::size_t(dogIndex)];
	CActor* other = actors[std::size_t(otherIndex)];
	ASSERT_EQ(dog->m_nClassID, 13);
	const Camera& camera = level->GetCamera();
	const zov::core::vector2df otherAt = PointerToWorld(camera, 120, 250);
	const zov::core::vector2df dogAt = PointerToWorld(camera, 380, 250);
	other->SetPosition(otherAt.X, otherAt.Y);
	dog->SetPosition(dogAt.X, dogAt.Y);
	CTrigger* trigger = level->GetTriggers()[0];
	EditorLinkTool& tool = editor->GetLinkTool();
	auto step = [&](zov::EMOUSE_INPUT_EVENT kind, int x, int y)
	{
		Pointer(kind, x, y);
		Frame();
		tool.Update(*level);
	};
	// Idle, the bound trigger's pin sits on the dog.
	step(zov::EMIE_MOUSE_MOVED, 200, 100);
	const zov::core::vector2df dogNow = dog->GetWorldPos();
	EXPECT_EQ(trigger->GetPinBox().getCenter(), zov::core::vector2d<int>(int(dogNow.X), int(dogNow.Y)));

	auto drag = [&](int fromX, int fromY, int toX, int toY)
	{
		step(zov::EMIE_MOUSE_MOVED, fromX, fromY);
		step(zov::EMIE_LMOUSE_PRESSED_DOWN, fromX, fromY);
		EXPECT_EQ(tool.GetState(), 1);
		EXPECT_EQ(tool.GetPickedTrigger(), 0);
		step(zov::EMIE_MOUSE_MOVED, toX, toY);
		const int target = tool.GetTargetActor();
		step(zov::EMIE_LMOUSE_LEFT_UP, toX, toY);
		EXPECT_EQ(tool.GetState(), 0);
		return target;
	};
	EXPECT_EQ(drag(380, 250, 125, 245), otherIndex);
	EXPECT_EQ(other->GetBandTriggerIDs(), std::vector<int>{57});
	EXPECT_TRUE(dog->GetBandTriggerIDs().empty());

	EXPECT_EQ(drag(120, 250, 240, 300), -1);
	EXPECT_TRUE(other->GetBandTriggerIDs().empty());
	EXPECT_TRUE(dog->GetBandTriggerIDs().empty());
	const zov::core::position2d<int> corner = trigger->GetBox().UpperLeftCorner;
	EXPECT_EQ(trigger->GetPinBox(), zov::core::rect<int>(corner.X, corner.Y - 10, corner.X + 6, corner.Y));

	// Both squares hold the pointer: the later actor takes it.
	other->SetPosition(dogAt.X - 10, dogAt.Y);
	const zov::core::vector2df pin = WorldToPointer(camera, {float(corner.X + 3), float(corner.Y - 5)});
	const int later = std::max(dogIndex, otherIndex);
	EXPECT_EQ(drag(int(pin.X), int(pin.Y), 375, 250), later);
	EXPECT_EQ(actors[std::size_t(later)]->GetBandTriggerIDs(), std::vector<int>{57});
	EXPECT_TRUE(actors[std::size_t(1 - later)]->GetBandTriggerIDs().empty());
}

// "Load Triggers" reads the editor folder's copy when there is one, the
// level's own file otherwise; a copy that cannot be read leaves the level's
// triggers alone. Either way the picked proxy goes.
TEST_F(EditorLevelTest, LoadTriggersPrefersTheSavedCopyAndKeepsTheLevelsOnAFault)
{
	GSLevel* level = StartWithTool(1);
	IGMEditor* editor = Editor();
	const zov::core::rect<int> centred = level->GetTriggers()[0]->GetBox();
	editor->RunMenuCommand(IGM_CMD_SAVE_TRIGGERS, nullptr);
	RightClick(240, 160);
	ASSERT_NE(editor->GetCurrentProxy(), nullptr);

	level->GetTriggers()[0]->SetBox({0, 0, 5, 5});
	editor->RunMenuCommand(IGM_CMD_LOAD_TRIGGERS, nullptr);
	EXPECT_EQ(editor->GetCurrentProxy(), nullptr);
	EXPECT_TRUE(editor->GetPropertyRows().empty());
	ASSERT_EQ(level->GetTriggers().size(), 1u);
	EXPECT_EQ(level->GetTriggers()[0]->GetBox(), centred) << "the saved copy was read";
	EXPECT_EQ(level->GetTriggers()[0]->GetId(), 57);
	EXPECT_EQ(level->GetWorld().GetLargestTriggerId(), 57);

	const std::filesystem::path copy = editorDir / "first_triggers.xml";
	const CTrigger* kept = level->GetTriggers()[0];
	std::ofstream(copy, std::ios::binary | std::ios::trunc) << "<Triggers><Trigger Type=\"5\">";
	EXPECT_FALSE(EditorLevelFiles(*level).LoadTriggers());
	ASSERT_EQ(level->GetTriggers().size(), 1u);
	EXPECT_EQ(level->GetTriggers()[0], kept);

	std::filesystem::remove(copy);
	editor->RunMenuCommand(IGM_CMD_LOAD_TRIGGERS, nullptr);
	ASSERT_EQ(level->GetTriggers().size(), 1u);
	EXPECT_EQ(level->GetTriggers()[0]->GetBox(), zov::core::rect<int>(100, 200, 160, 230));
}

// Another level of the table loaded in the editor: the actors read from it
// ask the level for that level's kind; a level outside the table changes
// nothing.
TEST_F(EditorLevelTest, ALevelLoadedInTheEditorAnswersWithItsOwnKind)
{
	MakeTestLevel({LevelEntry("first"), LevelEntry("fall", true, LEVEL_TYPE_FALL)});
	GSLevel* level = StartTestLevel();
	ASSERT_TRUE(level->IsLoadingEnded());
	EXPECT_EQ(level->GetLevelType(), LEVEL_TYPE_NORMAL);
	ASSERT_TRUE(EditorLevelFiles(*level).LoadLevel(1));
	EXPECT_EQ(level->GetLevelType(), LEVEL_TYPE_FALL);
	EXPECT_FALSE(EditorLevelFiles(*level).LoadLevel(7));
	EXPECT_EQ(level->GetLevelType(), LEVEL_TYPE_FALL);
}

// The bar's six entries, in order, each opening its own drop-down from the
// spot a tester clicks for it (the real fonts' widths: EditorMenuBarTest).
TEST_F(EditorLevelTest, TheBarsSixEntriesOpenTheirOwnDropDownsWhereClicked)
{
	StartEditedLevel();
	IGMEditor* editor = Editor();
	Key(IGMEditor::KEY_F2);
	zov::gui::IGUIContextMenu* bar = editor->GetMenuBar();
	struct Spot
	{
		int x;
		const wchar_t* label;
	};
	const Spot spots[] = {{15, L"File"},   {48, L"View"},        {88, L"Level File"},
	                      {135, L"Level"}, {180, L"Save Level"}, {235, L"Layer View"}};
	ASSERT_EQ(bar->getItemCount(), std::size(spots));
	for (zov::u32 i = 0; i < std::size(spots); ++i)
	{
		const Spot& s = spots[i];
		EXPECT_EQ(std::wstring(bar->getItemText(i)), s.label);
		Click(s.x, 8);
		EXPECT_EQ(bar->getSelectedItem(), int(i)) << s.x;
		ASSERT_NE(bar->getSubMenu(i), nullptr);
		EXPECT_TRUE(bar->getSubMenu(i)->isVisible()) << s.label;
		Click(470, 310); // closes it again
	}
}

// "Load Level Actors" chosen in its menu suspends the level, checks the
// "Suspend Level Update" item below it and opens the file dialog.
TEST_F(EditorLevelTest, LoadLevelActorsFromTheMenuSuspendsAndChecksTheNextItem)
{
	GSLevel* level = StartEditedLevel();
	IGMEditor* editor = Editor();
	Key(IGMEditor::KEY_F2);
	zov::gui::IGUIContextMenu* menu = editor->GetLevelFileMenu();
	ASSERT_EQ(menu->getItemCommandId(2), int(IGM_CMD_LOAD_ACTORS));
	ASSERT_FALSE(menu->isItemChecked(3));
	// The bar's "Level File" entry opens the menu.
	for (int x = 2; x < 300 && !menu->isVisible(); x += 4)
		Click(x, 8);
	ASSERT_TRUE(menu->isVisible());
	// Its rows share its height; the third is "Load Level Actors".
	const zov::core::rect<int> r = menu->getAbsolutePosition();
	const int y = r.UpperLeftCorner.Y + r.getHeight() * 5 / (2 * int(menu->getItemCount()));
	Pointer(zov::EMIE_MOUSE_MOVED, r.getCenter().X, y);
	Click(r.getCenter().X, y);
	EXPECT_TRUE(level->IsUpdateSuspended());
	EXPECT_TRUE(menu->isItemChecked(3));
	bool dialog = false;
	for (zov::gui::IGUIElement* e : m_device->getGUIEnvironment()->getRootGUIElement()->getChildren())
		dialog = dialog || e->getType() == zov::gui::EGUIT_FILE_OPEN_DIALOG ||
		         e->getType() == zov::gui::EGUIT_MODAL_SCREEN;
	EXPECT_TRUE(dialog);
}

TEST_F(EditorLevelTest, LoadLevelForegroundDrawsTheChosenSceneryInANewNode)
{
	GSLevel* level = StartEditedLevel();
	VKLevelSceneNode* before = level->GetLayerNode();
	ASSERT_NE(before, nullptr);
	ASSERT_EQ(level->GetForgroundLayerNum(), 2);

	// The level's own scenery with a third layer in front of it.
	zov::test::TestLevel scenery = qm_test::DefaultTestLevel();
	LayerGeometry::Layer front = scenery.scenery.layers[1];
	front.group = 2;
	scenery.scenery.layers.push_back(front);
	// In the test's folder, as the file dialog names a file of the working folder.
	zov::test::WriteBytes("front.bg", LayerGeometryWriter::Encode(scenery.scenery));

	EXPECT_FALSE(EditorLevelFiles(*level).LoadForeground("none.bg"));
	EXPECT_EQ(level->GetLayerNode(), before) << "a file that does not load keeps the level's scenery";

	ASSERT_TRUE(EditorLevelFiles(*level).LoadForeground("front.bg"));
	VKLevelSceneNode* loaded = level->GetLayerNode();
	ASSERT_NE(loaded, before);
	EXPECT_EQ(level->GetForgroundLayerNum(), 3);
	EXPECT_LT(loaded->GetCurrentBlock(), 0) << "not drawn before the next frame";
	// The level draws through the game's graphics service.
	Graphics graphics(m_device, m_device->getVideoDriver());
	Root::GetSingletonPtr()->SetGraphics(&graphics);
	DrawnFrame();
	Root::GetSingletonPtr()->SetGraphics(nullptr);
	EXPECT_GE(loaded->GetCurrentBlock(), 0) << "the frame drew the block under the camera";
}
