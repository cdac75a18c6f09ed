/*
 * Walks a pickup XML as a flat run of elements and writes the same shape back. On reading, a
 * `Bonus` claims the next three elements whatever their names or nesting, and each number goes to
 * the field its element name matches. The name table is shared by both directions, so its order
 * must match the field order used in each. Pickups completed before a failure stay in the caller's
 * vector.
 */
#include "Game/LevelData/BonusFile.h"

#include "Game/LevelData/DecimalText.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"

#include <cwchar>

namespace
{
bool NextXmlElement(zov::io::IXMLReader& reader)
{
	while (reader.read())
		if (reader.getNodeType() == zov::io::EXN_ELEMENT)
			return true;
	return false;
}

const wchar_t* const FieldNames[] = {L"CLASS_ID", L"POSX", L"POSY"};
} // namespace

bool BonusFile::Read(zov::io::IXMLReader& reader, std::vector<Pickup>& pickups, std::string& error)
{
	while (NextXmlElement(reader))
	{
		if (std::wcscmp(reader.getNodeName(), L"Bonus") != 0)
			continue;
		Pickup pickup;
		int* fields[] = {&pickup.classId, &pickup.x, &pickup.y};
		for (int seen = 0; seen < 3; ++seen)
		{
			// The number counts pickups already in the vector, including ones there before the
			// call.
			const std::string where = "pickup " + std::to_string(pickups.size()) + ": ";
			if (!NextXmlElement(reader))
			{
				error = where + "fewer than three elements";
				return false;
			}
			int32_t value = 0;
			if (!DecimalText::ParseInt(reader.getAttributeValue(L"data"), value))
			{
				error = where + "data is not a decimal integer";
				return false;
			}
			// An unknown name still uses up one of the three places; a field not named keeps 0.
			for (int f = 0; f < 3; ++f)
				if (std::wcscmp(reader.getNodeName(), FieldNames[f]) == 0)
					*fields[f] = value;
		}
		pickups.push_back(pickup);
	}
	return true;
}

void BonusFile::Write(zov::io::IXMLWriter& writer, const std::vector<Pickup>& pickups)
{
	writer.writeXMLHeader();
	writer.writeLineBreak();
	writer.writeElement(L"Bonuses");
	writer.writeLineBreak();
	for (const Pickup& pickup : pickups)
	{
		writer.writeElement(L"Bonus");
		writer.writeLineBreak();
		const int values[] = {pickup.classId, pickup.x, pickup.y};
		for (int f = 0; f < 3; ++f)
		{
			writer.writeElement(FieldNames[f], true, L"data", std::to_wstring(values[f]).c_str());
			writer.writeLineBreak();
		}
		writer.writeClosingTag(L"Bonus");
		writer.writeLineBreak();
	}
	writer.writeLineBreak();
	writer.writeClosingTag(L"Bonuses");
}
