#pragma once
// The single-line text field of the forms.
#include <QLineEdit>

#include <functional>

namespace vlr16 {

// Single-line text field: whole text selected when the focus moves in from another control
// (not when its window is re-activated or a menu closes), colour unchanged; every typed
// character goes to the key-press handler first (Enter as 13, Esc as 27); a handler that
// sets the character to 0 cancels it. Tab moves the focus without calling the handler.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);
    TextField(QWidget* parent, const QString& name, const QRect& geometry);
    // The handler runs under the central error handler.
    void setKeyPressHandler(std::function<void(QChar&)> handler) { handler_ = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::function<void(QChar&)> handler_;
    bool leftWithWindow_ = false; // the focus went away with the window
};

} // namespace vlr16
