#include "screens/studentscreen.h"

#include "labflow/labstate.h"
#include "labflow/navigator.h"
#include "ui_studentscreen.h"
#include "widgets/dialogs.h"
#include "widgets/label.h"
#include "widgets/textfield.h"

#include <QShowEvent>

namespace vlr16 {

StudentScreen::StudentScreen(LabState& state, Navigator& navigator)
    : Screen(QStringLiteral("StudentScreen")), ui_(std::make_unique<Ui::StudentScreen>()),
      state_(state), navigator_(navigator) {
    ui_->setupUi(client());
    fitToClient();
    // Under the group field, the focus target takes the focus after the last field, so no
    // caret shows.
    ui_->focusTarget->followInTabOrder(ui_->nameEdit); // Tab from there goes on to "Далее"

    ui_->groupEdit->setKeyPressHandler([this](QChar& key) {
        confirmField(ui_->groupEdit, tr("НЕ введена группа"), ui_->surnameEdit, key);
    });
    ui_->surnameEdit->setKeyPressHandler([this](QChar& key) {
        confirmField(ui_->surnameEdit, tr("НЕ введена фамилия"), ui_->nameEdit, key);
    });
    ui_->nameEdit->setKeyPressHandler([this](QChar& key) {
        confirmField(ui_->nameEdit, tr("НЕ введено имя"), ui_->focusTarget, key);
    });
    connect(ui_->groupEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { state_.student.group = text; });
    connect(ui_->surnameEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { state_.student.surname = text; });
    connect(ui_->nameEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { state_.student.name = text; });
    ui_->nextButton->setAction([this] { navigator_.go(Navigator::Step::LabMenu); });
    ui_->backButton->setAction([this] { navigator_.go(Navigator::Step::Start); });
    setBackButton(ui_->backButton);
}

StudentScreen::~StudentScreen() = default;

void StudentScreen::confirmField(TextField* field, const QString& emptyMessage, QWidget* next,
                                 QChar& key) {
    if (key != QChar(13))
        return;
    key = QChar(0);
    if (field->text().isEmpty()) {
        dialogs().message(this, emptyMessage);
        field->setFocus(Qt::OtherFocusReason);
        return;
    }
    next->setFocus(Qt::OtherFocusReason);
}

void StudentScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    if (event->spontaneous())
        return;
    ui_->groupEdit->clear();
    ui_->surnameEdit->clear();
    ui_->nameEdit->clear();
    // The focus stays where it was when the screen was last left: activation gives it back.
}

void StudentScreen::focusGroupField() {
    ui_->groupEdit->setFocus(Qt::OtherFocusReason);
}

void StudentScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(client());
        fitCaptions();
    }
    Screen::changeEvent(event);
}

void StudentScreen::fitCaptions() {
    // A caption that our fonts draw into its field is set a size smaller, until it ends
    // a few pixels before the field.
    constexpr int designedHeight = 19, smallest = 12, gap = 4;
    const std::pair<Label*, QWidget*> rows[] = {{ui_->groupLabel, ui_->groupEdit},
                                                {ui_->surnameLabel, ui_->surnameEdit},
                                                {ui_->nameLabel, ui_->nameEdit}};
    for (const auto& [caption, field] : rows) {
        caption->setPixelHeight(designedHeight);
        shrinkToFit(*caption, smallest, [field = field](const Label& l) {
            return l.geometry().right() + gap < field->x();
        });
    }
}

} // namespace vlr16
