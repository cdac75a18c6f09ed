#pragma once

// GUI environment of the device. Holds no elements yet, so it consumes no
// event; it keeps the receiver GUI events would be reported to.
#include "gui/IGUIEnvironment.h"

namespace zov
{
class IOSOperator;
} // namespace zov

namespace zov::io
{
class IFileSystem;
} // namespace zov::io

namespace zov::video
{
class IVideoDriver;
} // namespace zov::video

namespace zov::gui
{
class CGUIEnvironment : public IGUIEnvironment
{
public:
	CGUIEnvironment(io::IFileSystem* fileSystem, video::IVideoDriver* driver, IOSOperator* op);
	~CGUIEnvironment() override = default;

	bool postEventFromUser(const SEvent& event) override;
	void setUserEventReceiver(IEventReceiver* receiver) override;

	IEventReceiver* getUserEventReceiver() const { return UserReceiver; }

private:
	IEventReceiver* UserReceiver = nullptr;
};
} // namespace zov::gui
