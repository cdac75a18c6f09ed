#pragma once
// Runs an engine XML writer over memory and answers what it wrote, so a
// level file can be built whole before it goes to disk; and the engine's
// wide XML reader over such bytes.
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"

#include <functional>
#include <string>

std::string XmlBytes(const std::function<void(zov::io::IXMLWriter&)>& write);
// Runs `read` over a reader on the bytes; false when no reader can be made.
bool ReadXmlBytes(const std::string& bytes, const std::function<bool(zov::io::IXMLReader&)>& read);
