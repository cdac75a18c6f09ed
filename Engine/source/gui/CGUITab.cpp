/*
 * One page of a tab control: it fills its rectangle with a background colour if asked to and
 * carries a number that gives its place among the pages. After reading its attributes it registers
 * itself with a CGUITabControl parent.
 */
#include "gui/CGUITab.h"

#include "gui/CGUITabControl.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUISkin.h"
#include "io/IAttributes.h"

namespace zov::gui
{
CGUITab::CGUITab(s32 number, IGUIEnvironment* environment, IGUIElement* parent,
                 const core::rect<s32>& rectangle, s32 id)
    : IGUITab(environment, parent, id, rectangle), Number(number)
{
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (skin)
		TextColor = skin->getColor(EGDC_BUTTON_TEXT);
}

void CGUITab::draw()
{
	if (!IsVisible)
		return;
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (skin && DrawBackground)
		skin->draw2DRectangle(this, BackColor, AbsoluteRect, &AbsoluteClippingRect);
	IGUIElement::draw();
}

void CGUITab::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	IGUITab::serializeAttributes(out, options);
	if (!out)
		return;
	out->addInt("TabNumber", Number);
	out->addBool("DrawBackground", DrawBackground);
	out->addColor("BackColor", BackColor);
	out->addColor("TextColor", TextColor);
}

void CGUITab::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	IGUITab::deserializeAttributes(in, options);
	if (!in)
		return;
	setNumber(in->getAttributeAsInt("TabNumber"));
	setDrawBackground(in->getAttributeAsBool("DrawBackground"));
	setBackgroundColor(in->getAttributeAsColor("BackColor"));
	setTextColor(in->getAttributeAsColor("TextColor"));
	if (Parent && Parent->getType() == EGUIT_TAB_CONTROL)
		if (auto* control = dynamic_cast<CGUITabControl*>(Parent))
		{
			// The number must be set by now, since addTab places the page by it and setActiveTab
			// finds only pages already in the list. A page that is already listed is left where it
			// is.
			control->addTab(this);
			if (isVisible())
				control->setActiveTab(this);
		}
}
} // namespace zov::gui
