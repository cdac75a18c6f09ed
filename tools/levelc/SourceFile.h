#pragma once
// One XML source of a level (the map or an external tileset): its parsed
// tree, and the file and line of any node for the refusals.
#include <pugixml.hpp>

#include <memory>
#include <stdexcept>
#include <string>

namespace levelc
{
// The compiler stops at the first fault in a source: file, line and reason.
class Refusal : public std::runtime_error
{
public:
	Refusal(const std::string& file, int line, const std::string& reason)
	    : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason), m_file(file), m_line(line)
	{
	}
	const std::string& File() const { return m_file; }
	int Line() const { return m_line; }

private:
	std::string m_file;
	int m_line;
};

class SourceFile
{
public:
	// Parses the text; malformed XML is refused with its line.
	SourceFile(std::string path, std::string text);
	// Reads and parses the file; a missing file is refused as line 0.
	static SourceFile Load(const std::string& path);

	SourceFile(SourceFile&&) = default;
	SourceFile& operator=(SourceFile&&) = default;

	const std::string& Path() const { return m_path; }
	const pugi::xml_document& Document() const { return *m_document; }
	int LineOf(const pugi::xml_node& node) const;
	[[noreturn]] void Refuse(const pugi::xml_node& node, const std::string& reason) const;

private:
	int LineAt(std::ptrdiff_t offset) const;

	std::string m_path;
	std::string m_text;
	// pugixml documents cannot move; the file can.
	std::unique_ptr<pugi::xml_document> m_document;
};
} // namespace levelc
