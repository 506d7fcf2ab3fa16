#include "screens/translations.h"

#include "core/failure.h"
#include "core/language.h"
#include "core/systemreason.h"
#include "widgets/dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace vlr16 {

namespace {

// Qt's translation, for the texts of its dialogs only: the messages Qt hands to the program
// (a file's error, a JSON error) stay as the program shows them in every language.
class DialogTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        static const char* const dialogs[] = {
            "QFileDialog",    "QFileSystemModel", "QSidebar",         "QPrintDialog",
            "QPageSetup",     "QPrint",           "QUnixPrint",       "QCupsJobWidget",
            "QAbstractPrint", "QPlatformTheme",   "QDialogButtonBox", "QMessageBox",
            "QGnomeTheme"};
        const QByteArray c(context);
        for (const char* d : dialogs)
            if (c.startsWith(d))
                return QTranslator::translate(context, source, disambiguation, n);
        return {};
    }
};

} // namespace

Translations::~Translations() {
    remove();
}

void Translations::remove() {
    for (std::unique_ptr<QTranslator>* t : {&translator_, &qtTranslator_}) {
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            changed_ = true;
        }
        t->reset();
    }
}

std::unique_ptr<QTranslator> Translations::load(const QString& code) {
    if (code == sourceLanguage())
        return {};
    auto translator = std::make_unique<QTranslator>();
    const QString file = QStringLiteral(":/i18n/vlr16_%1.qm").arg(code);
    if (!translator->load(file))
        throw Failure(QCoreApplication::translate("Translations", "Нет перевода «%1»").arg(file));
    return translator;
}

void Translations::use(const QString& code) {
    remove();
    translator_ = load(code);
    if (translator_) {
        QCoreApplication::installTranslator(translator_.get());
        changed_ = true;
    }
    // Qt's own dialogs speak the language where Qt's translations are installed; without
    // them they stay in Qt's English. Only the dialogs: see DialogTranslator.
    const QString qtName = language(code).qtTranslation;
    if (!qtName.isEmpty()) {
        auto qt = std::make_unique<DialogTranslator>();
        if (qt->load(qtName, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            qtTranslator_ = std::move(qt);
            changed_ = true;
        }
    }
    // Qt's dialogs name file types and dates in the language's words (the file dialog's
    // "PDF document"); numbers keep the system's regional settings, which the program
    // reads from QLocale::system().
    QLocale::setDefault(QLocale(code));
    setSystemReasonsInEnglish(language(code).englishSystemReasons);
    // The window system shows a window's title followed by the application's name unless the
    // title already ends with it: the name is the title in the new language, set before the
    // screens take their titles, so that each title is shown once and in one language.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setApplicationDisplayName(applicationTitle());
    // The windows hear of the change now, not on the event loop's next turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace vlr16
