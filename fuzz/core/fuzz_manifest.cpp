// The provisioning manifest's reader on arbitrary bytes: it never fails, and what it returns
// is only plain file names with SHA-256 sums in lower-case hex, which it writes back and
// reads again unchanged.
#include "core/provisioning.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vlr16;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ProvisionedFiles files = parseProvisioningManifest(bytes);
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (it.key().isEmpty() || it.key().contains(u'/') || it.key().contains(u'\\') ||
            it.key() == QLatin1String("..") || it.value().size() != 64)
            std::abort();
        for (char c : it.value())
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
                std::abort();
    }
    if (parseProvisioningManifest(provisioningManifest(files)) != files)
        std::abort();
    return 0;
}
