#pragma once
// The practical screen: instructions, the eleven entry fields, the legend and the bench.
#include "widgets/screen.h"

#include <array>

class QLabel;

namespace vlr16 {

namespace bench {
class BenchView;
}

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

    // The bench, in the area of 569 × 385 at 464, 128.
    bench::BenchView* FPL;

    // Instructions, entry-row captions, table headings (header labels).
    HeaderLabel* CHLabel1;
    HeaderLabel* CHLabel2;
    HeaderLabel* CHLabel3;
    HeaderLabel* CHLabel4;
    HeaderLabel* CHLabel5;
    HeaderLabel* CHLabel6;
    HeaderLabel* CHLabel7;
    HeaderLabel* CHLabel8;
    HeaderLabel* CHLabel9;
    HeaderLabel* CHLabel10;
    HeaderLabel* CHLabel11;
    HeaderLabel* CHLabel12;
    HeaderLabel* CHLabel13;
    HeaderLabel* CHLabel14;
    HeaderLabel* CHLabel15;
    HeaderLabel* CHLabel16;
    HeaderLabel* CHLabel17;
    HeaderLabel* CHLabel18;
    HeaderLabel* CHLabel19;
    HeaderLabel* CHLabel20;
    HeaderLabel* CHLabel21;
    HeaderLabel* CHLabel22;
    HeaderLabel* CHLabel23;
    HeaderLabel* CHLabel24;
    HeaderLabel* CHLabel25;
    HeaderLabel* CHLabel26;
    HeaderLabel* CHLabel27;
    HeaderLabel* CHLabel28;
    HeaderLabel* CHLabel29;
    HeaderLabel* CHLabel30;
    HeaderLabel* CHLabel31;
    HeaderLabel* CHLabel32;
    HeaderLabel* CHLabel33;

    // Plain transparent labels whose text wraps in a fixed box (Label6 sizes itself).
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label18;
    QLabel* Label19;
    QLabel* Label20;
    QLabel* Label21;
    QLabel* Label22;
    QLabel* Label23;
    QLabel* Label24;
    QLabel* Label25;
    QLabel* Label26;

    void FormCreate();
    void BtnPClick();
    // Enter chain of field 1..11 (CHEdit5 has none): CHEdit1KeyPress .. CHEdit11KeyPress.
    void CHEditKeyPress(int field, QChar& key);

protected:
    void onShow() override; // FormShow

private:
    void setTextsAndLayout(const QString& flag);

    ScreenSet& set_;
};

} // namespace vlr16
