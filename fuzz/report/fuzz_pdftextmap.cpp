// libFuzzer target for the rewriting of a PDF's text maps: any bytes keep their length, and
// only hexadecimal digits inside a text map change, into hexadecimal digits. Then the
// completion of the text maps, which reads the file's structure: bytes it does not take as
// a file of the writer's stay as they are, and a file it completes only grows.
#include "report/engine/pdftextmap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray before(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QByteArray after = before;
    const vlr16::report::TextMapCorrections corrections{
        {u'\u0259', u'\u04D9'}, {u'\u018F', u'\u04D8'}, {u'\u0041', u'\u0410'}};
    const int count = vlr16::report::correctTextMaps(after, corrections);
    if (after.size() != before.size() || count < 0)
        std::abort();
    int changed = 0;
    for (qsizetype i = 0; i < before.size(); ++i)
        if (before[i] != after[i]) {
            if (!isHexDigit(before[i]) || !isHexDigit(after[i]))
                std::abort();
            ++changed;
        }
    if (changed > count * 4)
        std::abort();

    // A font that draws a character no font has with glyph 0, an emoji with glyph 1 and "A"
    // with glyph 2.
    const std::vector<vlr16::report::DrawnFont> fonts{{{{U'\U0001F44D'}, {U'\U0001F600'}, {U'A'}}}};
    QByteArray completed = before;
    const int added = vlr16::report::completeTextMaps(completed, fonts);
    if (added < 0 || (added == 0 && completed != before) ||
        (added > 0 && completed.size() < before.size()))
        std::abort();
    // The completed file is read again without harm.
    vlr16::report::completeTextMaps(completed, fonts);
    return 0;
}
