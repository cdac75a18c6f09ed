#pragma once
// Runs an engine XML writer over memory and answers what it wrote, so a
// level file can be built whole before it goes to disk.
#include "io/IXMLWriter.h"

#include <functional>
#include <string>

std::string XmlBytes(const std::function<void(zov::io::IXMLWriter&)>& write);
