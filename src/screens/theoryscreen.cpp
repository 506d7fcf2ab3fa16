/*
 * Reads the chosen language's theory file as RTF into the text view at each showing the program
 * asks for; loading runs inside guarded(), where text that can't be parsed raises a Failure, and
 * the back button reports to the navigator.
 */
#include "screens/theoryscreen.h"

#include "core/datafolder.h"
#include "core/failure.h"
#include "core/files.h"
#include "labflow/labstate.h"
#include "labflow/navigator.h"
#include "ui_theoryscreen.h"
#include "widgets/dialogs.h"

#include <QDir>
#include <QShowEvent>

namespace vlr16 {

TheoryScreen::TheoryScreen(const LabState& state, Navigator& navigator)
    : Screen(QStringLiteral("TheoryScreen"), 0), ui_(std::make_unique<Ui::TheoryScreen>()),
      state_(state), navigator_(navigator) {
    ui_->setupUi(client());
    fitToClient();
    setFixedPlace({364, 75});
    ui_->backButton->setAction([this] { navigator_.theoryRead(); });
    setBackButton(ui_->backButton);
}

TheoryScreen::~TheoryScreen() = default;

void TheoryScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window; the
    // text already loaded then stays.
    if (!event->spontaneous())
        guarded([this] { loadTheory(); }, this);
}

void TheoryScreen::loadTheory() {
    ui_->focusTarget->setFocus(Qt::OtherFocusReason); // no caret in the text
    const QString path = dataFilePath(state_.languageRow().theoryFile);
    const QByteArray bytes = readWholeFile(path, kMaxTheoryBytes);
    QString why;
    if (!ui_->theoryText->loadRtf(bytes, &why))
        throw Failure(tr("Файл «%1» %2").arg(QDir::toNativeSeparators(path), why));
}

void TheoryScreen::changeEvent(QEvent* event) {
    // Renews the form's own texts only; the new language's theory file is read at the next
    // showing.
    if (event->type() == QEvent::LanguageChange)
        ui_->retranslateUi(client());
    Screen::changeEvent(event);
}

} // namespace vlr16
