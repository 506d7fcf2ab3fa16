// libFuzzer target for the theory viewer: any bytes are either refused or shown, and a text
// that is shown is laid out whole by Qt within its estimated height, which keeps it far
// from the height where Qt's layout runs away.
#include "richtext/layoutestimate.h"
#include "richtext/richtextviewer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

vlr16::RichTextViewer& viewer() {
    static int argc = 1;
    static char name[] = "fuzz_theoryview";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    static vlr16::RichTextViewer shown(nullptr, QStringLiteral("theoryText"), {8, 104, 473, 753});
    return shown;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vlr16::RichTextViewer& v = viewer();
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString why;
    if (!v.loadRtf(bytes, &why)) {
        if (why.isEmpty())
            std::abort();
        return 0;
    }
    vlr16::rtf::LayoutEstimate estimate({double(v.viewport()->width()), 13, 2});
    vlr16::rtf::read(std::string_view(bytes.data(), size), estimate);
    if (!estimate.withinBounds() ||
        v.document()->documentLayout()->documentSize().height() > estimate.height())
        std::abort();
    return 0;
}
