/*
 * Declares the one interface through which an application reaches the GUI; everything but the
 * destructor is pure virtual, so the behaviour belongs to the implementing class. Input comes in
 * through postEventFromUser and pictures go out through drawAll, both working on the tree below
 * the root element. The add methods put widgets into that tree, and the factories do the same by
 * type name, which is how GUI files can name their elements. Focus, skin, fonts and sprite banks
 * are shared by the whole tree.
 */
#pragma once

// The engine's GUI: roots the element tree, routes input to it, draws it,
// creates the standard widgets, owns skin, fonts, sprite banks and element
// factories, and reads and writes GUI files.
#include "IEventReceiver.h"
#include "IReferenceCounted.h"
#include "core/rect.h"
#include "gui/EGUIElementTypes.h"
#include "gui/IGUISkin.h"

namespace zov
{
class IOSOperator;
} // namespace zov

namespace zov::io
{
class IFileSystem;
class IReadFile;
class IWriteFile;
class IXMLWriter;
class IAttributes;
struct SAttributeReadWriteOptions;
// Repeats the reader's template declaration so that the IXMLReader alias can be named without its
// header. Both must match the real declarations exactly, or a source that includes the two headers
// will not compile.
template <typename char_type, typename super_class>
class IZovXMLReader;
using IXMLReader = IZovXMLReader<wchar_t, IReferenceCounted>;
} // namespace zov::io

namespace zov::video
{
class IVideoDriver;
class ITexture;
} // namespace zov::video

namespace zov::gui
{
// These types are only declared here. A caller must include a widget's own header before calling
// through the returned pointer or passing it as an IGUIElement, because the compiler does not yet
// know the base class.
class IGUIElement;
class IGUIFont;
class IGUISpriteBank;
class IGUIElementFactory;
class IGUIButton;
class IGUIStaticText;
class IGUIWindow;
class IGUIScrollBar;
class IGUIImage;
class IGUICheckBox;
class IGUIListBox;
class IGUIMeshViewer;
class IGUIFileOpenDialog;
class IGUIColorSelectDialog;
class IGUIEditBox;
class IGUISpinBox;
class IGUIInOutFader;
class IGUITabControl;
class IGUITab;
class IGUIContextMenu;
class IGUIToolBar;
class IGUIComboBox;
class IGUITable;

class IGUIEnvironment : public virtual IReferenceCounted
{
public:
	~IGUIEnvironment() override = default;

	// Draws the whole tree, then shows a due tool tip.
	virtual void drawAll() = 0;
	// False when refused (a consumed focus event) or unchanged.
	virtual bool setFocus(IGUIElement* element) = 0;
	virtual IGUIElement* getFocus() const = 0;
	virtual bool removeFocus(IGUIElement* element) = 0;
	virtual bool hasFocus(IGUIElement* element) const = 0;
	// These three services have getters but no setters here, so a user of this interface cannot
	// exchange them.
	virtual video::IVideoDriver* getVideoDriver() const = 0;
	virtual io::IFileSystem* getFileSystem() const = 0;
	virtual IOSOperator* getOSOperator() const = 0;
	// Removes every element.
	virtual void clear() = 0;
	// Offers an input event to the hovered and focused elements; true when one consumed it.
	virtual bool postEventFromUser(const SEvent& event) = 0;
	// Where GUI events that no element consumed are reported.
	virtual void setUserEventReceiver(IEventReceiver* receiver) = 0;
	virtual IGUISkin* getSkin() const = 0;
	// Hand over a skin from createSkin before dropping it, since the creator's reference is what
	// keeps the new skin alive until then.
	virtual void setSkin(IGUISkin* skin) = 0;
	// A new skin; the caller drops it.
	virtual IGUISkin* createSkin(EGUI_SKIN_TYPE type) = 0;
	// Elements added without an id share the default -1, so two such buttons cannot be told apart
	// here. Give an element its own id if it must be found again.
	virtual IGUIElement* getElementById(s32 id, IGUIElement* start = nullptr) = 0;
	virtual IGUIElement* getElementByName(const char* name, IGUIElement* start = nullptr) = 0;
	virtual IGUIFont* getFont(const char* filename) = 0;
	// A font is requested by file and size together, so sizes 12 and 18 of one file are two
	// separate requests. removeTTFont takes the same pair, while removeTTFontFace takes the file
	// alone.
	virtual IGUIFont* getTTFont(const char* filename, u32 fontsize) = 0;
	virtual IGUIFont* getTTFont(io::IReadFile* file, u32 fontsize) = 0;
	virtual bool removeTTFont(const char* filename, u32 fontsize) = 0;
	virtual bool removeTTFont(io::IReadFile* file, u32 fontsize) = 0;
	virtual bool removeTTFontFace(const char* filename) = 0;
	virtual bool removeTTFontFace(io::IReadFile* file) = 0;
	virtual IGUIFont* getBuiltInFont() const = 0;
	virtual IGUISpriteBank* getSpriteBank(const char* filename) = 0;
	virtual IGUISpriteBank* addEmptySpriteBank(const char* name) = 0;
	virtual IGUIElement* getRootGUIElement() = 0;

	virtual IGUIButton* addButton(const core::rect<s32>& rectangle, IGUIElement* parent = nullptr,
	                              s32 id = -1, const wchar_t* text = nullptr,
	                              const wchar_t* tooltiptext = nullptr) = 0;
	// The parent comes after modal and text here, unlike in addButton. A pointer converts silently
	// to bool, so addWindow(rectangle, parent) would compile with modal true and the parent left
	// null; always write out modal and text before the parent.
	virtual IGUIWindow* addWindow(const core::rect<s32>& rectangle, bool modal = false,
	                              const wchar_t* text = nullptr, IGUIElement* parent = nullptr,
	                              s32 id = -1) = 0;
	virtual IGUIElement* addModalScreen(IGUIElement* parent) = 0;
	virtual IGUIWindow* addMessageBox(const wchar_t* caption, const wchar_t* text = nullptr,
	                                  bool modal = true, s32 flags = 1, IGUIElement* parent = nullptr,
	                                  s32 id = -1) = 0;
	virtual IGUIScrollBar* addScrollBar(bool horizontal, const core::rect<s32>& rectangle,
	                                    IGUIElement* parent = nullptr, s32 id = -1) = 0;
	// Takes a position but no size, whereas the overload below takes a full rectangle and no
	// texture.
	virtual IGUIImage* addImage(video::ITexture* image, core::position2d<s32> pos,
	                            bool useAlphaChannel = true, IGUIElement* parent = nullptr, s32 id = -1,
	                            const wchar_t* text = nullptr) = 0;
	virtual IGUIImage* addImage(const core::rect<s32>& rectangle, IGUIElement* parent = nullptr, s32 id = -1,
	                            const wchar_t* text = nullptr) = 0;
	virtual IGUICheckBox* addCheckBox(bool checked, const core::rect<s32>& rectangle,
	                                  IGUIElement* parent = nullptr, s32 id = -1,
	                                  const wchar_t* text = nullptr) = 0;
	virtual IGUIListBox* addListBox(const core::rect<s32>& rectangle, IGUIElement* parent = nullptr,
	                                s32 id = -1, bool drawBackground = false) = 0;
	virtual IGUIMeshViewer* addMeshViewer(const core::rect<s32>& rectangle, IGUIElement* parent = nullptr,
	                                      s32 id = -1, const wchar_t* text = nullptr) = 0;
	virtual IGUIFileOpenDialog* addFileOpenDialog(const wchar_t* title = nullptr, bool modal = true,
	                                              IGUIElement* parent = nullptr, s32 id = -1) = 0;
	// Acceptance is reported as GUIEV_FILE_SELECTED, so a receiver that also serves a file dialog
	// must look at the sender and not just the event kind. The dialog removes itself after
	// reporting, so take a reference if the pointer is needed beyond that.
	virtual IGUIColorSelectDialog* addColorSelectDialog(const wchar_t* title = nullptr, bool modal = true,
	                                                    IGUIElement* parent = nullptr, s32 id = -1) = 0;
	virtual IGUIStaticText* addStaticText(const wchar_t* text, const core::rect<s32>& rectangle,
	                                      bool border = false, bool wordWrap = true,
	                                      IGUIElement* parent = nullptr, s32 id = -1,
	                                      bool fillBackground = false) = 0;
	virtual IGUIEditBox* addEditBox(const wchar_t* text, const core::rect<s32>& rectangle, bool border = true,
	                                IGUIElement* parent = nullptr, s32 id = -1) = 0;
	virtual IGUISpinBox* addSpinBox(const wchar_t* text, const core::rect<s32>& rectangle,
	                                IGUIElement* parent = nullptr, s32 id = -1) = 0;
	// The rectangle is a pointer here, not a reference as in the neighbouring methods, which lets
	// a caller leave it out.
	virtual IGUIInOutFader* addInOutFader(const core::rect<s32>* rectangle = nullptr,
	                                      IGUIElement* parent = nullptr, s32 id = -1) = 0;
	// The id comes last, behind two flags. A number given as the third argument turns into
	// fillbackground: passing 5 there sets it to true and leaves the id at -1.
	virtual IGUITabControl* addTabControl(const core::rect<s32>& rectangle, IGUIElement* parent = nullptr,
	                                      bool fillbackground = false, bool border = true, s32 id = -1) = 0;
	virtual IGUITab* addTab(const core::rect<s32>& rectangle, IGUIElement* parent = nullptr, s32 id = -1) = 0;
	virtual IGUIContextMenu* addContextMenu(const core::rect<s32>& rectangle, IGUIElement* parent = nullptr,
	                                        s32 id = -1) = 0;
	// Returns the same interface as addContextMenu. IGUIContextMenu receives its element type
	// through its constructor, so getType can tell a menu from a context menu.
	virtual IGUIContextMenu* addMenu(IGUIElement* parent = nullptr, s32 id = -1) = 0;
	// Needs no rectangle because the tool bar takes its width from its parent.
	virtual IGUIToolBar* addToolBar(IGUIElement* parent = nullptr, s32 id = -1) = 0;
	virtual IGUIComboBox* addComboBox(const core::rect<s32>& rectangle, IGUIElement* parent = nullptr,
	                                  s32 id = -1) = 0;
	virtual IGUITable* addTable(const core::rect<s32>& rectangle, IGUIElement* parent = nullptr, s32 id = -1,
	                            bool drawBackground = false) = 0;

	virtual IGUIElementFactory* getDefaultGUIElementFactory() const = 0;
	// Register a factory before loading a GUI file or calling addGUIElement with one of its type
	// names. A factory answers null for a type it does not make, which lets the next one be asked.
	virtual void registerGUIElementFactory(IGUIElementFactory* factoryToAdd) = 0;
	virtual u32 getRegisteredGUIElementFactoryCount() const = 0;
	// Indices run from 0 to the registered count less one: with two factories, 0 and 1.
	virtual IGUIElementFactory* getGUIElementFactory(u32 index) const = 0;
	virtual IGUIElement* addGUIElement(const char* elementName, IGUIElement* parent = nullptr) = 0;

	// Saving takes the element to start from and loading takes the parent to load under. Check the
	// result, as false is the only sign of failure these calls give.
	virtual bool saveGUI(const char* filename, IGUIElement* start = nullptr) = 0;
	virtual bool saveGUI(io::IWriteFile* file, IGUIElement* start = nullptr) = 0;
	virtual bool loadGUI(const char* filename, IGUIElement* parent = nullptr) = 0;
	virtual bool loadGUI(io::IReadFile* file, IGUIElement* parent = nullptr) = 0;
	// Same signatures as the pair in IGUIElement, but this class does not inherit the attribute
	// interface, so an environment cannot be passed where such an object is expected.
	virtual void serializeAttributes(io::IAttributes* out,
	                                 io::SAttributeReadWriteOptions* options = nullptr) const = 0;
	virtual void deserializeAttributes(io::IAttributes* in,
	                                   io::SAttributeReadWriteOptions* options = nullptr) = 0;
	// The stream-level counterparts of saveGUI and loadGUI, working on a writer or reader that the
	// caller has already opened. They return nothing, so a caller learns of no failure from them.
	virtual void writeGUIElement(io::IXMLWriter* writer, IGUIElement* node) = 0;
	virtual void readGUIElement(io::IXMLReader* reader, IGUIElement* node) = 0;
};
} // namespace zov::gui
