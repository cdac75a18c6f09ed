#pragma once
// Shows one element of a trigger record through the XML reader interface,
// so that a trigger built from a record reads its own elements with the same
// Load it uses on a trigger file. Numbers convert as the file reader does.
#include "Game/LevelData/TriggerRecord.h"
#include "io/IZovXMLReader.h"

class TriggerElementReader : public zov::io::IXMLReader
{
public:
	explicit TriggerElementReader(const TriggerRecord::Element& element) : m_element(element) {}

	// The one element is current from the start; nothing follows it.
	bool read() override { return false; }
	zov::io::EXML_NODE getNodeType() const override { return zov::io::EXN_ELEMENT; }
	int getAttributeCount() const override { return static_cast<int>(m_element.attributes.size()); }
	const wchar_t* getAttributeName(int idx) const override;
	const wchar_t* getAttributeValue(int idx) const override;
	const wchar_t* getAttributeValue(const wchar_t* name) const override;
	const wchar_t* getAttributeValueSafe(const wchar_t* name) const override;
	int getAttributeValueAsInt(const wchar_t* name) const override;
	int getAttributeValueAsInt(int idx) const override;
	float getAttributeValueAsFloat(const wchar_t* name) const override;
	float getAttributeValueAsFloat(int idx) const override;
	const wchar_t* getNodeName() const override { return m_element.name.c_str(); }
	const wchar_t* getNodeData() const override { return m_element.name.c_str(); }
	bool isEmptyElement() const override { return true; }
	zov::io::ETEXT_FORMAT getSourceFormat() const override { return zov::io::ETF_UTF32_LE; }
	zov::io::ETEXT_FORMAT getParserFormat() const override { return zov::io::ETF_UTF32_LE; }

private:
	const TriggerRecord::Element& m_element;
};
