/*
 * Joins the root element and the environment services in one object, so that widgets find their
 * tree, focus, skin and fonts in the same place. Input enters through OnEvent or
 * postEventFromUser, and Focus, Hovered and the last mouse position carry what is remembered
 * between events. Widgets come from the typed creators or, by name, from the registered factories,
 * which is what lets a GUI file name its elements. The TrueType font calls are fixed answers that
 * do no work.
 */
#pragma once

// The GUI environment and at the same time the root of the element tree: routes
// input to hovered and focused elements, walks the tab order, shows tool tips,
// draws the tree, creates widgets and owns skin, fonts, sprite banks and
// element factories; reads and writes GUI files.
#include "core/zovString.h"
#include "gui/IGUIElement.h"
#include "gui/IGUIEnvironment.h"

#include <utility>
#include <vector>

namespace zov::gui
{
// With two bases, the IGUIElement and IGUIEnvironment parts may sit at different addresses. Let
// the compiler convert between the pointers; a reinterpret_cast or a trip through void* to the
// other base would give a wrong pointer.
class CGUIEnvironment : public IGUIElement, public IGUIEnvironment
{
public:
	// Both bases are built before any member below, so an argument passed to a base constructor
	// has to come from these parameters and not from Driver, FileSystem or Operator, which hold
	// nothing yet at that point.
	CGUIEnvironment(io::IFileSystem* fileSystem, video::IVideoDriver* driver, IOSOperator* op);
	// The raw pointers below are not released by the language, so whatever is owned must be let go
	// in the body. Once the base destructors run, the members are gone and virtual calls no longer
	// reach this class.
	~CGUIEnvironment() override;

	// --- the root element ---
	bool OnEvent(const SEvent& event) override;
	void OnPostRender(u32 time) override;

	// --- IGUIEnvironment ---
	void drawAll() override;
	bool setFocus(IGUIElement* element) override;
	IGUIElement* getFocus() const override { return Focus; }
	bool removeFocus(IGUIElement* element) override;
	// Compares exact pointers: a focused child does not count for its parent, and asking with null
	// gives true while nothing has the focus.
	bool hasFocus(IGUIElement* element) const override { return element == Focus; }
	video::IVideoDriver* getVideoDriver() const override { return Driver; }
	io::IFileSystem* getFileSystem() const override { return FileSystem; }
	IOSOperator* getOSOperator() const override { return Operator; }
	void clear() override;
	bool postEventFromUser(const SEvent& event) override;
	// Replaces the previous receiver by plain assignment and takes no ownership, so the receiver
	// must outlive its registration or be replaced by null first.
	void setUserEventReceiver(IEventReceiver* receiver) override { UserReceiver = receiver; }
	IGUISkin* getSkin() const override { return CurrentSkin; }
	void setSkin(IGUISkin* skin) override;
	IGUISkin* createSkin(EGUI_SKIN_TYPE type) override;
	IGUIElement* getElementById(s32 id, IGUIElement* start = nullptr) override;
	IGUIElement* getElementByName(const char* name, IGUIElement* start = nullptr) override;
	IGUIFont* getFont(const char* filename) override;
	// Every request gives null whatever the name or size, so callers need another font to fall
	// back on.
	IGUIFont* getTTFont(const char*, u32) override { return nullptr; }
	IGUIFont* getTTFont(io::IReadFile*, u32) override { return nullptr; }
	// Reports success without looking anything up, so true does not prove that such a font was
	// ever loaded.
	bool removeTTFont(const char*, u32) override { return true; }
	bool removeTTFont(io::IReadFile*, u32) override { return true; }
	bool removeTTFontFace(const char*) override { return true; }
	bool removeTTFontFace(io::IReadFile*) override { return true; }
	IGUIFont* getBuiltInFont() const override;
	IGUISpriteBank* getSpriteBank(const char* filename) override;
	IGUISpriteBank* addEmptySpriteBank(const char* name) override;
	IGUIElement* getRootGUIElement() override { return this; }

	// Default arguments follow the static type of the pointer, not the override that runs. A call
	// through IGUIEnvironment takes the defaults declared there, so the values in this and the
	// following creators should be kept equal to the interface's.
	IGUIButton* addButton(const core::rect<s32>& rectangle, IGUIElement* parent = nullptr, s32 id = -1,
	                      const wchar_t* text = nullptr, const wchar_t* tooltiptext = nullptr) override;
	IGUIWindow* addWindow(const core::rect<s32>& rectangle, bool modal = false, const wchar_t* text = nullptr,
	                      IGUIElement* parent = nullptr, s32 id = -1) override;
	IGUIElement* addModalScreen(IGUIElement* parent) override;
	IGUIWindow* addMessageBox(const wchar_t* caption, const wchar_t* text = nullptr, bool modal = true,
	                          s32 flags = 1, IGUIElement* parent = nullptr, s32 id = -1) override;
	IGUIScrollBar* addScrollBar(bool horizontal, const core::rect<s32>& rectangle,
	                            IGUIElement* parent = nullptr, s32 id = -1) override;
	IGUIImage* addImage(video::ITexture* image, core::position2d<s32> pos, bool useAlphaChannel = true,
	                    IGUIElement* parent = nullptr, s32 id = -1, const wchar_t* text = nullptr) override;
	IGUIImage* addImage(const core::rect<s32>& rectangle, IGUIElement* parent = nullptr, s32 id = -1,
	                    const wchar_t* text = nullptr) override;
	IGUICheckBox* addCheckBox(bool checked, const core::rect<s32>& rectangle, IGUIElement* parent = nullptr,
	                          s32 id = -1, const wchar_t* text = nullptr) override;
	IGUIListBox* addListBox(const core::rect<s32>& rectangle, IGUIElement* parent = nullptr, s32 id = -1,
	                        bool drawBackground = false) override;
	IGUIMeshViewer* addMeshViewer(const core::rect<s32>& rectangle, IGUIElement* parent = nullptr,
	                              s32 id = -1, const wchar_t* text = nullptr) override;
	IGUIFileOpenDialog* addFileOpenDialog(const wchar_t* title = nullptr, bool modal = true,
	                                      IGUIElement* parent = nullptr, s32 id = -1) override;
	IGUIColorSelectDialog* addColorSelectDialog(const wchar_t* title = nullptr, bool modal = true,
	                                            IGUIElement* parent = nullptr, s32 id = -1) override;
	IGUIStaticText* addStaticText(const wchar_t* text, const core::rect<s32>& rectangle, bool border = false,
	                              bool wordWrap = true, IGUIElement* parent = nullptr, s32 id = -1,
	                              bool fillBackground = false) override;
	IGUIEditBox* addEditBox(const wchar_t* text, const core::rect<s32>& rectangle, bool border = true,
	                        IGUIElement* parent = nullptr, s32 id = -1) override;
	IGUISpinBox* addSpinBox(const wchar_t* text, const core::rect<s32>& rectangle,
	                        IGUIElement* parent = nullptr, s32 id = -1) override;
	IGUIInOutFader* addInOutFader(const core::rect<s32>* rectangle = nullptr, IGUIElement* parent = nullptr,
	                              s32 id = -1) override;
	IGUITabControl* addTabControl(const core::rect<s32>& rectangle, IGUIElement* parent = nullptr,
	                              bool fillbackground = false, bool border = true, s32 id = -1) override;
	IGUITab* addTab(const core::rect<s32>& rectangle, IGUIElement* parent = nullptr, s32 id = -1) override;
	IGUIContextMenu* addContextMenu(const core::rect<s32>& rectangle, IGUIElement* parent = nullptr,
	                                s32 id = -1) override;
	IGUIContextMenu* addMenu(IGUIElement* parent = nullptr, s32 id = -1) override;
	IGUIToolBar* addToolBar(IGUIElement* parent = nullptr, s32 id = -1) override;
	IGUIComboBox* addComboBox(const core::rect<s32>& rectangle, IGUIElement* parent = nullptr,
	                          s32 id = -1) override;
	IGUITable* addTable(const core::rect<s32>& rectangle, IGUIElement* parent = nullptr, s32 id = -1,
	                    bool drawBackground = false) override;

	IGUIElementFactory* getDefaultGUIElementFactory() const override;
	void registerGUIElementFactory(IGUIElementFactory* factoryToAdd) override;
	// Counts the list as it stands now; with two factories registered, the valid indices for
	// getGUIElementFactory are 0 and 1.
	u32 getRegisteredGUIElementFactoryCount() const override { return static_cast<u32>(Factories.size()); }
	IGUIElementFactory* getGUIElementFactory(u32 index) const override;
	IGUIElement* addGUIElement(const char* elementName, IGUIElement* parent = nullptr) override;

	// A bare nullptr as first argument does not compile here or for loadGUI, since it fits the
	// name and the file overload equally well.
	bool saveGUI(const char* filename, IGUIElement* start = nullptr) override;
	bool saveGUI(io::IWriteFile* file, IGUIElement* start = nullptr) override;
	bool loadGUI(const char* filename, IGUIElement* parent = nullptr) override;
	bool loadGUI(io::IReadFile* file, IGUIElement* parent = nullptr) override;
	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;
	void writeGUIElement(io::IXMLWriter* writer, IGUIElement* node) override;
	void readGUIElement(io::IXMLReader* reader, IGUIElement* node) override;

	IEventReceiver* getUserEventReceiver() const { return UserReceiver; }
	// Tool-tip timing, for the application and tests.
	u32 getToolTipLastTime() const { return ToolTipLastTime; }
	// Writes only this field and leaves a tip that is already showing alone. A time ahead of the
	// clock makes an unsigned difference wrap: 100 - 200 gives 4294967196, not -100.
	void setToolTipLastTime(u32 time) { ToolTipLastTime = time; }
	u32 getToolTipLaunchTime() const { return ToolTipLaunchTime; }
	IGUIStaticText* getToolTip() const { return ToolTipElement; }
	IGUIElement* getHovered() const { return Hovered; }

private:
	void loadBuiltInFont();
	void updateHoveredElement(const core::position2d<s32>& mousePos);
	IGUIElement* findNextTabElement(bool reverse, bool group);
	// The depth parameter makes this a separate overload and not an override, so callers outside
	// the class can start a read only through the two-argument form.
	void readGUIElement(io::IXMLReader* reader, IGUIElement* node, u32 depth);
	core::rect<s32> screenRect() const;
	void removeToolTip();

	u32 ToolTipLastTime = 0;
	u32 ToolTipLaunchTime = 1000;
	IGUIStaticText* ToolTipElement = nullptr;
	std::vector<IGUIElementFactory*> Factories;
	// The vector neither sorts the names nor rejects duplicates, so code that adds an entry has to
	// look for the name first. Erasing an entry destroys the name and the pointer, not the font;
	// the same holds for Banks.
	std::vector<std::pair<core::stringc, IGUIFont*>> Fonts;
	std::vector<std::pair<core::stringc, IGUISpriteBank*>> Banks;
	video::IVideoDriver* Driver = nullptr;
	// A raw pointer does not turn null when its element is deleted, so this one and Focus must be
	// cleared or moved on before an element they point to goes away.
	IGUIElement* Hovered = nullptr;
	IGUIElement* Focus = nullptr;
	core::position2d<s32> LastHoveredMousePos{0, 0};
	IGUISkin* CurrentSkin = nullptr;
	io::IFileSystem* FileSystem = nullptr;
	IEventReceiver* UserReceiver = nullptr;
	IOSOperator* Operator = nullptr;
};
} // namespace zov::gui
