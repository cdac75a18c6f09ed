/*
 * Loads and parses one XML source and turns node and parser offsets into line numbers by counting
 * newlines in the kept text.
 */
#include "SourceFile.h"

#include "ToolFiles.h"

#include <algorithm>

namespace levelc
{
SourceFile::SourceFile(std::string path, std::string text)
    : m_path(std::move(path)), m_text(std::move(text)), m_document(std::make_unique<pugi::xml_document>())
{
	// load_buffer parses a copy of its own, so m_text stays as read and offsets can be looked up
	// in it.
	const pugi::xml_parse_result result = m_document->load_buffer(m_text.data(), m_text.size());
	if (!result)
		throw Refusal(m_path, LineAt(result.offset), std::string("not XML: ") + result.description());
}

SourceFile SourceFile::Load(const std::string& path)
{
	std::string text;
	if (!toolfiles::ReadWholeFile(path, text))
		throw Refusal(path, 0, "cannot be read");
	return SourceFile(path, std::move(text));
}

int SourceFile::LineAt(std::ptrdiff_t offset) const
{
	const std::size_t end =
	    std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), m_text.size());
	return 1 + static_cast<int>(
	               std::count(m_text.begin(), m_text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

int SourceFile::LineOf(const pugi::xml_node& node) const
{
	return node ? LineAt(node.offset_debug()) : 0;
}

void SourceFile::Refuse(const pugi::xml_node& node, const std::string& reason) const
{
	throw Refusal(m_path, LineOf(node), reason);
}
} // namespace levelc
