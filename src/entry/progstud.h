#pragma once
// The student screen: group, surname and name.
#include "widgets/screen.h"

namespace vlr16 {

class ScreenSet;
class HeaderLabel;
class FlatButton;
class Panel;
class TextField;

class TFormStud : public Screen {
    Q_OBJECT
public:
    explicit TFormStud(ScreenSet& set);

    // Sets the five captions for the language flag (called by the start screen).
    void setCaptions(const QString& languageFlag);

    HeaderLabel* CHL1;
    HeaderLabel* CHL2;
    HeaderLabel* CHL3;
    HeaderLabel* CHL4;
    HeaderLabel* CHL5;
    Panel* P1;
    TextField* CHEdit1;
    TextField* CHEdit2;
    TextField* CHEdit3;
    FlatButton* BtnN;
    FlatButton* BtnP;
    HeaderLabel* CHL7;

    void BtnNClick();
    void BtnPClick();

protected:
    void onShow() override; // FormShow

private:
    void enterIn(TextField* field, const QString& emptyMessage, QWidget* next, QChar& key);
    ScreenSet& set_;
};

} // namespace vlr16
