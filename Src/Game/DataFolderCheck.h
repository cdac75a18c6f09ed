#pragma once
// The data folder checked at start against the list of files its build
// produced: a file that is missing, or a sprite bank (menus, fonts) that does
// not read, ends the run before the logo rather than when a menu first needs
// it. Sound files are not required: a missing one only warns when loaded.
class DataFolderCheck
{
public:
	// The list the data build writes, "PATH<TAB>AREA" a line, PATH relative to "data/".
	static constexpr const char* kListFile = "data/produced-files.txt";

	// False, with the first failure noted for the player, when the folder
	// lacks its list, a listed file, or holds a sprite bank that does not read.
	static bool Run();
};
