/*
 * Decodes actor files into ActorRecord values and hands each to the sink as soon as it is
 * complete. Both readers reuse a single record: the binary one carries words over from actor to
 * actor, while the XML one resets them. Trigger counts are checked before the sink is called, so
 * it does not receive a record that fails TriggersFit. Errors name the actor by its index, counted
 * from 0.
 */
#include "Game/LevelData/ActorFileReader.h"

#include "Game/LevelData/DecimalText.h"
#include "io/IZovXMLReader.h"

#include <cstring>
#include <cwchar>

namespace
{
std::string RecordError(int index, const char* what)
{
	return "actor " + std::to_string(index) + ": " + what;
}

int NamedWord(const wchar_t* name)
{
	for (int w = 0; w < ActorRecord::PlainNamedWords; ++w)
		if (std::wcscmp(name, ActorParamName[w]) == 0)
			return w;
	return -1;
}

// Moves to the next element node; false at the end of the document.
bool NextElement(zov::io::IXMLReader& reader)
{
	while (reader.read())
		if (reader.getNodeType() == zov::io::EXN_ELEMENT)
			return true;
	return false;
}
} // namespace

bool ActorFileReader::IsXmlName(const char* fileName)
{
	if (!fileName)
		return false;
	// Only the part after the last "/" counts: "a.xml/b.bin" is not XML, while "b.xml.bak" is.
	const char* slash = std::strrchr(fileName, '/');
	const char* base = slash ? slash + 1 : fileName;
	return std::strstr(base, ".xml") != nullptr;
}

bool ActorFileReader::ReadBinary(const unsigned char* data, std::size_t size, const Sink& sink,
                                 std::string& error)
{
	// Declared outside the loop on purpose: a short record relies on the words left by the one
	// before it.
	ActorRecord record;
	std::size_t pos = 0;
	for (int index = 0; pos < size; ++index)
	{
		const int n = data[pos++];
		if (n >= ActorRecord::WordCount)
		{
			error = RecordError(index, "more words than a record holds");
			return false;
		}
		// Checked before any word is read; each word takes two bytes, and pos never exceeds size,
		// so the subtraction cannot wrap.
		if (size - pos < std::size_t(n) * 2)
		{
			error = RecordError(index, "record cut short");
			return false;
		}
		// Words are stored low byte first: the bytes 2C 01 give 300, and FF FF gives -1.
		for (int w = 0; w < n; ++w, pos += 2)
			record.words[w] = static_cast<int16_t>(data[pos] | (data[pos + 1] << 8));
		record.words[ActorRecord::SourceCount] = static_cast<int16_t>(n);
		if (!record.TriggersFit())
		{
			error = RecordError(index, "more bound triggers than a record holds");
			return false;
		}
		if (!sink(record))
		{
			error = RecordError(index, "the actor could not be built");
			return false;
		}
	}
	return true;
}

bool ActorFileReader::ReadXml(zov::io::IXMLReader& reader, const Sink& sink, std::string& error)
{
	ActorRecord record;
	for (int index = 0; NextElement(reader);)
	{
		// Other elements, such as the enclosing Actors, are passed over without advancing the
		// index.
		if (std::wcscmp(reader.getNodeName(), L"Actor") != 0)
			continue;
		int16_t paramNum = 0;
		if (!DecimalText::ParseInt16(reader.getAttributeValue(L"ParamNum"), paramNum) || paramNum < 0)
		{
			error = RecordError(index, "ParamNum is not a count");
			return false;
		}
		// Nothing carries over in XML: a word without an element stays -1.
		record.words.fill(-1);
		int bandedAt = -1;
		for (int k = 0; k < paramNum; ++k)
		{
			if (!NextElement(reader))
			{
				error = RecordError(index, "fewer elements than ParamNum");
				return false;
			}
			int16_t value = 0;
			if (!DecimalText::ParseInt16(reader.getAttributeValue(L"data"), value))
			{
				error = RecordError(index, "data is not a 16-bit decimal");
				return false;
			}
			const wchar_t* name = reader.getNodeName();
			// Once the banded element is found, those after it are placed by position, whatever
			// their names. With it at 5, element 7 goes into word BandedTriggers + 2.
			if (bandedAt > 0 && k > bandedAt)
			{
				const int word = ActorRecord::BandedTriggers + (k - bandedAt);
				if (word > ActorRecord::LastTriggerWord)
				{
					error = RecordError(index, "more bound triggers than a record holds");
					return false;
				}
				record.words[word] = value;
			}
			else if (const int word = NamedWord(name); word >= 0)
				record.words[word] = value;
			else if (std::wcscmp(name, ActorParamName[ActorRecord::BandedTriggers]) == 0)
			{
				record.words[ActorRecord::BandedTriggers] = value;
				bandedAt = k;
			}
		}
		if (!record.TriggersFit())
		{
			error = RecordError(index, "more bound triggers than a record holds");
			return false;
		}
		record.words[ActorRecord::SourceCount] = paramNum;
		// Keeps where the banded element stood among the parameters, or the parameter count when
		// there was none.
		record.words[ActorRecord::BandedPosition] = static_cast<int16_t>(bandedAt >= 0 ? bandedAt : paramNum);
		// These three words default to 0 instead of -1, even if the file gives -1 itself.
		for (int word : {ActorRecord::LEVEL, ActorRecord::LEFT_END, ActorRecord::RIGHT_END})
			if (record.words[word] == -1)
				record.words[word] = 0;
		if (!sink(record))
		{
			error = RecordError(index, "the actor could not be built");
			return false;
		}
		++index;
	}
	return true;
}
