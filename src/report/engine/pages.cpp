/*
 * Stacks bands down pages of one size, drawing each band into the last page and recording where it
 * landed.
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
    // The new page is already counted here, so a hook that throws stops the build before the band
    // is drawn.
    if (hook_)
        hook_(count());
}

void Pages::addBand(const Band& band, BandAlignment alignment) {
    if (pages_.empty() || heightAvailable() < band.height())
        newPage();
    int left = 0;
    int width = band.size().width();
    switch (alignment) {
    case BandAlignment::Left:
        break;
    case BandAlignment::Centre:
        left = (pageSize_.width() - width) / 2;
        break;
    case BandAlignment::Right:
        left = pageSize_.width() - width;
        break;
    case BandAlignment::PageWidth:
        width = pageSize_.width();
        break;
    }
    band.draw(pages_.back(), QPoint(left, position_), width);
    placements_.push_back({band.name(), count() - 1, position_});
    // A band taller than the page leaves the position below its bottom; the room is then negative
    // and the next band starts a new page.
    position_ += band.height();
}

} // namespace vlr16::report
