#pragma once
// The progress window shown while the report component builds or prints (reportcomponent.cpp,
// reportoutput.cpp).
#include "report/progresswindow.h"
#include "report/reportcomponent.h"

#include <memory>

namespace vlr16 {

// Shows a progress window for the lifetime of the guard.
class ProgressGuard {
public:
    ProgressGuard(ReportComponent& owner, ProgressWindow*& slot, bool show) : slot_(slot) {
        if (!show)
            return;
        window_ = std::make_unique<ProgressWindow>();
        slot_ = window_.get();
        window_->show();
        emit owner.progressShown(window_.get());
    }
    ~ProgressGuard() { slot_ = nullptr; }
    ProgressGuard(const ProgressGuard&) = delete;
    ProgressGuard& operator=(const ProgressGuard&) = delete;

private:
    ProgressWindow*& slot_;
    std::unique_ptr<ProgressWindow> window_;
};

} // namespace vlr16
