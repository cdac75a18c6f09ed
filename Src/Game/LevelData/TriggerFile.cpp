/*
 * Turns a stream of XML nodes into trigger records and turns records back into XML. Reading is a
 * two-state loop: outside a trigger it looks for the next `Trigger` element, inside one it hands
 * each child element to ReadElement until the closing tag. Both directions share largestId:
 * reading raises it, and writing draws new ids from it, so a level's files should be read before
 * new triggers are written. A failed read leaves the triggers appended so far in the list.
 */
#include "Game/LevelData/TriggerFile.h"

#include "Game/LevelData/DecimalText.h"
#include "core/zovArray.h"
#include "core/zovString.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"

#include <cwchar>

namespace
{
std::string TriggerError(std::size_t index, const char* what)
{
	return "trigger " + std::to_string(index) + ": " + what;
}

// "left,top,right,bottom", four decimal integers.
bool ParseBox(const wchar_t* text, TriggerRecord& t)
{
	if (!text)
		return false;
	int32_t* fields[] = {&t.left, &t.top, &t.right, &t.bottom};
	std::wstring rest = text;
	for (int i = 0; i < 4; ++i)
	{
		// The first three numbers end at a comma and the fourth takes all that remains. For
		// "10,20,30,40" the first pass parses "10" and leaves "20,30,40"; the last parses "40".
		const std::size_t comma = i < 3 ? rest.find(L',') : std::wstring::npos;
		if (i < 3 && comma == std::wstring::npos)
			return false;
		// Numbers are stored as they are parsed, so a box that fails on its third number has
		// already changed left and top.
		if (!DecimalText::ParseInt(rest.substr(0, comma).c_str(), *fields[i]))
			return false;
		if (i < 3)
			rest.erase(0, comma + 1);
	}
	return true;
}

// An absent attribute leaves the value as it is.
bool ParseOptionalInt(const wchar_t* text, int32_t& value)
{
	return !text || DecimalText::ParseInt(text, value);
}

// Plain ASCII XML names: what the trigger classes use and the writer can give back.
bool IsPlainName(const wchar_t* name)
{
	if (!name || !*name || (*name >= L'0' && *name <= L'9'))
		return false;
	for (; *name; ++name)
		if (!((*name >= L'a' && *name <= L'z') || (*name >= L'A' && *name <= L'Z') ||
		      (*name >= L'0' && *name <= L'9') || *name == L'_' || *name == L'-' || *name == L'.'))
			return false;
	return true;
}

// Box, Flag or one of the class's own elements.
bool ReadElement(zov::io::IXMLReader& reader, TriggerRecord& t)
{
	const wchar_t* name = reader.getNodeName();
	if (!IsPlainName(name))
		return false;
	// A box without an `id` keeps the record's id 0, which Write later replaces with a fresh
	// number.
	if (std::wcscmp(name, L"Box") == 0)
		return ParseBox(reader.getAttributeValue(L"data"), t) &&
		       ParseOptionalInt(reader.getAttributeValue(L"id"), t.id);
	if (std::wcscmp(name, L"Flag") == 0)
		return ParseOptionalInt(reader.getAttributeValue(L"flag"), t.flags);
	TriggerRecord::Element element{name, {}};
	for (int i = 0; i < reader.getAttributeCount(); ++i)
	{
		if (!IsPlainName(reader.getAttributeName(i)))
			return false;
		// Attributes keep their order and duplicates, so Write can repeat them as they came.
		element.attributes.emplace_back(reader.getAttributeName(i), reader.getAttributeValue(i));
	}
	t.elements.push_back(std::move(element));
	return true;
}
} // namespace

bool TriggerFile::Read(zov::io::IXMLReader& reader, std::vector<TriggerRecord>& triggers, int& largestId,
                       std::string& error)
{
	// Points into the vector while a trigger is open. It stays valid because the vector grows only
	// while this is null: a nested `Trigger` is refused before anything is appended.
	TriggerRecord* current = nullptr;
	while (reader.read())
	{
		const zov::io::EXML_NODE node = reader.getNodeType();
		if (node == zov::io::EXN_ELEMENT_END && current && std::wcscmp(reader.getNodeName(), L"Trigger") == 0)
		{
			current = nullptr;
			continue;
		}
		if (node != zov::io::EXN_ELEMENT)
			continue;
		if (!current)
		{
			if (std::wcscmp(reader.getNodeName(), L"Trigger") != 0)
				continue;
			TriggerRecord t;
			if (!DecimalText::ParseInt(reader.getAttributeValue(L"Type"), t.type) ||
			    !TriggerRecord::IsKnownType(t.type))
			{
				// The refused trigger is not in the list yet, so its index is size(); the errors
				// further down concern the last one appended and use size() - 1.
				error = TriggerError(triggers.size(), "unknown Type");
				return false;
			}
			triggers.push_back(std::move(t));
			// An empty `Trigger` has no closing tag to wait for, so it is complete at once and
			// keeps the default box, id and flags.
			current = reader.isEmptyElement() ? nullptr : &triggers.back();
			continue;
		}
		// An unclosed trigger or a nameless element cannot be written back as read.
		const wchar_t* name = reader.getNodeName();
		if (!name || !*name || std::wcscmp(name, L"Trigger") == 0)
		{
			error = TriggerError(triggers.size() - 1, "not closed before the next element");
			return false;
		}
		if (!ReadElement(reader, *current))
		{
			error = TriggerError(triggers.size() - 1, "malformed Box, Flag or element name");
			return false;
		}
		if (current->id > largestId)
			largestId = current->id;
	}
	return true;
}

void TriggerFile::Write(zov::io::IXMLWriter& writer, std::vector<TriggerRecord>& triggers, int& largestId)
{
	writer.writeXMLHeader();
	writer.writeLineBreak();
	writer.writeElement(L"Triggers");
	writer.writeLineBreak();
	for (TriggerRecord& t : triggers)
	{
		writer.writeElement(L"Trigger", false, L"Type", std::to_wstring(t.type).c_str());
		writer.writeLineBreak();
		// The new id is stored in the record, so a second Write repeats it. With largestId 7, two
		// triggers with id 0 get 8 and 9, and largestId ends at 9.
		if (t.id == 0)
			t.id = ++largestId;
		const std::wstring box = std::to_wstring(t.left) + L"," + std::to_wstring(t.top) + L"," +
		                         std::to_wstring(t.right) + L"," + std::to_wstring(t.bottom);
		writer.writeElement(L"Box", true, L"data", box.c_str(), L"id", std::to_wstring(t.id).c_str());
		writer.writeElement(L"Flag", true, L"flag", std::to_wstring(t.flags).c_str());
		writer.writeLineBreak();
		for (const TriggerRecord::Element& element : t.elements)
		{
			// Names and values are parallel lists: entry i of one belongs to entry i of the other.
			zov::core::array<zov::core::stringw> names, values;
			for (const auto& [key, value] : element.attributes)
			{
				names.push_back(key.c_str());
				values.push_back(value.c_str());
			}
			writer.writeElement(element.name.c_str(), true, names, values);
		}
		if (!t.elements.empty())
			writer.writeLineBreak();
		writer.writeClosingTag(L"Trigger");
		writer.writeLineBreak();
	}
	writer.writeLineBreak();
	writer.writeClosingTag(L"Triggers");
}
