#pragma once
// The graph screen: two charts of discharge time against switch position.
#include "widgets/screen.h"

#include <array>

namespace vlr16 {

class ScreenSet;
class HeaderLabel;
class FlatButton;
class ChartWidget;
class LineSeries;

class TFormGr : public Screen {
    Q_OBJECT
public:
    explicit TFormGr(ScreenSet& set);

    HeaderLabel* CHL1;
    HeaderLabel* CHLZ;
    HeaderLabel* CHLK;
    HeaderLabel* CHLT;
    FlatButton* BtnP;
    ChartWidget* ChartLT;        // the Г filter
    ChartWidget* ChartPT;        // the П filter
    LineSeries* FastLineSeries2; // the one series of ChartLT
    LineSeries* FastLineSeries3; // the one series of ChartPT

    void BtnPClick();

protected:
    void onShow() override; // FormShow

private:
    void FormShow();

    ScreenSet& set_;
    // The discharge times of switch positions 1..3, as read on the latest showing.
    std::array<double, 3> TimesLT{};
    std::array<double, 3> TimesPT{};
};

} // namespace vlr16
