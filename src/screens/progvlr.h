#pragma once
// The lab menu: theory, practical part and report, unlocked step by step.
#include "widgets/screen.h"

namespace vlr16 {

class ScreenSet;
class HeaderLabel;
class FlatButton;

class TFormVLR : public Screen {
    Q_OBJECT
public:
    explicit TFormVLR(ScreenSet& set);

    // Sets the three captions and three button captions (called by the student screen).
    void setCaptions(const QString& languageFlag);

    HeaderLabel* CHL1;
    HeaderLabel* CHLZ;
    HeaderLabel* CHLK;
    FlatButton* BtnT;
    FlatButton* BtnPr;
    FlatButton* BtnR;
    FlatButton* BtnP;
    HeaderLabel* CHL7;

    void BtnTClick();
    void BtnPrClick();
    void BtnRClick();
    void BtnPClick();

    // True while a report is being built or previewed: no other screen may start one.
    bool reportRunning() const { return reportRunning_; }

private:
    ScreenSet& set_;
    bool reportRunning_ = false;
};

} // namespace vlr16
