#pragma once

// Base of every GUI element: the element tree (parent, ordered children), the
// rectangles and how they follow a resized parent, the common flags and texts,
// default drawing and event passing, hit testing, tab-order search and the
// common attributes of GUI files.
#include "IEventReceiver.h"
#include "core/rect.h"
#include "core/zovList.h"
#include "core/zovString.h"
#include "gui/EGUIElementTypes.h"
#include "io/IAttributeExchangingObject.h"

namespace zov::gui
{
class IGUIEnvironment;

class IGUIElement : public IEventReceiver, public virtual io::IAttributeExchangingObject
{
public:
	IGUIElement(EGUI_ELEMENT_TYPE type, IGUIEnvironment* environment, IGUIElement* parent, s32 id,
	            const core::rect<s32>& rectangle);
	~IGUIElement() override;

	// Passes the event to the parent; false without one.
	bool OnEvent(const SEvent& event) override;
	// Recomputes this element's rectangles from the parent's, then every child's.
	virtual void updateAbsolutePosition();
	// Inside the absolute clipping rectangle, edges included.
	virtual bool isPointInside(const core::position2d<s32>& point) const;
	// Appends the child on top, taking it from its previous parent. Null, this
	// element itself or one of its ancestors is refused.
	virtual void addChild(IGUIElement* child);
	virtual void removeChild(IGUIElement* child);
	// Detaches this element from its parent (which drops its reference).
	virtual void remove();
	virtual void draw();
	virtual void OnPostRender(u32 timeMs);
	virtual void move(const core::position2d<s32>& offset);
	virtual bool isVisible() const { return IsVisible; }
	virtual void setVisible(bool visible) { IsVisible = visible; }
	virtual bool isSubElement() const { return IsSubElement; }
	virtual void setSubElement(bool subElement) { IsSubElement = subElement; }
	virtual bool isEnabled() const { return IsEnabled; }
	virtual void setEnabled(bool enabled) { IsEnabled = enabled; }
	// Null empties the text.
	virtual void setText(const wchar_t* text);
	virtual const wchar_t* getText() const { return Text.c_str(); }
	virtual void setToolTipText(const wchar_t* text);
	virtual const core::stringw& getToolTipText() const { return ToolTipText; }
	virtual s32 getID() const { return ID; }
	virtual void setID(s32 id) { ID = id; }
	virtual const char* getName() const { return Name.c_str(); }
	virtual void setName(const char* name);
	// Moves the child to the end of the list (drawn last, hit first).
	virtual bool bringToFront(IGUIElement* child);
	virtual const core::list<IGUIElement*>& getChildren() const { return Children; }
	virtual IGUIElement* getElementFromId(s32 id, bool searchChildren = false) const;
	virtual const char* getTypeName() const;
	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	// Sets the desired rectangle relative to the parent and updates.
	void setRelativePosition(const core::rect<s32>& rectangle);
	// The top-most visible element under the point, or null.
	IGUIElement* getElementFromPoint(const core::position2d<s32>& point);
	// Searches the tab stop that follows startOrder; closest or first answer it.
	bool getNextElement(s32 startOrder, bool reverse, bool group, IGUIElement*& first, IGUIElement*& closest,
	                    bool includeInvisible = false) const;

	// Stores the four edge alignments; scale edges take their fraction now.
	void setAlignment(EGUI_ALIGNMENT left, EGUI_ALIGNMENT right, EGUI_ALIGNMENT top, EGUI_ALIGNMENT bottom);
	void setMinSize(const core::dimension2d<s32>& size);
	void setMaxSize(const core::dimension2d<s32>& size);
	void setNotClipped(bool noClip) { NoClip = noClip; }
	bool isNotClipped() const { return NoClip; }
	void setTabStop(bool enable) { IsTabStop = enable; }
	bool isTabStop() const { return IsTabStop; }
	void setTabOrder(s32 index) { TabOrder = index; }
	s32 getTabOrder() const { return TabOrder; }
	void setTabGroup(bool group) { IsTabGroup = group; }
	bool isTabGroup() const { return IsTabGroup; }
	// Takes the next free tab order among the tab stops of the nearest tab group.
	void takeNextTabOrder();

	IGUIElement* getParent() const { return Parent; }
	EGUI_ELEMENT_TYPE getType() const { return Type; }
	const core::rect<s32>& getRelativePosition() const { return RelativeRect; }
	const core::rect<s32>& getAbsolutePosition() const { return AbsoluteRect; }
	const core::rect<s32>& getAbsoluteClippingRect() const { return AbsoluteClippingRect; }
	const core::rect<s32>& getDesiredRect() const { return DesiredRect; }
	core::dimension2d<s32> getMinSize() const { return MinSize; }
	core::dimension2d<s32> getMaxSize() const { return MaxSize; }
	EGUI_ALIGNMENT getAlignLeft() const { return AlignLeft; }
	EGUI_ALIGNMENT getAlignRight() const { return AlignRight; }
	EGUI_ALIGNMENT getAlignTop() const { return AlignTop; }
	EGUI_ALIGNMENT getAlignBottom() const { return AlignBottom; }

protected:
	core::list<IGUIElement*> Children;
	core::stringc Name;
	IGUIElement* Parent = nullptr;
	core::rect<s32> RelativeRect;
	core::rect<s32> AbsoluteRect;
	core::rect<s32> AbsoluteClippingRect;
	core::rect<s32> DesiredRect;
	core::rect<s32> LastParentRect;
	core::rect<f32> ScaleRect;
	core::dimension2d<s32> MaxSize{0, 0};
	core::dimension2d<s32> MinSize{1, 1};
	bool IsVisible = true;
	bool IsEnabled = true;
	bool IsSubElement = false;
	bool NoClip = false;
	bool IgnoreAllClipping = false;
	core::stringw Text;
	core::stringw ToolTipText;
	s32 ID;
	bool IsTabStop = false;
	s32 TabOrder = -1;
	bool IsTabGroup = false;
	EGUI_ALIGNMENT AlignLeft = EGUIA_UPPERLEFT;
	EGUI_ALIGNMENT AlignRight = EGUIA_UPPERLEFT;
	EGUI_ALIGNMENT AlignTop = EGUIA_UPPERLEFT;
	EGUI_ALIGNMENT AlignBottom = EGUIA_UPPERLEFT;
	IGUIEnvironment* Environment;
	EGUI_ELEMENT_TYPE Type;

private:
	void takeScaleFractions();
};
} // namespace zov::gui
