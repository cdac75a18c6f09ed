/*
 * Runs the in-level editor: it builds its windows and menu bar once, routes device events to them,
 * and draws triggers, ground marks and the GUI over the level. Tool and action buttons set
 * m_nCurTool and m_nCurAction. A right click picks the object for the tool and wraps it in a proxy
 * that fills the property rows, and edits in a row go back through that proxy; a left click
 * carries out the action. Loading triggers, actors or a level drops the proxy first. Init has to
 * run before the windows can be used.
 */
#include "GameState/Editor/IGMEditor.h"

#include "3D/Graphics.h"
#include "AI/Common/BonusManager.h"
#include "AI/Framework/Actor.h"
#include "AI/Trigger/Trigger.h"
#include "Common/GameKeys.h"
#include "Common/Input/KeyRoute.h"
#include "Common/Input/Keyboard.h"
#include "Common/ShellGlobals.h"
#include "Game/CLevelTable.h"
#include "Game/Camera/Camera.h"
#include "Game/LevelData/ActorClassTable.h"
#include "Game/Physics/Physics.h"
#include "Game/Root.h"
#include "Game/StateServices.h"
#include "GameState/Editor/ActorObjectProxy.h"
#include "GameState/Editor/BonusObjectProxy.h"
#include "GameState/Editor/EditorLevelFiles.h"
#include "GameState/Editor/EditorPointer.h"
#include "GameState/Editor/EditorPropertyRow.h"
#include "GameState/Editor/EditorSkin.h"
#include "GameState/Editor/IEditorLevel.h"
#include "GameState/Editor/PhyBoxObjectProxy.h"
#include "GameState/Editor/PhyLineObjectProxy.h"
#include "GameState/Editor/PhysicsEditorInput.h"
#include "GameState/Editor/PhysicsMapMarks.h"
#include "GameState/Editor/TriggerObjectProxy.h"
#include "GameState/Level/LevelActorWorld.h"
#include "GameState/Level/LevelMusicPlayer.h"
#include "MediaPlayer/InGameMediaPlayer.h"
#include "ZovDevice.h"
#include "gui/IGUIButton.h"
#include "gui/IGUICheckBox.h"
#include "gui/IGUIComboBox.h"
#include "gui/IGUIContextMenu.h"
#include "gui/IGUIEditBox.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFileOpenDialog.h"
#include "gui/IGUIStaticText.h"
#include "gui/IGUITab.h"
#include "gui/IGUITabControl.h"
#include "gui/IGUIWindow.h"
#include "io/EAttributeTypes.h"
#include "video/IVideoDriver.h"
#include "video/SMaterial.h"

#include <algorithm>
#include <string>

namespace
{
using namespace zov::gui;
using zov::core::rect;

// The one editor: GetIGMEditor makes it on first use and ReleaseIGMEditor deletes it.
IGMEditor* g_editor = nullptr;

// The property window's rows: one line each, a label then its field; a
// column holds as many as fit the 320-pixel screen under the window's bars.
constexpr int RowStep = 20;
// Thirteen rows make a window 50 + 5 + 13 * 20 = 315 pixels high; a fourteenth would pass the 320
// of the screen.
constexpr int RowsPerColumn = 13;
// A row is 190 wide, which leaves 5 pixels between two columns.
constexpr int ColumnStep = 195;
constexpr int FieldX = 80;
constexpr int RowWidth = 190;

// The standard rows every proxy kind shows before its own attributes.
struct FixedRow
{
	// A leading $ asks for a choice list and a leading ! for a read-only field; CreateProperty
	// cuts the mark from the label.
	const wchar_t* name;
	int type;
};

// The names are also the keys that the property code passes to the proxy, marks included, so
// changing a text here changes the key it is looked up by.
std::vector<FixedRow> FixedRowsOf(int proxyType)
{
	using namespace zov::io;
	switch (proxyType)
	{
	case PROXY_TYPE_TRIGGER:
		return {{L"$Type", EAT_INT}, {L"Rect", EAT_POSITION}, {L"ID", EAT_INT},    {L"Player Count", EAT_INT},
		        {L"Easy", EAT_BOOL}, {L"Normal", EAT_BOOL},   {L"Hard", EAT_BOOL}, {L"Original", EAT_BOOL}};
	case PROXY_TYPE_ACTOR:
		return {{L"Player Count", EAT_INT}, {L"Easy", EAT_BOOL},     {L"Normal", EAT_BOOL},
		        {L"Hard", EAT_BOOL},        {L"Original", EAT_BOOL}, {L"Kill Me U Got Score:", EAT_INT}};
	default:
		return {{L"$Type", EAT_INT}};
	}
}

std::wstring WidenText(const char* text)
{
	// Going through unsigned char keeps bytes from 0x80 up positive, where a signed char would
	// widen to a negative value. Null gives an empty string.
	std::wstring out;
	for (; text && *text; ++text)
		out += static_cast<wchar_t>(static_cast<unsigned char>(*text));
	return out;
}

std::string NarrowString(const std::wstring& text)
{
	// Keeps the low byte of each character, which undoes WidenText exactly; characters above 0xFF
	// lose their upper part.
	std::string out;
	for (wchar_t c : text)
		out += static_cast<char>(c);
	return out;
}

// The class id of the New window's label; -1 for text no label spells.
int EditorClassOf(const wchar_t* label)
{
	std::string narrow;
	for (; label && *label; ++label)
	{
		// Refused rather than cut to a byte: 0x141 would otherwise turn into 0x41 and pass for the
		// letter A.
		if (static_cast<unsigned long>(*label) > 0x7F)
			return -1;
		narrow += static_cast<char>(*label);
	}
	return ActorClassTable::FindEditorId(narrow);
}
} // namespace

IGMEditor* GetIGMEditor()
{
	if (!g_editor)
		g_editor = new IGMEditor();
	return g_editor;
}

// Null before the first GetIGMEditor and after a release, for callers that must not bring an
// editor into being.
IGMEditor* FindIGMEditor()
{
	return g_editor;
}

void ReleaseIGMEditor()
{
	delete g_editor;
	// Cleared so that the next GetIGMEditor builds a new editor instead of returning the deleted
	// one.
	g_editor = nullptr;
}

IGMEditor::~IGMEditor()
{
	DropProxy();
	m_properties.clear();
	// Its windows go with it: a later editor must not receive their clicks.
	for (IGUIElement* e : m_topElements)
	{
		// remove takes the element out of the GUI tree and drop gives back the reference taken
		// when it was created. That reference keeps the element alive between the two calls.
		e->remove();
		e->drop();
	}
	m_topElements.clear();
}

IGUIEnvironment* IGMEditor::Gui() const
{
	return m_pDevice ? m_pDevice->getGUIEnvironment() : nullptr;
}

void IGMEditor::Init(zov::ZovDevice* device, IEditorLevel* level)
{
	m_pDevice = device;
	m_pLevel = level;
	// Its key bits come from keys no game key uses (Delete, Insert).
	if (Keyboard* keys = KeyRoute::GameKeyboard())
		for (const KeyListEntry& entry : EDITOR_KEY_LIST)
			keys->MapKey(entry.code, entry.gameKeys);
	// A repeated Init stops here: the device, the level and the key mapping are renewed and the
	// windows kept. Without a GUI the flag stays false, so a later call can still build them.
	if (!Gui() || m_bInitialised)
		return;
	// The result is not needed: the windows are built even when a font cannot be read.
	EditorSkin::Apply(*Gui(), (std::string(appPath) + EditorSkin::FontPath).c_str(),
	                  (std::string(appPath) + EditorSkin::MenuFontPath).c_str());
	CreateToolBar();
	CreatePropertiesWindow();
	CreateMenuBar();
	m_bInitialised = true;
	// This has to follow m_bInitialised = true, since SetShown leaves the windows alone before
	// that. It also records which windows are open at the start, for the first F2 to restore.
	SetShown(false);
}

// ---- Windows and menus -------------------------------------------------------

void IGMEditor::CreateToolBar()
{
	IGUIEnvironment* gui = Gui();
	// Every window kept here is grabbed, so the member pointers stay valid until the destructor
	// drops them.
	auto keep = [this](IGUIElement* e)
	{
		e->grab();
		m_topElements.push_back(e);
	};
	// The buttons start below each window's title bar.
	m_pToolWindow = gui->addWindow(rect<int>(0, 18, 65, 132), false, L"Tools", nullptr, WINDOW_TOOLS);
	keep(m_pToolWindow);
	struct ButtonSpec
	{
		const wchar_t* text;
		int top;
		int id;
	};
	// The last number is the button's id, an index into the tools table of ToolWindowButton; it
	// does not follow the order on screen.
	for (const ButtonSpec& b :
	     {ButtonSpec{L"Box", 16, 2}, ButtonSpec{L"Trigger", 35, 1}, ButtonSpec{L"Line", 54, 0},
	      ButtonSpec{L"Actor", 73, 3}, ButtonSpec{L"Bonus", 92, 4}})
		gui->addButton(rect<int>(5, b.top, 60, b.top + 19), m_pToolWindow, b.id, b.text)
		    ->setIsPushButton(true);
	// Wide enough that its title ends before the close box.
	m_pActionWindow = gui->addWindow(rect<int>(0, 134, 84, 210), false, L"Actions", nullptr, WINDOW_ACTION);
	keep(m_pActionWindow);
	// ActionWindowButton reads these ids: 0 deletes, 1 adds, 2 moves.
	for (const ButtonSpec& b :
	     {ButtonSpec{L"Del", 16, 0}, ButtonSpec{L"Move", 35, 2}, ButtonSpec{L"Add", 54, 1}})
		gui->addButton(rect<int>(5, b.top, 79, b.top + 19), m_pActionWindow, b.id, b.text)
		    ->setIsPushButton(true);
}

void IGMEditor::CreatePropertiesWindow()
{
	if (m_pPropertyWindow)
		return;
	IGUIEnvironment* gui = Gui();
	m_pPropertyWindow =
	    gui->addWindow(rect<int>(280, 18, 480, 61), false, L"Properties", nullptr, WINDOW_PROPERTIES);
	m_pPropertyWindow->grab();
	m_topElements.push_back(m_pPropertyWindow);
	m_pPropertyTabs =
	    gui->addTabControl(rect<int>(0, 20, 198, 50), m_pPropertyWindow, false, false, TAB_CONTROL);
	m_pPropertyTabs->setTabHeight(20);
	m_pStandardTab = m_pPropertyTabs->addTab(L"standard", -1);
	m_pCustomTab = m_pPropertyTabs->addTab(L"custom", -1);

	m_pNewWindow = gui->addWindow(rect<int>(320, 18, 480, 213), false, L"New", nullptr, WINDOW_NEW);
	m_pNewWindow->grab();
	m_topElements.push_back(m_pNewWindow);
	gui->addButton(rect<int>(5, 140, 60, 160), m_pNewWindow, 0, L"OK");
	gui->addButton(rect<int>(100, 140, 155, 160), m_pNewWindow, 1, L"CANCEL");
	gui->addButton(rect<int>(2, 170, 155, 190), m_pNewWindow, 2, L"ADD MANY");
	// The id 1 sets this list apart from the property rows' combo boxes, which have id 0; OnGui
	// tells them apart by it.
	m_pNewCombo = gui->addComboBox(rect<int>(5, 25, 130, 40), m_pNewWindow, 1);
	m_pNewWindow->setVisible(false);
}

void IGMEditor::CreateMenuBar()
{
	IGUIEnvironment* gui = Gui();
	m_pMenuBar = gui->addMenu(nullptr, -1);
	m_pMenuBar->grab();
	m_topElements.push_back(m_pMenuBar);
	// Adds a title to the bar and returns its index along with its drop-down.
	auto bar = [this](const wchar_t* text)
	{
		const zov::u32 index = m_pMenuBar->addItem(text, -1, true, true, false);
		return std::make_pair(int(index), m_pMenuBar->getSubMenu(index));
	};
	IGUIContextMenu* file = bar(L"File").second;
	file->addItem(L"Return", IGM_CMD_RETURN);
	file->addItem(L"Save Triggers", IGM_CMD_SAVE_TRIGGERS);
	file->addItem(L"Load Triggers", IGM_CMD_LOAD_TRIGGERS);
	file->addItem(L"Save Level Phy", IGM_CMD_SAVE_LEVEL_PHY);
	file->addItem(L"Save Level Actor", IGM_CMD_SAVE_LEVEL_ACTOR);
	IGUIContextMenu* view = bar(L"View").second;
	view->addItem(L"Tool Window Visible", IGM_CMD_TOOL_WINDOW, true, false, true);
	view->addItem(L"Property Window Visible", IGM_CMD_PROPERTY_WINDOW, true, false, true);
	m_pLevelFileMenu = bar(L"Level File").second;
	m_pLevelFileMenu->addItem(L"Load Level Foreground", IGM_CMD_LOAD_FOREGROUND);
	m_pLevelFileMenu->addItem(L"Load Level PhyBox", IGM_CMD_LOAD_PHYBOX);
	m_pLevelFileMenu->addItem(L"Load Level Actors", IGM_CMD_LOAD_ACTORS);
	// This item has to follow Load Level Actors directly, because that command ticks the item
	// after its own.
	m_pLevelFileMenu->addItem(L"Suspend Level Update", IGM_CMD_SUSPEND);
	// A long level list goes in groups, each a drop-down that fits the screen.
	IGUIContextMenu* levels = bar(L"Level").second;
	const int total = CLevelTable::m_totalLevelNumber;
	// With 20 levels the groups read Levels 1-15 and Levels 16-20; with 31 the last one is just
	// Level 31. Up to 15 levels go straight into the menu.
	constexpr int group = 15;
	for (int first = 1; first <= total; first += group)
	{
		IGUIContextMenu* into = levels;
		if (total > group)
		{
			const int last = std::min(total, first + group - 1);
			const std::wstring name =
			    first == last ? L"Level " + std::to_wstring(first)
			                  : L"Levels " + std::to_wstring(first) + L"-" + std::to_wstring(last);
			into = levels->getSubMenu(levels->addItem(name.c_str(), -1, true, true));
		}
		// Labels count from 1 and commands from 0: level 1 gets IGM_CMD_LOAD_LEVEL_FIRST itself,
		// and RunMenuCommand subtracts that again to get index 0.
		for (int i = first; i <= total && i < first + group; ++i)
			into->addItem((L"Load Level " + std::to_wstring(i)).c_str(), IGM_CMD_LOAD_LEVEL_FIRST - 1 + i);
	}
	bar(L"Save Level").second->addItem(L"Save Current Level", IGM_CMD_SAVE_CURRENT_LEVEL);
	const auto layers = bar(L"Layer View");
	m_nLayerViewItem = layers.first;
	m_pLayerViewMenu = layers.second;
}

void IGMEditor::SetShown(bool shown)
{
	const bool wasShown = m_bVisible;
	m_bVisible = shown;
	if (!m_bInitialised)
		return;
	// The music button sits under the menu bar: away while the editor is up.
	if (shown != wasShown)
		LevelMusicPlayer::Switch(shown ? InGameMediaPlayer::STATE_HIDDEN : InGameMediaPlayer::STATE_ICON);
	// Hidden, its elements take no clicks; shown again, each comes back as it was.
	if (!shown)
	{
		// One entry for each top element in the same order, since the branch below matches the two
		// lists by index.
		m_shownBeforeHide.clear();
		for (IGUIElement* e : m_topElements)
		{
			m_shownBeforeHide.push_back(e->isVisible());
			e->setVisible(false);
		}
		// Without this a hidden edit box would keep the focus. Focus held outside the editor's
		// windows is left alone.
		if (IGUIEnvironment* gui = Gui())
			if (IGUIElement* focus = gui->getFocus(); focus && OwnsElement(focus))
				gui->removeFocus(focus);
		// Ends any hold here, because HoldsPointer returns early while the editor is hidden and
		// would not clear it on the release.
		m_pointerInGui = false;
	}
	else
	{
		for (std::size_t i = 0; i < m_topElements.size(); ++i)
			m_topElements[i]->setVisible(i < m_shownBeforeHide.size() ? m_shownBeforeHide[i] : true);
	}
}

void IGMEditor::RefreshLayerView()
{
	if (!m_pLayerViewMenu || !m_pLevel)
		return;
	// The items are rebuilt only when the layer count differs from the menu's; otherwise they keep
	// the ticks that RunMenuCommand set.
	const int layers = m_pLevel->GetForgroundLayerNum();
	if (int(m_pLayerViewMenu->getItemCount()) == layers)
		return;
	m_pLayerViewMenu->removeAllItems();
	for (int i = 0; i < layers; ++i)
		m_pLayerViewMenu->addItem((L"Layer View " + std::to_wstring(i)).c_str(), IGM_CMD_LAYER_VIEW_FIRST + i,
		                          true, false, m_pLevel->GetForgroundLayerViewStatus(i));
}

void IGMEditor::ToggleSuspend(IGUIContextMenu* menu, int item)
{
	// An item of -1, meaning no selection, falls out here as well.
	if (!menu || item < 0 || item >= int(menu->getItemCount()))
		return;
	// The menu tick is the state being flipped, and the level is then set to match it.
	const bool on = !menu->isItemChecked(zov::u32(item));
	menu->setItemChecked(zov::u32(item), on);
	if (m_pLevel)
	{
		m_pLevel->SetUpdateSuspended(on);
		// State 2 comes from the Move action and survives the toggle; any other state goes back to
		// plain picking.
		if (m_pLevel->GetActorDragState() != 2)
			m_pLevel->SetActorDragState(0);
	}
}

// ---- Events ------------------------------------------------------------------

bool IGMEditor::OnEvent(const zov::SEvent& event)
{
	switch (event.EventType)
	{
	case zov::EET_KEY_INPUT_EVENT:
		return OnKey(event.KeyInput);
	case zov::EET_MOUSE_INPUT_EVENT:
		// Mouse events are reported as unhandled even when the editor acts on them; HoldsInput is
		// what tells whether the editor claims them.
		OnMouse(event);
		return false;
	case zov::EET_GUI_EVENT:
		return m_bInitialised && OnGui(event.GUIEvent);
	default:
		return false;
	}
}

bool IGMEditor::OnKey(const zov::SEvent::SKeyInput& key)
{
	// Keys act on release, so holding one down does not repeat its command.
	if (key.PressedDown || !m_bInitialised)
		return false;
	if (key.Key == KEY_F2)
	{
		SetShown(!m_bVisible);
		// SetShown has already flipped m_bVisible, so this is the hiding case. Play resumes here
		// because F3 does nothing while the editor is hidden.
		if (!m_bVisible && m_pLevel)
			m_pLevel->SetUpdateSuspended(false);
		return true;
	}
	if (key.Key == KEY_F3 && m_bVisible)
	{
		int item = 0;
		// The item is found by its command, so F3 does not depend on its place in the menu.
		for (zov::u32 i = 0; m_pLevelFileMenu && i < m_pLevelFileMenu->getItemCount(); ++i)
			if (m_pLevelFileMenu->getItemCommandId(i) == IGM_CMD_SUSPEND)
			{
				item = int(i);
				break;
			}
		ToggleSuspend(m_pLevelFileMenu, item);
		return true;
	}
	return false;
}

bool IGMEditor::IsOverEditorGui(int x, int y)
{
	IGUIEnvironment* gui = Gui();
	if (!gui)
		return false;
	IGUIElement* root = gui->getRootGUIElement();
	// The root element is what comes back when the point is on nothing else, so it does not count
	// as a hit. Other elements count even when the editor does not own them, such as an open file
	// dialog.
	IGUIElement* hit = root->getElementFromPoint({x, y});
	return hit && hit != root;
}

// Tells whether the editor claims an event, without carrying it out. A left release also ends the
// pointer hold, so asking twice about the same release can give true and then false.
bool IGMEditor::HoldsInput(const zov::SEvent& event)
{
	if (event.EventType == zov::EET_MOUSE_INPUT_EVENT)
	{
		m_lastPointerHeld = HoldsPointer(event.MouseInput);
		return m_lastPointerHeld;
	}
	if (!m_bInitialised || !m_bVisible || event.EventType != zov::EET_KEY_INPUT_EVENT)
		return false;
	// Only elements that take typing keep the keys; a tool button keeps the
	// focus after its click, and the ground tools' keys must still arrive.
	IGUIEnvironment* gui = Gui();
	IGUIElement* focus = gui ? gui->getFocus() : nullptr;
	if (!focus || !OwnsElement(focus))
		return false;
	switch (focus->getType())
	{
	case zov::gui::EGUIT_EDIT_BOX:
	case zov::gui::EGUIT_COMBO_BOX:
	case zov::gui::EGUIT_LIST_BOX:
		return true;
	default:
		return false;
	}
}

bool IGMEditor::HoldsPointer(const zov::SEvent::SMouseInput& m)
{
	if (!m_bInitialised || !m_bVisible)
		return false;
	switch (m.Event)
	{
	case zov::EMIE_LMOUSE_PRESSED_DOWN:
	case zov::EMIE_MOUSE_MOVED:
		// This was decided by OnMouse at the press, so OnEvent has to see a press before
		// HoldsInput is asked about it. A drag begun on a window therefore stays with the editor
		// after the pointer leaves that window, and one begun on the level stays with the level.
		return m_pointerInGui;
	case zov::EMIE_LMOUSE_LEFT_UP:
	{
		// The release ends the hold after the game (or not) has seen it.
		const bool held = m_pointerInGui;
		m_pointerInGui = false;
		return held;
	}
	default:
		// Other buttons and the wheel have no hold and are judged by where the pointer is now.
		return IsOverEditorGui(m.X, m.Y);
	}
}

void IGMEditor::OnMouse(const zov::SEvent& event)
{
	// Hidden, the editor only listens for F2.
	if (!m_bInitialised || !m_bVisible)
		return;
	const auto& m = event.MouseInput;
	const bool overGui = IsOverEditorGui(m.X, m.Y);
	if (m.Event == zov::EMIE_LMOUSE_PRESSED_DOWN)
		m_pointerInGui = overGui;
	// Both tests are needed: the first stops clicks on a window, the second a drag that began on
	// one and has left it.
	if (overGui || m_pointerInGui)
		return;
	if (m.Event == zov::EMIE_RMOUSE_LEFT_UP)
	{
		// The pick is kept in a local because DropProxy sets m_pCurObject to null.
		ObjectProxy* picked = GetCurrentObject();
		DropProxy();
		m_pCurObject = picked;
		if (m_pCurObject)
			CreateSelectedObjectProperties();
		else
		{
			m_nCurAction = IGM_ACTION_NONE;
			// A null caller releases the action buttons and resets the drag state without choosing
			// an action.
			ActionWindowButton(nullptr);
			ClearPropertiesWindow();
		}
	}
	else if (m.Event == zov::EMIE_LMOUSE_PRESSED_DOWN && m_nCurAction != IGM_ACTION_NONE)
		DoMouseClick(m);
}

bool IGMEditor::OnGui(const zov::SEvent::SGUIEvent& e)
{
	IGUIElement* caller = e.Caller;
	switch (e.EventType)
	{
	case GUIEV_ELEMENT_CLOSED:
		// Closing only hides the window, so the commands that show it again find it through the
		// same pointer.
		if (caller)
			caller->setVisible(false);
		return true;
	case GUIEV_BUTTON_CLICKED:
	{
		const int parent = caller && caller->getParent() ? caller->getParent()->getID() : -1;
		if (caller && caller->getParent() == m_pToolWindow)
			return ToolWindowButton(caller);
		if (caller && caller->getParent() == m_pActionWindow)
			return ActionWindowButton(caller);
		if (caller && caller->getParent() == m_pNewWindow && parent == WINDOW_NEW)
			return NewWindowButton(caller);
		return false;
	}
	case GUIEV_CHECKBOX_CHANGED:
		return PropertyCheckBoxChanged(caller);
	case GUIEV_FILE_SELECTED:
		OnFileSelected(caller);
		return true;
	case GUIEV_EDITBOX_ENTER:
		return PropertyEditBoxEnter(caller);
	case GUIEV_MENU_ITEM_SELECTED:
	{
		auto* menu = static_cast<IGUIContextMenu*>(caller);
		const int selected = menu ? menu->getSelectedItem() : -1;
		if (selected >= 0)
			RunMenuCommand(menu->getItemCommandId(zov::u32(selected)), menu);
		return true;
	}
	case GUIEV_COMBO_BOX_CHANGED:
		if (caller && caller->getID() == 0)
			return PropertyComboBoxChanged(caller);
		// The New window's list needs no action on a change; its selection is read when a button
		// there is clicked.
		return caller && caller->getID() == 1;
	default:
		// Other GUI events serve as the moment to notice that the level's layer count has changed.
		RefreshLayerView();
		return false;
	}
}

void IGMEditor::RunMenuCommand(int command, IGUIContextMenu* menu)
{
	IGUIEnvironment* gui = Gui();
	auto dialog = [&](const wchar_t* title, int id)
	{
		if (IGUIElement* d = gui ? gui->addFileOpenDialog(title, true, nullptr, id) : nullptr)
		{
			// The dialog closes itself; the editor only watches it.
			(void)d;
		}
	};
	// The commands are split in two: those in this switch cope without a level, and those after
	// the null check below need one.
	switch (command)
	{
	case IGM_CMD_RETURN:
		SetShown(false);
		return;
	// The window commands show a window and never hide it; hiding is left to the close box.
	case IGM_CMD_TOOL_WINDOW:
		m_pToolWindow->setVisible(true);
		return;
	case IGM_CMD_PROPERTY_WINDOW:
		m_pPropertyWindow->setVisible(true);
		m_pActionWindow->setVisible(true);
		return;
	case IGM_CMD_ACTION_WINDOW:
		m_pActionWindow->setVisible(true);
		return;
	case IGM_CMD_LOAD_FOREGROUND:
		dialog(L"Load Level", 0);
		return;
	case IGM_CMD_LOAD_PHYBOX:
		dialog(L"Load Level Phy", 1);
		return;
	case IGM_CMD_LOAD_ACTORS:
		if (m_pLevel)
		{
			// Play is held as soon as the dialog is asked for, even if no file is chosen in the
			// end.
			m_pLevel->SetUpdateSuspended(true);
			m_pLevel->SetActorDragState(0);
			if (menu)
			{
				// The next item is Suspend Level Update; ticking it keeps the menu in step with
				// the hold set above.
				const int next = menu->getSelectedItem() + 1;
				if (next > 0 && next < int(menu->getItemCount()))
					menu->setItemChecked(zov::u32(next), true);
			}
		}
		dialog(L"Load Level Actors", 3);
		return;
	case IGM_CMD_SUSPEND:
		ToggleSuspend(menu, menu ? menu->getSelectedItem() : -1);
		return;
	default:
		break;
	}
	if (!m_pLevel)
		return;
	// Layer commands are open-ended upwards, so every other command has to stay below
	// IGM_CMD_LAYER_VIEW_FIRST; the menu's item count gives the upper limit.
	if (command >= IGM_CMD_LAYER_VIEW_FIRST)
	{
		const int layer = command - IGM_CMD_LAYER_VIEW_FIRST;
		if (m_pLayerViewMenu && layer < int(m_pLayerViewMenu->getItemCount()))
		{
			const bool on = !m_pLayerViewMenu->isItemChecked(zov::u32(layer));
			m_pLayerViewMenu->setItemChecked(zov::u32(layer), on);
			m_pLevel->SetForgroundLayerViewStatus(layer, on);
		}
		return;
	}
	EditorLevelFiles files(*m_pLevel);
	switch (command)
	{
	case IGM_CMD_SAVE_TRIGGERS:
		files.SaveTriggers();
		return;
	case IGM_CMD_LOAD_TRIGGERS:
		// The proxy refers to a trigger that the load may replace, so the selection goes first.
		ForgetSelection();
		files.LoadTriggers();
		return;
	case IGM_CMD_SAVE_LEVEL_PHY:
		files.SavePhysics();
		return;
	case IGM_CMD_SAVE_LEVEL_ACTOR:
		files.SaveActors();
		return;
	case IGM_CMD_SAVE_CURRENT_LEVEL:
		files.SaveCurrentLevel();
		return;
	default:
		// Level commands fill the range up to the first layer command; subtracting the start gives
		// the index into the level table.
		if (command >= IGM_CMD_LOAD_LEVEL_FIRST && command < IGM_CMD_LAYER_VIEW_FIRST)
		{
			ForgetSelection();
			files.LoadLevel(command - IGM_CMD_LOAD_LEVEL_FIRST);
		}
		return;
	}
}

void IGMEditor::OnFileSelected(IGUIElement* caller)
{
	auto* dialog = static_cast<IGUIFileOpenDialog*>(caller);
	if (!dialog || !m_pLevel)
		return;
	// A dialog without a file name yields an empty string, which still goes to the loader.
	std::string name = NarrowString(dialog->getFileName() ? dialog->getFileName() : L"");
	std::replace(name.begin(), name.end(), '\\', '/');
	EditorLevelFiles files(*m_pLevel);
	// The ids are those RunMenuCommand gave its dialogs: 0 foreground, 1 physics, 3 actors.
	switch (dialog->getID())
	{
	case 0:
		files.LoadForeground(name);
		break;
	case 1:
		files.LoadPhysics(name);
		break;
	case 3:
		ForgetSelection();
		files.LoadActors(name);
		break;
	default:
		break;
	}
}

bool IGMEditor::OwnsElement(const IGUIElement* element) const
{
	// Climbs from the element to the root until it meets one of the kept windows. File dialogs are
	// not kept, so their fields do not count as the editor's.
	for (const IGUIElement* e = element; e; e = e->getParent())
		if (std::find(m_topElements.begin(), m_topElements.end(), e) != m_topElements.end())
			return true;
	return false;
}

IGUIButton* IGMEditor::ButtonOf(IGUIWindow* window, int id) const
{
	if (!window)
		return nullptr;
	// A window's title bar buttons are its children as well, so they are ruled out by pointer in
	// case their ids match.
	for (IGUIElement* child : window->getChildren())
		if (child->getID() == id && child->getType() == EGUIT_BUTTON && child != window->getCloseButton() &&
		    child != window->getMinimizeButton() && child != window->getMaximizeButton())
			return static_cast<IGUIButton*>(child);
	return nullptr;
}

bool IGMEditor::ToolWindowButton(IGUIElement* caller)
{
	const int id = caller->getID();
	if (id < 0 || id > 4)
		return true;
	// Only one tool stays pressed; the clicked button keeps the state the click gave it.
	for (int other = 0; other <= 4; ++other)
		if (other != id)
			if (IGUIButton* b = ButtonOf(m_pToolWindow, other))
				b->setPressed(false);
	// Indexed by button id, so its order has to match the ids in CreateToolBar: 2 is Box, for
	// instance.
	static const int tools[] = {IGM_TOOL_LINE, IGM_TOOL_TRIGGER, IGM_TOOL_BOX, IGM_TOOL_ACTOR,
	                            IGM_TOOL_BONUS};
	m_nCurTool = tools[id];
	// The pickup tool shows and moves the pickup under the pointer.
	if (BonusManager* bonuses = m_pLevel ? m_pLevel->GetBonusManager() : nullptr)
		bonuses->SetEditMode(m_nCurTool == IGM_TOOL_BONUS);
	// The proxy's class belongs to the old tool. ClickAt casts m_pCurObject by the current tool
	// alone, so a proxy kept across a change would be cast to the wrong type.
	DropProxy();
	ClearPropertiesWindow();
	return true;
}

bool IGMEditor::ActionWindowButton(IGUIElement* caller)
{
	// All three are released first, so that the one pressed below stands alone.
	for (int id = 0; id <= 2; ++id)
		if (IGUIButton* b = ButtonOf(m_pActionWindow, id))
			b->setPressed(false);
	if (m_pLevel)
		m_pLevel->SetActorDragState(0);
	if (!caller)
		return true;
	const int id = caller->getID();
	if (IGUIButton* b = ButtonOf(m_pActionWindow, id))
		b->setPressed(true);
	if (id == 1)
		m_nCurAction = IGM_ACTION_ADD;
	else if (id == 2)
	{
		m_nCurAction = IGM_ACTION_MOVE;
		// ClickAt has no move case for actors; the level does the dragging itself once it is in
		// state 2.
		if (m_nCurTool == IGM_TOOL_ACTOR && m_pLevel && m_pLevel->GetActorDragState() == 0)
			m_pLevel->SetActorDragState(2);
	}
	else if (id == 0)
		m_nCurAction = IGM_ACTION_DELETE;
	return true;
}

void IGMEditor::DropProxy()
{
	// GetCurrentObject returned the proxy with one reference, which the editor owns and gives back
	// here. The property callbacks test for null, so rows left on screen do nothing afterwards.
	if (m_pCurObject)
		m_pCurObject->drop();
	m_pCurObject = nullptr;
}

void IGMEditor::ForgetSelection()
{
	DropProxy();
	// The property window exists only after Init has built it, and clearing it uses the pointers
	// unchecked.
	if (m_bInitialised)
		ClearPropertiesWindow();
}

// ---- Drawing -----------------------------------------------------------------

void IGMEditor::Render()
{
	if (!m_pDevice || !m_pLevel || !m_bInitialised || !m_bVisible)
		return;
	zov::video::IVideoDriver* driver = m_pDevice->getVideoDriver();
	Graphics* g = Root::msSingleton ? Root::msSingleton->GetGraphics() : nullptr;
	Physics* physics = Physics::msSingleton;
	if (driver && g)
	{
		static zov::video::SMaterial material;
		material.setFlag(zov::video::E_MATERIAL_FLAG(2), false);
		driver->setMaterial(material);
		g->Start2DRender(0, 0);
		const bool groundTool = m_nCurTool == IGM_TOOL_BOX || m_nCurTool == IGM_TOOL_LINE;
		// The ground tools and the link tool read the mouse here, once a drawn frame, and run
		// before the marks are built so that the drawing shows their changes.
		if (physics && physics->GetWorld())
		{
			if (m_nCurTool == IGM_TOOL_BOX)
				physics->UpdateDebugBox(PhysicsEditorInput::Read(m_pLevel->GetCamera()));
			else if (m_nCurTool == IGM_TOOL_LINE)
				physics->UpdateDebugLine(PhysicsEditorInput::Read(m_pLevel->GetCamera()));
		}
		if (m_nCurTool == IGM_TOOL_TRIGGER)
			m_linkTool.Update(*m_pLevel);
		zov::core::matrix4 world;
		const Camera& camera = m_pLevel->GetCamera();
		// Marks are stored with y negated, so the camera's y is added where its x is subtracted.
		// With the camera at (60, 30), the point (100, 50) is stored as (100, -50) and lands at
		// (40, -20): right of the centre and below it.
		world.setTranslation(
		    {-camera.GetX(), camera.GetY(), g->GetFocalLength(m_pDevice->getSceneManager())});
		driver->setTransform(zov::video::ETS_WORLD, world);
		// The view in world units: what the pointer view shows around the camera.
		const zov::core::vector2df topLeft = PointerToWorld(camera, 0.f, 0.f),
		                           bottomRight =
		                               PointerToWorld(camera, LOGIC_SCREEN_WIDTH, LOGIC_SCREEN_HEIGHT);
		m_triggerOutlines.Begin({topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y});
		// Pins are shown only while play is held, the same condition under which the link tool
		// works.
		for (const CTrigger* t : m_pLevel->GetWorld().GetTriggers())
			if (t)
				m_triggerOutlines.Add(*t, m_pLevel->IsUpdateSuspended());
		m_triggerOutlines.Draw(*driver);
		if (groundTool && physics && physics->GetWorld())
		{
			// The batch still holds the last frame's marks.
			m_groundMarks.Clear();
			const PhysicsEditView view = physics->GetEditView();
			PhysicsMapMarks::AddGround(view, m_groundMarks);
			PhysicsMapMarks::AddLines(view, m_groundMarks);
			m_groundMarks.Draw(*driver);
		}
		g->End2DRender();
	}
	// The GUI draws in screen pixels: the driver's 2D scene, not the level's view.
	if (IGUIEnvironment* gui = Gui())
	{
		if (driver)
			driver->beginScene2D();
		gui->drawAll();
		if (driver)
			driver->endScene2D();
	}
}

// ---- Property window ---------------------------------------------------------

void IGMEditor::ClearPropertiesWindow()
{
	// The rows go first because they point at widgets that are removed with the tabs below.
	m_properties.clear();
	rect<int> r = m_pPropertyWindow->getRelativePosition();
	// Back to the 200 x 43 size the window was created with; its top left corner stays put.
	r.LowerRightCorner.Y = r.UpperLeftCorner.Y + 43;
	r.LowerRightCorner.X = r.UpperLeftCorner.X + 200;
	// Remembered because the tabs are removed and built again, so the user stays on the same page.
	const int active = m_pPropertyTabs->getActiveTab();
	// The pages go with every row widget on them.
	while (m_pPropertyTabs->getTabCount() > 0)
		m_pPropertyTabs->getTab(0)->remove();
	m_pStandardTab = m_pPropertyTabs->addTab(L"standard", -1);
	m_pCustomTab = m_pPropertyTabs->addTab(L"custom", -1);
	m_pPropertyTabs->setActiveTab(active);
	m_pPropertyWindow->setRelativePosition(r);
}

void IGMEditor::CreateSelectedObjectProperties()
{
	ClearPropertiesWindow();
	if (!m_pCurObject)
		return;
	// One line a row, label left of its field; a page's rows wrap into a
	// second column before the window would leave the screen.
	auto columnX = [](int index) { return 5 + (index / RowsPerColumn) * ColumnStep; };
	// Row 14, counted from 0, goes to the second column: x = 5 + 195 = 200, y = 5 + 20 = 25.
	auto rowY = [](int index) { return 5 + (index % RowsPerColumn) * RowStep; };
	int standardRows = 0, customRows = 0;
	for (const FixedRow& row : FixedRowsOf(m_pCurObject->m_nProxyType))
	{
		CreateProperty(row.name, row.type, columnX(standardRows), rowY(standardRows), false, m_pStandardTab);
		++standardRows;
	}
	zov::io::CAttributes& attributes = m_pCurObject->m_attributes;
	for (zov::u32 i = 0; i < attributes.getAttributeCount(); ++i, ++customRows)
		CreateProperty(WidenText(attributes.getAttributeName(int(i))).c_str(),
		               attributes.getAttributeType(int(i)), columnX(customRows), rowY(customRows), true,
		               m_pCustomTab);
	// Both pages share one window, so the longer one sets its size.
	const int rows = std::max(standardRows, customRows);
	const int h = 5 + std::min(rows, int(RowsPerColumn)) * RowStep;
	// Rounds up: 13 rows give 25 / 13 = 1 column and 14 give 26 / 13 = 2.
	const int columns = std::max(1, (rows + RowsPerColumn - 1) / RowsPerColumn);

	// The window opens at the object, kept inside the 480 x 320 screen.
	const zov::core::vector3df at = m_pCurObject->GetPosition();
	const zov::core::vector2df screen =
	    m_pLevel ? WorldToPointer(m_pLevel->GetCamera(), {at.X, at.Y}) : zov::core::vector2df(at.X, at.Y);
	const int width = 200 + (columns - 1) * ColumnStep, height = 50 + h;
	// With two columns the window is 395 wide, so left is at most 85. The inner max keeps the
	// upper bound from falling below 0, which std::clamp does not allow: three columns are 590
	// wide.
	const int left = std::clamp(int(screen.X), 0, std::max(0, 480 - width));
	const int top = std::clamp(int(screen.Y), 0, std::max(0, 320 - height));
	m_pPropertyWindow->setRelativePosition(rect<int>(left, top, left + width, top + height));
	for (IGUIElement* e :
	     {static_cast<IGUIElement*>(m_pPropertyTabs), static_cast<IGUIElement*>(m_pStandardTab),
	      static_cast<IGUIElement*>(m_pCustomTab)})
	{
		// The tab control and its pages still have the small window's size and are stretched to
		// make room for the rows.
		rect<int> p = e->getRelativePosition();
		p.LowerRightCorner.X = p.UpperLeftCorner.X + width - 2;
		p.LowerRightCorner.Y = p.UpperLeftCorner.Y + 50 + h;
		e->setRelativePosition(p);
	}
	UpdateProperties();
}

void IGMEditor::CreateProperty(const wchar_t* name, int type, int x, int y, bool attribute,
                               IGUIElement* parent)
{
	using namespace zov::io;
	IGUIEnvironment* gui = Gui();
	const std::wstring full = name;
	const bool readOnly = !full.empty() && full[0] == L'!';
	const bool choice = !full.empty() && full[0] == L'$';
	// Only the label loses its mark; m_name keeps it, as it is the key for the proxy.
	const std::wstring label = readOnly || choice ? full.substr(1) : full;
	SEditorPropertyRow row;
	row.m_type = type;
	row.m_name = full;
	row.m_bAttribute = attribute;
	// Label on the left, the field from FieldX to the row's end.
	row.m_pLabel = gui->addStaticText(label.c_str(), rect<int>(x, y, x + FieldX - 2, y + RowStep - 2), false,
	                                  false, parent, 1);
	const rect<int> field(x + FieldX, y, x + RowWidth, y + RowStep - 2);
	switch (type)
	{
	case EAT_INT:
		if (choice)
		{
			// The id 0 is what OnGui looks for before it treats a combo box change as a property
			// edit.
			row.m_pElement = gui->addComboBox(field, parent, 0);
			break;
		}
		[[fallthrough]];
	case EAT_FLOAT:
	case EAT_STRING:
	case EAT_COLOR:
	case EAT_COLORF:
	case EAT_VECTOR3D:
	case EAT_POSITION:
	case EAT_RECT:
		row.m_pElement = gui->addEditBox(L"", field, true, parent, 1);
		break;
	case EAT_BOOL:
		row.m_pElement = gui->addCheckBox(
		    false, rect<int>(x + RowWidth - 18, y, x + RowWidth, y + RowStep - 2), parent, 1);
		break;
	// Other types get a label and no widget, which is why later code tests m_pElement for null.
	default:
		break;
	}
	if (readOnly && row.m_pElement)
		row.m_pElement->setEnabled(false);
	m_properties.push_back(row);
}

void IGMEditor::UpdateProperties()
{
	using namespace zov::io;
	if (!m_pCurObject)
		return;
	for (SEditorPropertyRow& row : m_properties)
	{
		const bool choice = !row.m_name.empty() && row.m_name[0] == L'$';
		if (choice)
		{
			// Only an integer row with the $ mark was given a combo box, so the cast below depends
			// on this test.
			if (row.m_type != EAT_INT || !row.m_pElement)
				continue;
			// Entries are appended, so this has to run once on freshly made rows; a second run
			// would list each choice twice.
			auto* combo = static_cast<IGUIComboBox*>(row.m_pElement);
			int selected = -1;
			for (const std::wstring& entry : m_pCurObject->GetStringProp(row.m_name))
			{
				// A leading * marks the current choice and is not shown: from A, *B, C the list
				// offers A, B, C with index 1 selected. Without a mark nothing is selected.
				const bool marked = !entry.empty() && entry[0] == L'*';
				const zov::u32 index = combo->addItem(marked ? entry.c_str() + 1 : entry.c_str());
				if (marked)
					selected = int(index);
			}
			combo->setSelected(selected);
		}
		else if (row.m_type == EAT_BOOL)
		{
			// Attribute rows read the proxy's attribute set directly, while the standard rows ask
			// the proxy by name.
			const bool on =
			    row.m_bAttribute
			        ? m_pCurObject->m_attributes.getAttributeAsBool(NarrowString(row.m_name).c_str())
			        : m_pCurObject->GetBoolProp(row.m_name);
			if (row.m_pElement)
				static_cast<IGUICheckBox*>(row.m_pElement)->setChecked(on);
		}
		else if (row.m_pElement)
		{
			// A field shows the first text the proxy returns, or stays blank when there is none.
			const ObjectProxy::Texts texts = m_pCurObject->GetStringProp(row.m_name);
			row.m_pElement->setText(texts.empty() ? L"" : texts.front().c_str());
		}
		if (row.m_pLabel)
			row.m_pLabel->setOverrideColor(zov::video::SColor(0xFF000000));
	}
}

const SEditorPropertyRow* IGMEditor::RowOf(const IGUIElement* widget) const
{
	for (const SEditorPropertyRow& row : m_properties)
		if (widget && row.m_pElement == widget)
			return &row;
	return nullptr;
}

bool IGMEditor::PropertyCheckBoxChanged(IGUIElement* caller)
{
	const SEditorPropertyRow* row = RowOf(caller);
	if (!row || !m_pCurObject)
		return false;
	// A check box travels as the text 1 or 0 through the same call as the other fields.
	m_pCurObject->SetStringProp(row->m_name, static_cast<IGUICheckBox*>(caller)->isChecked() ? L"1" : L"0",
	                            0);
	return true;
}

bool IGMEditor::PropertyComboBoxChanged(IGUIElement* caller)
{
	const SEditorPropertyRow* row = RowOf(caller);
	if (!row || !m_pCurObject)
		return false;
	auto* combo = static_cast<IGUIComboBox*>(caller);
	m_pCurObject->SetStringProp(row->m_name, combo->getText() ? combo->getText() : L"", combo->getSelected());
	return true;
}

bool IGMEditor::PropertyEditBoxEnter(IGUIElement* caller)
{
	const SEditorPropertyRow* row = RowOf(caller);
	if (!row || !m_pCurObject)
		return false;
	// An edit reaches the object on Enter; the value typed is otherwise not passed on.
	m_pCurObject->SetStringProp(row->m_name, caller->getText() ? caller->getText() : L"", 0);
	return true;
}

// ---- Picking and creation ----------------------------------------------------

ObjectProxy* IGMEditor::GetCurrentObject()
{
	// The caller owns the one reference of the proxy returned here; null means that nothing is
	// under the pointer or that the tool, such as the pickup tool, has no proxy.
	if (!m_pLevel)
		return nullptr;
	Physics* physics = Physics::msSingleton;
	std::int16_t words[8] = {};
	switch (m_nCurTool)
	{
	case IGM_TOOL_LINE:
		// Only the result matters here: the words that were read are not used.
		if (physics && physics->GetLineProperty(words))
		{
			auto* proxy = new PhyLineObjectProxy();
			proxy->m_nProxyType = PROXY_TYPE_PHY_LINE;
			return proxy;
		}
		return nullptr;
	case IGM_TOOL_BOX:
		if (physics && physics->GetGroundBoxProperty(words, 4))
		{
			auto* proxy = new PhyBoxObjectProxy();
			proxy->m_nProxyType = PROXY_TYPE_PHY_BOX;
			proxy->SetPhyBox();
			return proxy;
		}
		return nullptr;
	case IGM_TOOL_TRIGGER:
	{
		const zov::core::vector3df p = EditorPointerInWorld();
		// The first trigger hit wins where several overlap, whereas ActorUnderPointer takes the
		// last actor.
		for (CTrigger* t : m_pLevel->GetWorld().GetTriggers())
			if (t && t->IsColWithTrigger(p))
			{
				auto* proxy = new TriggerObjectProxy();
				proxy->m_nProxyType = PROXY_TYPE_TRIGGER;
				proxy->SetTrigger(t);
				return proxy;
			}
		return nullptr;
	}
	case IGM_TOOL_ACTOR:
		if (CActor* actor = ActorUnderPointer(m_pLevel->GetWorld()))
		{
			auto* proxy = new ActorObjectProxy();
			proxy->m_nProxyType = PROXY_TYPE_ACTOR;
			proxy->SetMyAttributes(actor);
			return proxy;
		}
		return nullptr;
	default:
		return nullptr;
	}
}

void IGMEditor::OpenNewWindow(float wx, float wy, const std::vector<std::wstring>& kinds)
{
	// A 20 x 20 box round the click: a click at x 100.6 gives 90 to 110. A new trigger takes the
	// whole box; actors and pickups take its centre.
	m_creationBox = rect<int>(int(wx - 10), int(wy - 10), int(wx + 10), int(wy + 10));
	m_pNewWindow->setVisible(true);
	// While the window waits for a choice, left clicks on the level do nothing.
	m_nCurAction = IGM_ACTION_NONE;
	m_pNewCombo->clear();
	for (const std::wstring& k : kinds)
		m_pNewCombo->addItem(k.c_str());
	// With nothing selected, OK and ADD MANY have no effect until a kind is chosen.
	m_pNewCombo->setSelected(-1);
}

void IGMEditor::DoMouseClick(const zov::SEvent::SMouseInput& mouse)
{
	if (!m_pLevel)
		return;
	const zov::core::vector2df w = PointerToWorld(m_pLevel->GetCamera(), float(mouse.X), float(mouse.Y));
	ClickAt(w.X, w.Y);
}

void IGMEditor::ClickAt(float wx, float wy)
{
	switch (m_nCurTool)
	{
	case IGM_TOOL_TRIGGER:
		if (m_nCurAction == IGM_ACTION_ADD)
			OpenNewWindow(wx, wy, TriggerObjectProxy::GetStringType());
		else if (m_nCurAction == IGM_ACTION_MOVE && m_pCurObject)
			m_pCurObject->SetPosition({wx, wy, 0});
		else if (m_nCurAction == IGM_ACTION_DELETE && m_pCurObject)
		{
			auto* proxy = static_cast<TriggerObjectProxy*>(m_pCurObject);
			auto* trigger = static_cast<CTrigger*>(proxy->GetTrigger());
			// The world has to let go of the trigger before it is deleted, or its list would keep
			// a dead pointer.
			m_pLevel->GetWorld().RemoveTrigger(trigger);
			delete trigger;
			// The rows stay but no longer reach anything.
			DropProxy();
		}
		break;
	case IGM_TOOL_ACTOR:
		if (m_nCurAction == IGM_ACTION_ADD)
		{
			std::vector<std::wstring> names;
			for (const ActorClassTable::EditorEntry& e : ActorClassTable::EditorList())
				names.emplace_back(e.label.begin(), e.label.end());
			OpenNewWindow(wx, wy, names);
		}
		else if (m_nCurAction == IGM_ACTION_ADD_MANY)
		{
			// NewActorRecord takes the position from m_creationBox, so the box has to be moved to
			// the click first. The class still comes from the New window's list.
			m_creationBox = rect<int>(int(wx - 10), int(wy - 10), int(wx + 10), int(wy + 10));
			m_pLevel->GetWorld().LoadActor(NewActorRecord(67));
		}
		break;
	case IGM_TOOL_BONUS:
		if (m_nCurAction == IGM_ACTION_ADD)
			OpenNewWindow(wx, wy, BonusObjectProxy::GetStringType());
		else if (m_nCurAction == IGM_ACTION_ADD_MANY)
			m_pLevel->AddItemToBonusManager({m_pNewCombo->getSelected(), int(wx), int(wy)});
		break;
	default:
		break;
	}
}

ActorRecord IGMEditor::NewActorRecord(int source) const
{
	// The position comes from m_creationBox and the class from the text selected in the New
	// window, so both have to be set beforehand. The words are 16-bit, which limits positions to
	// -32768 to 32767; a label without a class id is stored as -1.
	ActorRecord r;
	const zov::core::vector2d<int> c = m_creationBox.getCenter();
	r.words[ActorRecord::CLASS_ID] = int16_t(EditorClassOf(m_pNewCombo->getText()));
	r.words[ActorRecord::ID] = 9999;
	r.words[ActorRecord::POSX] = int16_t(c.X);
	r.words[ActorRecord::POSY] = int16_t(c.Y);
	r.words[ActorRecord::FLAGS] = 0;
	r.words[ActorRecord::EX_FLAGS] = 0;
	r.words[ActorRecord::FRAME_ID] = 0;
	r.words[ActorRecord::HP_ID] = 100;
	r.words[ActorRecord::LEVEL] = 0;
	r.words[ActorRecord::LEFT_END] = 0;
	r.words[ActorRecord::RIGHT_END] = 0;
	r.words[ActorRecord::BandedPosition] = int16_t(source);
	r.words[ActorRecord::SourceCount] = int16_t(source);
	return r;
}

bool IGMEditor::NewWindowButton(IGUIElement* caller)
{
	if (!m_pLevel ||
	    (m_nCurTool != IGM_TOOL_TRIGGER && m_nCurTool != IGM_TOOL_ACTOR && m_nCurTool != IGM_TOOL_BONUS))
		return false;
	const int id = caller->getID();
	const int selected = m_pNewCombo->getSelected();
	if (id == 1)
	{
		m_pNewWindow->setVisible(false);
		// Cancelling goes back to adding, so the next click on the level opens the window again.
		// This is also a way out of adding many.
		m_nCurAction = IGM_ACTION_ADD;
		return true;
	}
	if (id == 2)
	{
		// Triggers cannot be added in bulk. The window stays open, as each later click reads the
		// kind from its list.
		if (m_nCurTool != IGM_TOOL_TRIGGER && selected >= 0)
			m_nCurAction = IGM_ACTION_ADD_MANY;
		return true;
	}
	if (id != 0 || selected < 0)
		return true;
	// A kind whose type is 0 creates nothing, but the window still closes below.
	if (m_nCurTool == IGM_TOOL_TRIGGER && TriggerObjectProxy::GetNewType(selected) != 0)
	{
		TriggerRecord record;
		record.type = TriggerObjectProxy::GetNewType(selected);
		record.left = m_creationBox.UpperLeftCorner.X;
		record.top = m_creationBox.UpperLeftCorner.Y;
		record.right = m_creationBox.LowerRightCorner.X;
		record.bottom = m_creationBox.LowerRightCorner.Y;
		m_pLevel->GetWorld().AddTrigger(m_pLevel->CreateTrigger(record));
	}
	else if (m_nCurTool == IGM_TOOL_ACTOR && m_nCurAction != IGM_ACTION_ADD_MANY)
		m_pLevel->GetWorld().LoadActor(NewActorRecord(11));
	else if (m_nCurTool == IGM_TOOL_BONUS && m_nCurAction != IGM_ACTION_ADD_MANY)
	{
		const zov::core::vector2d<int> c = m_creationBox.getCenter();
		m_pLevel->AddItemToBonusManager({selected, c.X, c.Y});
	}
	// Reached after adding many as well, where OK places nothing more and just ends the mode.
	m_pNewWindow->setVisible(false);
	m_nCurAction = IGM_ACTION_NONE;
	if (IGUIButton* add = ButtonOf(m_pActionWindow, 1))
		add->setPressed(false);
	return true;
}
