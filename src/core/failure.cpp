#include "core/failure.h"

namespace vlr16 {

Failure::Failure(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

QString withFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

QString quotedText(const QString& text) {
    constexpr qsizetype most = 40;
    QString shown = text.left(most + 1);
    // A control character is shown as its picture (NUL as "\u2400"): a NUL would end the
    // message where a box reads it as a C string, and the others draw nothing.
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control)
            c = c.unicode() < 0x20    ? QChar(char16_t(0x2400 + c.unicode()))
                : c.unicode() == 0x7F ? QChar(char16_t(0x2421))
                                      : QChar(QChar::ReplacementCharacter);
    if (text.size() <= most)
        return shown;
    qsizetype keep = most - 1;
    if (shown[keep - 1].isHighSurrogate()) // never half a character
        --keep;
    return shown.left(keep) + u'\u2026';
}

} // namespace vlr16
