#include "core/systemreason.h"

#include <QHash>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <clocale>
#include <cstring>
#include <locale.h>
#endif

namespace vlr16 {

namespace {

bool& english() {
    static bool value = false;
    return value;
}

#ifdef Q_OS_WIN
// The system's message of an error code in one language; empty where it has none.
QString windowsMessage(DWORD code, WORD language) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, language, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString message = length ? QString::fromWCharArray(text, int(length)).trimmed() : QString();
    if (text)
        ::LocalFree(text);
    return message;
}
#endif

// The reasons of the system's error codes as the system gives them, mapped to the same
// reasons in English.
QHash<QString, QString> makeEnglishReasons() {
    QHash<QString, QString> map;
#ifdef Q_OS_WIN
    // The codes of file and folder operations lie well below this.
    for (DWORD code = 1; code < 1400; ++code) {
        const QString inEnglish =
            windowsMessage(code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
        if (inEnglish.isEmpty())
            continue;
        map.insert(qt_error_string(int(code)), inEnglish);
        map.insert(windowsMessage(code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT)), inEnglish);
    }
#else
    const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (!c)
        return map;
    for (int code = 1; code < 256; ++code) {
        const QString inEnglish = QString::fromLocal8Bit(::strerror_l(code, c));
        map.insert(qt_error_string(code), inEnglish);
        map.insert(QString::fromLocal8Bit(std::strerror(code)), inEnglish);
    }
    ::freelocale(c);
#endif
    map.remove(QString());
    return map;
}

// Made on the first reason asked for in English, and again when the language of the C
// library's messages has changed since.
const QHash<QString, QString>& englishReasons() {
    static QHash<QString, QString> reasons;
    static QByteArray madeFor;
#ifdef Q_OS_WIN
    const QByteArray current("system");
#else
    const QByteArray current(std::setlocale(LC_MESSAGES, nullptr));
#endif
    if (reasons.isEmpty() || madeFor != current) {
        reasons = makeEnglishReasons();
        madeFor = current;
    }
    return reasons;
}

} // namespace

void setSystemReasonsInEnglish(bool value) {
    english() = value;
}

bool systemReasonsInEnglish() {
    return english();
}

QString systemReason(const QString& given) {
    if (!english())
        return given;
    return englishReasons().value(given, given);
}

} // namespace vlr16
