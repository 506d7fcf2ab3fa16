/*
 * Stacks bands down the current page and records each one's page and top, opening a page when one
 * is needed.
 */
#include "report/engine/pages.h"

#include "report/engine/band.h"

namespace vlr16::report {

void Pages::reset(QSize pageSize) {
    pageSize_ = pageSize;
    pages_.clear();
    placements_.clear();
    position_ = 0;
}

void Pages::newPage() {
    pages_.emplace_back(pageSize_);
    position_ = 0;
    // A throwing hook leaves the fresh page in pages_ and the band unplaced.
    if (hook_)
        hook_(count());
}

void Pages::addBand(const Band& band) {
    if (pages_.empty() || heightAvailable() < band.height())
        newPage();
    band.draw(pages_.back(), QPoint(0, position_));
    placements_.push_back({band.name(), count() - 1, position_});
    position_ += band.height();
}

} // namespace vlr16::report
