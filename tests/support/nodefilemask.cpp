// Linked into every test of the browser build, which runs under Node. Emscripten's file layer
// starts with the mask 0777, which takes every permission from a new file (one the test writes
// could not be written again); the program's start-up sets the usual mask
// (screens/startup_web.cpp), and so do the tests, before anything runs.
#include <sys/stat.h>

namespace {
const bool usualFileMask = (::umask(022), true);
} // namespace
