/*
 * Draws device ids from one counter shared by all device classes, never reusing one.
 */
#include "Common/Input/InputDevice.h"

int InputDevice::msNextInputID = 0;

InputDevice::InputDevice(const std::string& name) : m_id(++msNextInputID), m_name(name) {}
