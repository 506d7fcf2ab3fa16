#include "screens/translations.h"

#include "core/failure.h"
#include "core/language.h"

#include <QCoreApplication>
#include <QEvent>

namespace vlr16 {

Translations::~Translations() {
    remove();
}

void Translations::remove() {
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
}

void Translations::use(const QString& code) {
    remove();
    if (code != languages::russian) {
        auto translator = std::make_unique<QTranslator>();
        const QString file = QStringLiteral(":/i18n/vlr16_%1.qm").arg(code);
        if (!translator->load(file))
            throw Failure(QStringLiteral("The translation \"%1\" is missing").arg(file));
        QCoreApplication::installTranslator(translator.get());
        translator_ = std::move(translator);
    }
    // The windows hear of the change now, not on the event loop's next turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace vlr16
