#include "screens/studentscreen.h"

#include "labflow/labstate.h"
#include "labflow/navigator.h"
#include "ui_studentscreen.h"
#include "widgets/dialogs.h"
#include "widgets/label.h"
#include "widgets/textfield.h"

#include <QShowEvent>

namespace vlr16 {

std::span<const StudentScreen::Field> StudentScreen::fields() {
    static constexpr Field table[] = {
        {"groupEdit", "groupLabel", &Student::group,
         QT_TRANSLATE_NOOP("vlr16::StudentScreen", "НЕ введена группа")},
        {"surnameEdit", "surnameLabel", &Student::surname,
         QT_TRANSLATE_NOOP("vlr16::StudentScreen", "НЕ введена фамилия")},
        {"nameEdit", "nameLabel", &Student::name,
         QT_TRANSLATE_NOOP("vlr16::StudentScreen", "НЕ введено имя")},
    };
    return table;
}

StudentScreen::StudentScreen(LabState& state, Navigator& navigator)
    : Screen(QStringLiteral("StudentScreen")), ui_(std::make_unique<Ui::StudentScreen>()),
      state_(state), navigator_(navigator) {
    ui_->setupUi(client());
    fitToClient();
    // Under the group field, the focus target takes the focus after the last field, so no
    // caret shows.
    ui_->focusTarget->followInTabOrder(edit(fields().back())); // Tab from there goes on to "Далее"

    // Enter in each field leads to the next, after the last to the focus target.
    for (std::size_t i = 0; i < fields().size(); ++i) {
        const Field& f = fields()[i];
        TextField* field = edit(f);
        QWidget* next = ui_->focusTarget;
        if (i + 1 < fields().size())
            next = edit(fields()[i + 1]);
        field->setKeyPressHandler([this, field, next, message = f.emptyMessage](QChar& key) {
            confirmField(field, tr(message), next, key);
        });
        connect(field, &QLineEdit::textChanged, this,
                [this, member = f.member](const QString& text) { state_.student.*member = text; });
    }
    ui_->nextButton->setAction([this] { navigator_.go(Navigator::Step::LabMenu); });
    ui_->backButton->setAction([this] { navigator_.go(Navigator::Step::Start); });
    setBackButton(ui_->backButton);
}

StudentScreen::~StudentScreen() = default;

void StudentScreen::confirmField(TextField* field, const QString& emptyMessage, QWidget* next,
                                 QChar& key) {
    if (key != QChar(13))
        return;
    // Zeroed before either outcome, so the caller gets a null character back through the reference
    // instead of the Enter.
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
    for (const Field& f : fields())
        edit(f)->clear();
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
    for (const Field& f : fields()) {
        auto* caption = formControl<Label>(QLatin1String(f.caption));
        const TextField* field = edit(f);
        caption->setPixelHeight(designedHeight);
        shrinkToFit(*caption, smallest, [field = field](const Label& l) {
            return l.geometry().right() + gap < field->x();
        });
    }
}

TextField* StudentScreen::edit(const Field& field) const {
    return formControl<TextField>(QLatin1String(field.edit));
}

} // namespace vlr16
