#pragma once
// Pipes, hard links and a lowered file-size limit, which the file tests make on a Unix
// machine. Node's file layer, under which the browser build runs its tests, makes none of
// them: a test or row that needs one is skipped there.
#include <QtTest>

#ifdef Q_OS_WASM
#define VLR16_REQUIRE_SPECIAL_FILES()                                                              \
    QSKIP("Node's file layer makes no pipes, hard links or file-size limits")
#else
#define VLR16_REQUIRE_SPECIAL_FILES()                                                              \
    do {                                                                                           \
    } while (false)
#endif
