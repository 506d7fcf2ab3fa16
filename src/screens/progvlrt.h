#pragma once
// The theory screen.
#include "widgets/screen.h"

namespace vlr16 {

class ScreenSet;
class HeaderLabel;
class FlatButton;
class Panel;
class RichTextViewer;

class TFormVLRT : public Screen {
    Q_OBJECT
public:
    explicit TFormVLRT(ScreenSet& set);

    // Sets the four header captions for the language flag (called by the lab menu).
    void setCaptions(const QString& languageFlag);

    HeaderLabel* CHL1;
    HeaderLabel* CHLZ100;
    HeaderLabel* CHLK;
    HeaderLabel* CHLT;
    FlatButton* BtnP;
    Panel* P1;
    HeaderLabel* CHLZ;
    RichTextViewer* CHRE1; // the theory text

    void BtnPClick();

protected:
    void onShow() override; // FormShow: the theory file of the chosen language

private:
    ScreenSet& set_;
};

} // namespace vlr16
