#pragma once
// The program's one error type. A handler that fails throws a Failure (or lets a
// std::exception escape); the central handler in widgets/dialogs.h catches it at the
// boundary to Qt's event loop and shows the error box.
#include <QString>
#include <exception>

namespace vlr16 {

class Failure : public std::exception {
public:
    explicit Failure(QString message);
    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// The error box's text: a full stop is appended when the message's last character
// comes after '.' in the character table (a letter or a digit, for instance).
QString withFullStop(const QString& message);

// A text the user typed or a file holds, as a message quotes it: at most 40 characters,
// the rest cut with an ellipsis, so that an error box stays the size of a box; control
// characters shown as their pictures.
QString quotedText(const QString& text);

} // namespace vlr16
