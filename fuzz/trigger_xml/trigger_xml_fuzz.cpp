// Feeds arbitrary text to the trigger base's reader, element by element as
// the level hands them over. What a trigger accepts, written back, must read
// again to the same rectangle, id and flag.
#include "AI/Trigger/Trigger.h"
#include "FuzzXmlBuffer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
class FuzzTrigger : public CTrigger
{
public:
	FuzzTrigger() : CTrigger({}) {}
	void Update() override {}
};

bool ReadAll(const uint8_t* data, size_t size, FuzzTrigger& trigger)
{
	return zov::fuzz::readXml(data, size,
	                          [&](zov::io::IXMLReader& reader)
	                          {
		                          while (reader.read())
			                          if (reader.getNodeType() == zov::io::EXN_ELEMENT)
				                          trigger.Load(&reader);
		                          return true;
	                          });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	FuzzTrigger first;
	if (!ReadAll(data, size, first))
		return 0;
	const auto bytes = zov::fuzz::writeXml(
	    [&](zov::io::IXMLWriter& w)
	    {
		    w.writeXMLHeader();
		    w.writeElement(L"Trigger", false);
		    first.Save(&w);
		    w.writeClosingTag(L"Trigger");
	    });
	FuzzTrigger again;
	if (!ReadAll(bytes.data(), bytes.size(), again))
		std::abort();
	if (!(again.GetBox() == first.GetBox()) || again.GetId() != first.GetId() ||
	    again.GetTriggerSysFlag() != first.GetTriggerSysFlag() || !(again.GetPinBox() == first.GetPinBox()))
		std::abort();
	return 0;
}
