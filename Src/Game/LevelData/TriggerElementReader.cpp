/*
 * Serves attribute lookups on one stored element, by index or by name, and turns the text into
 * numbers. The text getters give null for a missing attribute; the float getters turn that null
 * into 0, and the int getters truncate the float result.
 */
#include "Game/LevelData/TriggerElementReader.h"

#include "core/fast_atof.h"

#include <climits>
#include <string>

namespace
{
float ToFloat(const wchar_t* value)
{
	if (!value)
		return 0.f;
	// Wide characters are cut to their low 8 bits, as the file reader does.
	std::string narrow;
	for (const wchar_t* c = value; *c; ++c)
		narrow.push_back(static_cast<char>(*c & 0xFF));
	return zov::core::fast_atof(narrow.c_str());
}

int TruncateToInt(float value)
{
	// NaN is the value that differs from itself; it becomes 0 because casting it to int is
	// undefined.
	if (!(value == value))
		return 0;
	// INT_MAX has no exact float, so the test uses 2^31, the first float too large for an int.
	if (value >= 2147483648.f)
		return INT_MAX;
	if (value <= -2147483648.f)
		return INT_MIN;
	return static_cast<int>(value);
}
} // namespace

const wchar_t* TriggerElementReader::getAttributeName(int idx) const
{
	return idx >= 0 && idx < getAttributeCount() ? m_element.attributes[idx].first.c_str() : nullptr;
}

const wchar_t* TriggerElementReader::getAttributeValue(int idx) const
{
	return idx >= 0 && idx < getAttributeCount() ? m_element.attributes[idx].second.c_str() : nullptr;
}

const wchar_t* TriggerElementReader::getAttributeValue(const wchar_t* name) const
{
	return name ? m_element.Attribute(name) : nullptr;
}

const wchar_t* TriggerElementReader::getAttributeValueSafe(const wchar_t* name) const
{
	const wchar_t* value = getAttributeValue(name);
	return value ? value : L"";
}

int TriggerElementReader::getAttributeValueAsInt(const wchar_t* name) const
{
	// Going through float, "-2.7" gives -2, and integers beyond 2^24 may lose their low digits.
	return TruncateToInt(getAttributeValueAsFloat(name));
}

int TriggerElementReader::getAttributeValueAsInt(int idx) const
{
	return TruncateToInt(getAttributeValueAsFloat(idx));
}

float TriggerElementReader::getAttributeValueAsFloat(const wchar_t* name) const
{
	return ToFloat(getAttributeValue(name));
}

float TriggerElementReader::getAttributeValueAsFloat(int idx) const
{
	return ToFloat(getAttributeValue(idx));
}
