/*
 * Declares the About window, whose constructor fills the control pointers and whose close handler
 * goes back through the shared screen set.
 */
#pragma once
// The About screen.
#include "widgets/screen.h"

namespace vlr16 {

class ScreenSet;
class HeaderLabel;
class FlatButton;
class Picture;

class TFormAbout : public Screen {
    Q_OBJECT
public:
    explicit TFormAbout(ScreenSet& set);

    FlatButton* BtnClose;
    HeaderLabel* CHLabel1;
    HeaderLabel* CHLabel2;
    HeaderLabel* CHLabel3;
    HeaderLabel* CHLabel4;
    HeaderLabel* CHLabel5;
    HeaderLabel* CHLabel6;
    HeaderLabel* CHLabel7;
    HeaderLabel* CHLabel8;
    HeaderLabel* CHLabel9;
    Picture* Image1;

    void BtnCloseClick();

private:
    // Held by reference, so the set must outlive this screen.
    ScreenSet& set_;
};

} // namespace vlr16
