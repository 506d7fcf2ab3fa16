#include "screens/translations.h"

#include "core/failure.h"
#include "core/language.h"
#include "widgets/dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>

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
        if (*t)
            QCoreApplication::removeTranslator(t->get());
        t->reset();
    }
}

std::unique_ptr<QTranslator> Translations::load(const QString& code) {
    if (code == sourceLanguage())
        return {};
    auto translator = std::make_unique<QTranslator>();
    const QString file = QStringLiteral(":/i18n/vlr16_%1.qm").arg(code);
    if (!translator->load(file))
        throw Failure(QStringLiteral("The translation \"%1\" is missing").arg(file));
    return translator;
}

void Translations::use(const QString& code) {
    remove();
    translator_ = load(code);
    if (translator_)
        QCoreApplication::installTranslator(translator_.get());
    // Qt's own dialogs speak the language where Qt's translations are installed; without
    // them they stay in Qt's English. Only the dialogs: see DialogTranslator.
    const QString qtName = language(code).qtTranslation;
    if (!qtName.isEmpty()) {
        auto qt = std::make_unique<DialogTranslator>();
        if (qt->load(qtName, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            qtTranslator_ = std::move(qt);
        }
    }
    // The window system shows a window's title followed by the application's name unless the
    // title already ends with it: the name is the title in the new language, set before the
    // screens take their titles, so that each title is shown once and in one language.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setApplicationDisplayName(applicationTitle());
    // The windows hear of the change now, not on the event loop's next turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace vlr16
