// Serves a folder on 127.0.0.1 with the tests' HTTP server until standard
// input closes or the process is stopped; prints the port first.
//   test_http_server FOLDER
#include "TestHttpServer.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
	if (argc != 2)
	{
		std::fprintf(stderr, "usage: test_http_server FOLDER\n");
		return 2;
	}
	zov::test::TestHttpServer server;
	server.SetFolder(argv[1]);
	std::printf("%d\n", server.Port());
	std::fflush(stdout);
	for (std::string line; std::getline(std::cin, line);)
	{
	}
	return 0;
}
