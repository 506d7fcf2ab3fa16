/*
 * Declares a modal dialog and the widget inside it that paints one page of a ReportComponent.
 * PreviewWindow decides which page is shown, at what size and where, and PageView keeps these as
 * plain values and paints from them. Both hold the report by reference, so it must outlive them.
 */
#pragma once
// The modal preview of the report's pages: leafing, three zooms, printer setup, printing.
#include <QDialog>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;

namespace vlr16 {

class ReportComponent;

// The page on view, drawn from its recorded commands at the display's pixel ratio.
class PageView : public QWidget {
    Q_OBJECT
public:
    PageView(ReportComponent& report, QWidget* parent);
    // The index counts from 0 and is not checked here; paintEvent skips a page that does not
    // exist.
    void setPage(int index) {
        page_ = index;
        update();
    }
    void setPageRect(const QRect& rect, const QColor& surround);
    QRect pageRect() const { return pageRect_; }
    QColor surround() const { return surround_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ReportComponent& report_;
    int page_ = 0;
    QRect pageRect_;
    QColor surround_;
};

class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    // ByHeight and ByWidth scale the page to the viewport; AsIs takes the page's size unscaled.
    enum class Zoom { ByHeight, ByWidth, AsIs };

    PreviewWindow(ReportComponent& report, QWidget* parent = nullptr);

    Zoom zoom() const { return zoom_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showPage(int index);
    void showFirstPage();
    void showPreviousPage();
    void showNextPage();
    void showLastPage();
    void setZoom(Zoom zoom);
    void setUpPrinter();
    void printChosenPages();
    void printShownPage();
    void savePdf();
    void stretchToWorkAreaHeight();
    void refit();
    void updateControls();
    QToolButton* addButton(const QString& name, const QString& hint, int standardIcon);

    ReportComponent& report_;
    // Qt's parent-child ownership deletes the widgets; these pointers have no value until the
    // constructor sets them.
    QToolButton* firstPageButton_;
    QToolButton* previousPageButton_;
    QToolButton* nextPageButton_;
    QToolButton* lastPageButton_;
    QToolButton* zoomButton_;
    QToolButton* printerSetupButton_;
    QToolButton* printButton_;
    QToolButton* savePdfButton_;
    QToolButton* exitButton_;
    QToolButton* stretchButton_;
    QLabel* pageLabel_;
    QMenu* zoomMenu_;
    QAction* zoomByHeightAction_;
    QAction* zoomByWidthAction_;
    QAction* zoomAsIsAction_;
    QAction* printPageAction_;
    QScrollArea* pageArea_;
    PageView* pageView_;
    int current_ = 0; // the page on view, from 0
    Zoom zoom_ = Zoom::ByHeight;
    // True while refit runs, so that a resize it causes does not start another.
    bool fitting_ = false;
    // Set at the first show; later shows keep the window's place.
    bool centred_ = false;
};

} // namespace vlr16
