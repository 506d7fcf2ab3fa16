#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace vlr16 {

// Stand-ins for the fonts the program asks for, where a machine lacks them (metric-compatible
// first). The Kazakh letters (қ, ұ, ң, ә, ө, ү, ғ) that Liberation 1.07 lacks come from Tinos
// and Arimo, which have its metrics; DejaVu draws them where neither is installed. Header-only,
// so that the report engine, which needs no widgets, and the tests share the one list.
inline void installFontStandIns() {
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                QStringLiteral("DejaVu Serif Condensed")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans Condensed")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // The bench's markings are drawn in DejaVu, which Windows lacks: there the system's own
    // sans-serif and monospaced fonts draw them.
    QFont::insertSubstitutions(QStringLiteral("DejaVu Sans"),
                               {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("DejaVu Sans Mono"),
                               {QStringLiteral("Consolas"), QStringLiteral("Courier New"),
                                QStringLiteral("Liberation Mono")});
}

} // namespace vlr16
