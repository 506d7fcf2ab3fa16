#pragma once
// A trace of the windows as they are shown, for scripts that drive the program from outside
// (the browser walk, scripts/webwalk.py): with VLR16_TRACE_WINDOWS set, each window shown
// writes one line to the log, "vlr16-window " and a JSON object: the window's class, title and
// geometry with its frame, the global rectangle of each visible named child, by name, and a
// message box's text.

#include <QByteArray>

class QWidget;

namespace vlr16 {

// Installs the trace on the application when the environment asks for it.
void installWindowTraceIfAsked();
// The line written for the window.
QByteArray windowTraceLine(const QWidget& window);

} // namespace vlr16
