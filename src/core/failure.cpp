#include "core/failure.h"

namespace vlr16 {

Failure::Failure(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

QString withFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

} // namespace vlr16
