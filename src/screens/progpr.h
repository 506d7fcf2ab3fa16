#pragma once
// The practical screen: instructions, the eleven entry fields, the legend and the bench.
#include "widgets/screen.h"

#include <array>

namespace vlr16 {

class ScreenSet;
class HeaderLabel;
class FlatButton;
class Panel;
class TextField;

class TFormVLRP : public Screen {
    Q_OBJECT
public:
    explicit TFormVLRP(ScreenSet& set); // FormCreate runs here

    Panel* P1;
    HeaderLabel* CHL1;
    HeaderLabel* CHLZ;
    HeaderLabel* CHLK;
    HeaderLabel* CHLT;
    FlatButton* BtnP;
    // CHEdit1..CHEdit11 as fields()[0..10]
    TextField* CHEdit1;
    TextField* CHEdit2;
    TextField* CHEdit3;
    TextField* CHEdit4;
    TextField* CHEdit5;
    TextField* CHEdit6;
    TextField* CHEdit7;
    TextField* CHEdit8;
    TextField* CHEdit9;
    TextField* CHEdit10;
    TextField* CHEdit11;
    std::array<TextField*, 11> fields() const;

    void BtnPClick();

protected:
    void onShow() override; // FormShow

private:
    ScreenSet& set_;
};

} // namespace vlr16
