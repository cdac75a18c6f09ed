/*
 * Keeps one file name and reason in static strings; each Note overwrites the pair.
 */
#include "Common/ResourceFailure.h"

namespace
{
std::string s_file;
std::string s_reason;
} // namespace

void ResourceFailure::Note(const std::string& file, const std::string& reason)
{
	s_file = file;
	s_reason = reason;
}

void ResourceFailure::NoteUnlessSaid(const std::string& file, const std::string& reason)
{
	// Only the file name is compared, so a more general reason for the same file is dropped.
	if (s_file != file)
		Note(file, reason);
}

std::string ResourceFailure::Line()
{
	if (s_file.empty() && s_reason.empty())
		return {};
	return s_file + ": " + s_reason;
}

void ResourceFailure::Clear()
{
	s_file.clear();
	s_reason.clear();
}
