// Launcher of the quillmoth executable: records the application folder,
// reads the run options and runs the application loop.
#include "Common/ShellGlobals.h"
#include "InputScript.h"
#include "ShellApplication.h"
#include "ShellOptions.h"

#include <cstdio>
#include <string>

#include <unistd.h>

namespace
{
// The executable's own path (through /proc, so a launch through PATH still
// finds its data); argv[0] when that is unavailable.
std::string ExecutablePath(const char* argv0)
{
	char buffer[4096];
	const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
	if (length > 0)
		return std::string(buffer, static_cast<std::size_t>(length));
	return argv0 ? argv0 : "";
}
} // namespace

int main(int argc, char** argv)
{
	shell::ShellOptions options;
	std::string error;
	if (!shell::ParseShellOptions(argc, argv, options, error))
	{
		std::fprintf(stderr, "%s\n%s", error.c_str(), shell::ShellUsage());
		return 2;
	}
	if (options.help)
	{
		std::printf("%s", shell::ShellUsage());
		return 0;
	}
	std::vector<shell::ScriptCommand> script;
	if (!options.input.empty() && !shell::LoadInputScript(options.input, script, error))
	{
		std::fprintf(stderr, "%s\n", error.c_str());
		return 2;
	}
	SetAppPathFromExecutable(ExecutablePath(argc > 0 ? argv[0] : nullptr).c_str());
	return shell::RunApplication(options, std::move(script));
}
