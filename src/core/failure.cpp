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
    if (text.size() <= most)
        return text;
    qsizetype keep = most - 1;
    if (text[keep - 1].isHighSurrogate()) // never half a character
        --keep;
    return text.left(keep) + u'\u2026';
}

} // namespace vlr16
