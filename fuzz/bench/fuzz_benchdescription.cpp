// The bench description loader on arbitrary bytes: it either returns a description whose
// values are inside the documented ranges or throws vlr16::Failure naming the file.
#include "bench/benchdescription.h"
#include "core/failure.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vlr16;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = QStringLiteral("LR16ElRab.json");
    try {
        const bench::BenchDescription d = bench::parseBenchDescription(bytes, name);
        const bool sane =
            d.supplyKilovolts >= 0.1 && d.supplyKilovolts <= 30 && d.permissibleVolts >= 1 &&
            d.permissibleVolts < d.supplyKilovolts * 1000 && d.outputMicrofarads > 0 &&
            d.inputMicrofarads > 0 && d.chokeHenries > 0 && d.chokeOhms >= 0 && d.leakSeconds >= 10;
        for (double r : d.resistorKiloohms)
            if (!(r >= 0.1 && r <= 10000))
                std::abort();
        if (!sane)
            std::abort();
    } catch (const Failure& e) {
        if (!e.message().contains(name))
            std::abort();
    }
    return 0;
}
