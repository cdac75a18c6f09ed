// The application folder is the shell's (set from the executable's path at
// launch). This weak, empty definition stands in while the shell is not part
// of the game, so start-up then mounts the working folder; the shell's own
// definition replaces it.
__attribute__((weak)) char appPath[1024];
