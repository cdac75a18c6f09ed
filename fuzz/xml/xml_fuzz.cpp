// Reads the input with both XML readers (wide and 8-bit), node by node,
// asking for everything a caller may ask. The first byte picks a byte-order
// mark put in front of the rest, so every source encoding is reached.
#include "FuzzInput.h"

#include <cstdint>
#include <vector>

namespace
{
const std::vector<uint8_t> Marks[] = {{},           {0xEF, 0xBB, 0xBF},       {0xFF, 0xFE},
                                      {0xFE, 0xFF}, {0xFF, 0xFE, 0x00, 0x00}, {0x00, 0x00, 0xFE, 0xFF}};

template <class Reader>
void walk(Reader* reader)
{
	using char_type = std::remove_cv_t<std::remove_pointer_t<decltype(reader->getNodeName())>>;
	const char_type noName[] = {'i', 'd', 0};
	long sink = 0;
	for (int nodes = 0; reader->read() && nodes < 100000; ++nodes)
	{
		sink += reader->getNodeType();
		if (const char_type* name = reader->getNodeName())
			sink += name[0];
		if (const char_type* text = reader->getNodeData())
			sink += text[0];
		sink += reader->isEmptyElement();
		const int count = reader->getAttributeCount();
		for (int i = -1; i <= count; ++i)
		{
			const char_type* name = reader->getAttributeName(i);
			if (const char_type* value = reader->getAttributeValue(i))
				sink += value[0];
			sink += reader->getAttributeValueAsInt(i);
			sink += zov::fuzz::bitsOf(reader->getAttributeValueAsFloat(i));
			if (name)
			{
				sink += reader->getAttributeValueSafe(name)[0];
				sink += reader->getAttributeValueAsInt(name);
			}
		}
		sink += reader->getAttributeValue(noName) != nullptr;
	}
	sink += reader->getSourceFormat() + reader->getParserFormat();
	volatile long keep = sink;
	(void)keep;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (size == 0)
		return 0;
	std::vector<uint8_t> text = Marks[data[0] % std::size(Marks)];
	text.insert(text.end(), data + 1, data + size);

	zov::io::IReadFile* file = zov::fuzz::openInput(text.data(), text.size(), "fuzz.xml");
	if (zov::io::IXMLReader* wide = zov::io::createIXMLReader(file))
	{
		walk(wide);
		wide->drop();
	}
	file->seek(0);
	if (zov::io::IXMLReaderUTF8* narrow = zov::io::createIXMLReaderUTF8(file))
	{
		walk(narrow);
		narrow->drop();
	}
	file->drop();
	return 0;
}
