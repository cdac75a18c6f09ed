// celpack: writes a .celpack sprite bank from a text manifest, or the header
// of the bank's named animations.
//   celpack [-I DIR]... MANIFEST OUTPUT
//   celpack --anim-header MANIFEST HEADER.h
#include "CelpackAnimNames.h"
#include "CelpackManifest.h"
#include "CelpackWriter.h"
#include "PngSize.h"
#include "ToolFiles.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// Exit code 2 stands for unusable arguments, 1 for input that fails or output that cannot be
// written.
int Usage()
{
	std::cerr << "usage: celpack [-I IMAGE_DIR]... MANIFEST OUTPUT.celpack\n"
	             "       celpack --anim-header MANIFEST HEADER.h\n";
	return 2;
}

// The path goes into Parse for its messages, so a parse error is printed as it comes, without a
// prefix.
bool ReadManifest(const std::string& manifestPath, celpack::Bank& bank)
{
	std::string text, error;
	if (!toolfiles::ReadWholeFile(manifestPath, text))
	{
		std::cerr << manifestPath << ": cannot read the manifest\n";
		return false;
	}
	if (!celpack::CelpackManifest::Parse(text, manifestPath, bank, error))
	{
		std::cerr << error << "\n";
		return false;
	}
	return true;
}

// The header's namespace is its file name: MenuResourceAnim.h declares
// MenuResourceAnim. Needs no images, so the game's code can be compiled
// before the art is rendered.
int WriteAnimHeader(const std::string& manifestPath, const std::string& headerPath)
{
	const std::string nameSpace = fs::path(headerPath).stem().string();
	if (!toolfiles::IsIdName(nameSpace))
	{
		std::cerr << headerPath << ": the header's file name is no usable C name\n";
		return 2;
	}
	celpack::Bank bank;
	std::vector<toolfiles::NamedId> ids;
	std::string error;
	if (!ReadManifest(manifestPath, bank))
		return 1;
	if (!celpack::CelpackAnimNames::Collect(bank, manifestPath, ids, error))
	{
		std::cerr << error << "\n";
		return 1;
	}
	if (!toolfiles::ReplaceFile(
	        headerPath, toolfiles::IdHeaderText(nameSpace, fs::path(manifestPath).filename().string(), ids)))
	{
		std::cerr << headerPath << ": cannot write the header\n";
		return 1;
	}
	return 0;
}

} // namespace

int main(int argc, char** argv)
{
	// The mode switch counts only as the first argument; anywhere else it would be taken for a
	// file name.
	if (argc > 1 && std::string(argv[1]) == "--anim-header")
		return argc == 4 ? WriteAnimHeader(argv[2], argv[3]) : Usage();
	std::vector<std::string> searchDirs;
	std::vector<std::string> files;
	for (int i = 1; i < argc; ++i)
	{
		std::string a = argv[i];
		// Both "-I DIR" and "-IDIR" work; the first form steps over its folder, and a trailing -I
		// without one ends in the usage text.
		if (a == "-I")
		{
			if (++i >= argc)
				return Usage();
			searchDirs.push_back(argv[i]);
		}
		else if (a.rfind("-I", 0) == 0 && a.size() > 2)
			searchDirs.push_back(a.substr(2));
		else if (a == "-h" || a == "--help")
			return Usage();
		else
			files.push_back(a);
	}
	// Unknown options also land in files, so a mistyped switch beside the two paths makes three
	// entries and is refused here.
	if (files.size() != 2)
		return Usage();
	const std::string& manifestPath = files[0];
	const std::string& outputPath = files[1];

	celpack::Bank bank;
	std::string error;
	if (!ReadManifest(manifestPath, bank))
		return 1;

	// Images are looked up beside the manifest first, then in each -I folder.
	searchDirs.insert(searchDirs.begin(), fs::path(manifestPath).parent_path().string());
	// The loop takes each entry by reference because it fills in the width and height that
	// CelpackWriter::Write requires.
	for (celpack::ImageEntry& image : bank.images)
	{
		bool found = false;
		for (const std::string& dir : searchDirs)
		{
			// A manifest named without a folder has an empty parent path; the image name is then
			// used as it stands, relative to the current folder.
			fs::path p = dir.empty() ? fs::path(image.name) : fs::path(dir) / image.name;
			if (fs::exists(p))
			{
				// The first existing file decides: a broken PNG ends the run even if a later
				// folder holds a good one of the same name.
				if (!celpack::PngSize::Read(p.string(), image.width, image.height))
				{
					std::cerr << manifestPath << ":" << image.line << ": image '" << p.string()
					          << "' is not a readable PNG\n";
					return 1;
				}
				found = true;
				break;
			}
		}
		if (!found)
		{
			std::cerr << manifestPath << ":" << image.line << ": image '" << image.name << "' not found\n";
			return 1;
		}
	}

	std::vector<uint8_t> bytes;
	if (!celpack::CelpackWriter::Write(bank, manifestPath, bytes, error))
	{
		std::cerr << error << "\n";
		return 1;
	}
	// The output is touched only once the whole bank has been laid out in memory, so an earlier
	// error leaves an existing bank as it was. The view carries an explicit length because the
	// bytes may contain zeros.
	if (!toolfiles::ReplaceFile(outputPath,
	                            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
	{
		std::cerr << outputPath << ": cannot write the bank\n";
		return 1;
	}
	return 0;
}
