/*
 * Declares a modal dialog that leafs through the pages of a ReportComponent, and the child widget
 * that paints one of them. Both hold the component by reference and copy no pages, so it must
 * outlive them and a rebuild changes what they draw from. The dialog keeps the current page and
 * zoom, while the view keeps its own page index, page rectangle and surround colour.
 */
#pragma once
// The modal preview of the report's pages: leafing, three zooms, printer setup, printing.
#include <QDialog>
#include <QWidget>

class QAction;
class QActionGroup;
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
    void setPage(int index) {
        // The index is stored unchecked, and update() only queues a repaint, so painting happens
        // later from whatever page_ then holds.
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
    enum class Zoom { ByHeight, ByWidth, AsIs };

    PreviewWindow(ReportComponent& report, QWidget* parent = nullptr);

    int currentPage() const { return current_; } // from 0
    void showPage(int index);
    Zoom zoom() const { return zoom_; }
    void setZoom(Zoom zoom);

    // These pointers have no initialisers, so the constructor must assign them before anything
    // reads them.
    QToolButton* btnFirst;
    QToolButton* btnPrior;
    QToolButton* btnNext;
    QToolButton* btnLast;
    QToolButton* btnZoom;
    QToolButton* btnSetup;
    QToolButton* btnPrint;
    QToolButton* btnPdf;
    QToolButton* btnExit;
    QToolButton* btnStretch;
    QLabel* pageLabel;
    QMenu* zoomMenu;
    QAction* actByHeight;
    QAction* actByWidth;
    QAction* actAsIs;
    QAction* actPrintPage;
    QScrollArea* area;
    PageView* view;

    void firstClick();
    void priorClick();
    void nextClick();
    void lastClick();
    void setupClick();
    void printClick();
    void pdfClick();
    void stretchClick();
    void printPageClick();

protected:
    // Receives events only from objects on which this dialog was installed as a filter; returning
    // true keeps the event from its target.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refit();
    void updateControls();
    QToolButton* addButton(const QString& name, const QString& hint, int standardIcon);

    ReportComponent& report_;
    // rebuild() may change the number of pages, so an index valid before it need not be valid
    // afterwards.
    int current_ = 0;
    Zoom zoom_ = Zoom::ByHeight;
    bool fitting_ = false;
    bool centred_ = false;
};

} // namespace vlr16
