#include "screens/theoryscreen.h"

#include "core/datafolder.h"
#include "core/failure.h"
#include "core/files.h"
#include "screens/navigator.h"
#include "ui_theoryscreen.h"
#include "widgets/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QShowEvent>

namespace vlr16 {

TheoryScreen::TheoryScreen(Navigator& navigator)
    : Screen(QStringLiteral("TheoryScreen"), 0), ui_(std::make_unique<Ui::TheoryScreen>()),
      navigator_(navigator) {
    ui_->setupUi(client());
    fitToClient();
    setFixedPlace({364, 75});
    ui_->backButton->setAction([this] { navigator_.theoryRead(); });
}

TheoryScreen::~TheoryScreen() = default;

void TheoryScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    if (!event->spontaneous())
        guarded([this] { loadTheory(); }, this);
}

void TheoryScreen::loadTheory() {
    ui_->coursePanel->setFocus(Qt::OtherFocusReason); // no caret in the text
    // The theory file is named by the translation, like any other text of the language.
    const QString path = dataFilePath(QCoreApplication::translate("TheoryScreen", "LR6TRus.RTF"));
    const QByteArray bytes = readWholeFile(path, kMaxTheoryBytes);
    QString why;
    if (!ui_->theoryText->loadRtf(bytes, &why))
        throw Failure(
            QStringLiteral("The file \"%1\" %2").arg(QDir::toNativeSeparators(path), why));
}

void TheoryScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui_->retranslateUi(client());
    Screen::changeEvent(event);
}

} // namespace vlr16
