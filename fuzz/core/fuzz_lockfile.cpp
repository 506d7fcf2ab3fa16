// The lock file's reader on arbitrary bytes: it never fails, and a lock it reads names a
// process by a positive number.
#include "core/datafolder.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<vlr16::LockOwner> owner = vlr16::parseLockFile(bytes);
    if (owner && owner->pid <= 0)
        std::abort();
    return 0;
}
