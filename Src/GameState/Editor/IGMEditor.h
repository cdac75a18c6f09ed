#pragma once
// The in-game level editor laid over a running level: its Tools, action,
// Properties and New windows and its menu bar on the engine GUI, the F2/F3
// keys, the menu commands, and the pointer rule that keeps clicks and typing
// over its windows away from the level. One instance, made on demand.
#include "Game/LevelData/ActorRecord.h"
#include "GameState/Editor/EditorLinkTool.h"
#include "GameState/Editor/EditorMarkBatch.h"
#include "GameState/Editor/EditorPropertyRow.h"
#include "GameState/Editor/EditorTriggerOutlines.h"
#include "IEventReceiver.h"
#include "core/rect.h"

#include <vector>

namespace zov
{
class ZovDevice;
namespace gui
{
class IGUIButton;
class IGUIComboBox;
class IGUIContextMenu;
class IGUIElement;
class IGUIEnvironment;
class IGUITab;
class IGUITabControl;
class IGUIWindow;
} // namespace gui
} // namespace zov

class IEditorLevel;
class ObjectProxy;

enum IGM_TOOL
{
	IGM_TOOL_NONE = 0,
	IGM_TOOL_LINE = 1,
	IGM_TOOL_TRIGGER = 2,
	IGM_TOOL_BOX = 3,
	IGM_TOOL_ACTOR = 4,
	IGM_TOOL_BONUS = 5,
};

enum IGM_ACTION
{
	IGM_ACTION_NONE = 0,
	IGM_ACTION_ADD = 1,
	IGM_ACTION_MOVE = 2,
	IGM_ACTION_DELETE = 3,
	IGM_ACTION_ADD_MANY = 4,
};

enum IGM_COMMAND
{
	IGM_CMD_RETURN = 1000,
	IGM_CMD_TOOL_WINDOW = 1001,
	IGM_CMD_PROPERTY_WINDOW = 1002,
	IGM_CMD_ACTION_WINDOW = 1003,
	IGM_CMD_SAVE_TRIGGERS = 1004,
	IGM_CMD_LOAD_TRIGGERS = 1005,
	IGM_CMD_SAVE_LEVEL_PHY = 1006,
	IGM_CMD_LOAD_FOREGROUND = 1007,
	IGM_CMD_LOAD_PHYBOX = 1008,
	IGM_CMD_LOAD_ACTORS = 1009,
	IGM_CMD_SUSPEND = 1010,
	IGM_CMD_SAVE_LEVEL_ACTOR = 1011,
	IGM_CMD_SAVE_CURRENT_LEVEL = 1012,
	IGM_CMD_LOAD_LEVEL_FIRST = 1013,
	IGM_CMD_LAYER_VIEW_FIRST = 2000,
};

class IGMEditor : public zov::IEventReceiver
{
public:
	static constexpr int KEY_F2 = 113;
	static constexpr int KEY_F3 = 114;
	// Window and element ids the editor's event routing reads.
	enum WindowId
	{
		WINDOW_TOOLS = 0,
		WINDOW_ACTION = 1,
		WINDOW_PROPERTIES = 2,
		TAB_CONTROL = 3,
		WINDOW_NEW = 4,
	};

	IGMEditor() = default;
	~IGMEditor() override;
	IGMEditor(const IGMEditor&) = delete;
	IGMEditor& operator=(const IGMEditor&) = delete;

	void Init(zov::ZovDevice* device, IEditorLevel* level);
	// The level the editor works on; null before Init.
	IEditorLevel* GetLevel() const { return m_pLevel; }
	void Render();
	bool OnEvent(const zov::SEvent& event) override;

	// True when this key or mouse event belongs to the editor's GUI and must
	// not reach the game: the pointer pressed over a shown editor window,
	// menu or dialog (until its release), or typing while an editor element
	// has the focus.
	bool HoldsInput(const zov::SEvent& event);
	// What HoldsInput answered for the last mouse event (the shell's touch
	// path follows it).
	bool LastPointerHeld() const { return m_lastPointerHeld; }

	bool IsInitialised() const { return m_bInitialised; }
	bool IsVisible() const { return m_bVisible; }
	int GetCurrentTool() const { return m_nCurTool; }
	int GetCurrentAction() const { return m_nCurAction; }
	const zov::core::rect<int>& GetCreationBox() const { return m_creationBox; }
	ObjectProxy* GetCurrentProxy() const { return m_pCurObject; }
	zov::gui::IGUIWindow* GetToolWindow() const { return m_pToolWindow; }
	zov::gui::IGUIWindow* GetActionWindow() const { return m_pActionWindow; }
	zov::gui::IGUIWindow* GetPropertyWindow() const { return m_pPropertyWindow; }
	zov::gui::IGUIWindow* GetNewWindow() const { return m_pNewWindow; }
	zov::gui::IGUIComboBox* GetNewCombo() const { return m_pNewCombo; }
	zov::gui::IGUITabControl* GetPropertyTabs() const { return m_pPropertyTabs; }
	zov::gui::IGUITab* GetStandardTab() const { return m_pStandardTab; }
	zov::gui::IGUITab* GetCustomTab() const { return m_pCustomTab; }
	zov::gui::IGUIContextMenu* GetMenuBar() const { return m_pMenuBar; }
	zov::gui::IGUIContextMenu* GetLevelFileMenu() const { return m_pLevelFileMenu; }
	zov::gui::IGUIContextMenu* GetLayerViewMenu() const { return m_pLayerViewMenu; }
	const std::vector<SEditorPropertyRow>& GetPropertyRows() const { return m_properties; }

	// The level or its trigger list changed under the selection (reload,
	// deletion): the proxy goes and the rows are cleared.
	void ForgetSelection();
	void RunMenuCommand(int command, zov::gui::IGUIContextMenu* menu);
	// A left press at the world point with an action armed.
	void ClickAt(float wx, float wy);
	EditorLinkTool& GetLinkTool() { return m_linkTool; }

private:
	zov::gui::IGUIEnvironment* Gui() const;
	void CreateToolBar();
	void CreatePropertiesWindow();
	void CreateMenuBar();
	void SetShown(bool shown);
	void RefreshLayerView();
	void ToggleSuspend(zov::gui::IGUIContextMenu* menu, int item);
	bool OnKey(const zov::SEvent::SKeyInput& key);
	void OnMouse(const zov::SEvent& event);
	bool OnGui(const zov::SEvent::SGUIEvent& gui);
	bool ToolWindowButton(zov::gui::IGUIElement* caller);
	bool ActionWindowButton(zov::gui::IGUIElement* caller);
	zov::gui::IGUIButton* ButtonOf(zov::gui::IGUIWindow* window, int id) const;
	bool IsOverEditorGui(int x, int y);
	bool HoldsPointer(const zov::SEvent::SMouseInput& mouse);
	// The element is one of the editor's or lies inside one of them.
	bool OwnsElement(const zov::gui::IGUIElement* element) const;
	void OnFileSelected(zov::gui::IGUIElement* dialog);

	// Property window (rows and their change handlers).
	void ClearPropertiesWindow();
	void CreateSelectedObjectProperties();
	void CreateProperty(const wchar_t* name, int type, int x, int y, bool attribute,
	                    zov::gui::IGUIElement* parent);
	void UpdateProperties();
	const SEditorPropertyRow* RowOf(const zov::gui::IGUIElement* widget) const;
	bool PropertyCheckBoxChanged(zov::gui::IGUIElement* caller);
	bool PropertyComboBoxChanged(zov::gui::IGUIElement* caller);
	bool PropertyEditBoxEnter(zov::gui::IGUIElement* caller);

	// Picking and creation.
	ObjectProxy* GetCurrentObject();
	void DoMouseClick(const zov::SEvent::SMouseInput& mouse);
	void OpenNewWindow(float wx, float wy, const std::vector<std::wstring>& kinds);
	bool NewWindowButton(zov::gui::IGUIElement* caller);
	// A new actor record at the centre of the creation box; `source` marks
	// how it was made (11 "OK", 67 add-many).
	ActorRecord NewActorRecord(int source) const;
	void DropProxy();

	zov::ZovDevice* m_pDevice = nullptr;
	IEditorLevel* m_pLevel = nullptr;
	bool m_bInitialised = false;
	bool m_bVisible = false;
	zov::gui::IGUIWindow* m_pToolWindow = nullptr;
	zov::gui::IGUIWindow* m_pActionWindow = nullptr;
	zov::gui::IGUIWindow* m_pPropertyWindow = nullptr;
	zov::gui::IGUIWindow* m_pNewWindow = nullptr;
	zov::gui::IGUITabControl* m_pPropertyTabs = nullptr;
	zov::gui::IGUITab* m_pStandardTab = nullptr;
	zov::gui::IGUITab* m_pCustomTab = nullptr;
	zov::gui::IGUIComboBox* m_pNewCombo = nullptr;
	std::vector<SEditorPropertyRow> m_properties;
	zov::gui::IGUIContextMenu* m_pMenuBar = nullptr;
	zov::gui::IGUIContextMenu* m_pLevelFileMenu = nullptr;
	int m_nLayerViewItem = -1;
	zov::gui::IGUIContextMenu* m_pLayerViewMenu = nullptr;
	ObjectProxy* m_pCurObject = nullptr;
	int m_nCurTool = IGM_TOOL_NONE;
	int m_nCurAction = IGM_ACTION_NONE;
	// The box around the last "Add" click; new objects take it or its centre.
	zov::core::rect<int> m_creationBox;
	// Every top-level element the editor added (windows, menu bar, dialogs):
	// hidden with the editor and removed with it.
	std::vector<zov::gui::IGUIElement*> m_topElements;
	std::vector<bool> m_shownBeforeHide;
	// A left press over the editor's GUI keeps the pointer there until its release.
	bool m_pointerInGui = false;
	bool m_lastPointerHeld = false;
	EditorLinkTool m_linkTool;
	EditorTriggerOutlines m_triggerOutlines;
	// The ground's polygons and lines while a ground tool is chosen.
	EditorMarkBatch m_groundMarks;
};

// The process-wide editor: made on the first call, never null.
IGMEditor* GetIGMEditor();
// The editor when one exists, else null (never makes one).
IGMEditor* FindIGMEditor();
void ReleaseIGMEditor();
