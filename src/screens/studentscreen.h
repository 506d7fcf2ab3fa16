#pragma once
// The student screen: group, surname and name, each confirmed with Enter.
#include "labflow/labstate.h"
#include "widgets/screen.h"

#include <memory>
#include <span>

namespace Ui {
class StudentScreen;
}

namespace vlr16 {

class LabState;
class Navigator;
class TextField;

class StudentScreen : public Screen {
    Q_OBJECT
public:
    StudentScreen(LabState& state, Navigator& navigator);
    ~StudentScreen() override;

    // Puts the caret into the group field (the Russian language choice does).
    void focusGroupField();

    // The student's fields in the screen's order, the order of Enter and Tab: the field and
    // its caption on the form, what the field fills in the lab state's student, and what
    // Enter says when it finds the field empty (Russian; the context of tr() in the class,
    // vlr16::StudentScreen).
    struct Field {
        const char* edit;
        const char* caption;
        QString Student::*member;
        const char* emptyMessage;
    };
    static std::span<const Field> fields();

protected:
    // Every showing starts with empty fields. The focus is the activation's: the control
    // that had it when the screen was last left, the group field the first time.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Enter in a field: an empty field keeps the focus with a message; else the next one.
    void confirmField(TextField* field, const QString& emptyMessage, QWidget* next, QChar& key);
    void fitCaptions();
    TextField* edit(const Field& field) const;

    std::unique_ptr<Ui::StudentScreen> ui_;
    LabState& state_;
    Navigator& navigator_;
};

} // namespace vlr16
