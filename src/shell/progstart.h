#pragma once
// The start screen: language choice, About and exit; the program's main window.
#include "widgets/screen.h"

class QLabel;

namespace vlr16 {

class ScreenSet;
class HeaderLabel;
class FlatButton;
class Picture;

class TFormStart : public Screen {
    Q_OBJECT
public:
    explicit TFormStart(ScreenSet& set);

    HeaderLabel* CHLabel1;
    FlatButton* BtnHlp;
    FlatButton* BtnClose;
    HeaderLabel* CHLabel2;
    HeaderLabel* CHLabel3;
    HeaderLabel* CHLabel4;
    Picture* IKaz;
    Picture* IRus;
    Picture* Image3;
    HeaderLabel* CHLabel5;
    QLabel* LLang; // the language flag; never visible

    void IKazClick();
    void IRusClick();
    void BtnHlpClick();
    void BtnCloseClick();
    // Closing the start screen ends the program.
    void closeScreen() override;

private:
    ScreenSet& set_;
};

} // namespace vlr16
