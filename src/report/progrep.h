#pragma once
// The holder of the report document (never shown itself).
#include <QObject>

namespace vlr16 {

class ScreenSet;

class TFormRep : public QObject {
    Q_OBJECT
public:
    explicit TFormRep(ScreenSet& set);
    ~TFormRep() override;

    // Builds the pages and shows them in the modal preview. Returns normally when the
    // preview closes or the build was cancelled; throws a Failure when the build failed.
    void previewModal();

private:
    ScreenSet& set_;
};

} // namespace vlr16
