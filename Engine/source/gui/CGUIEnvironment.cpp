#include "gui/CGUIEnvironment.h"

namespace zov::gui
{
CGUIEnvironment::CGUIEnvironment(io::IFileSystem*, video::IVideoDriver*, IOSOperator*) {}

bool CGUIEnvironment::postEventFromUser(const SEvent&)
{
	return false;
}

void CGUIEnvironment::setUserEventReceiver(IEventReceiver* receiver)
{
	UserReceiver = receiver;
}
} // namespace zov::gui
