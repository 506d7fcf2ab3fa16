#pragma once
// Paging: bands are placed whole, one below the other, from the top of each page;
// a new page starts only when the room left is strictly smaller than the band.
#include "report/engine/drawing.h"

#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace vlr16::report {

class Band;

struct Placement {
    QString band;
    int page; // counted from 0
    int top;
};

class Pages {
public:
    explicit Pages(QSize pageSize = {}) : pageSize_(pageSize) {}

    QSize pageSize() const { return pageSize_; }
    // Empties the pages and sets the size the next pages take.
    void reset(QSize pageSize);
    void clear() { reset(pageSize_); }

    // Called after each new page with the number of pages so far; may throw to stop the build.
    void setNewPageHook(std::function<void(int)> hook) { hook_ = std::move(hook); }

    // Places the band whole at the current position, at the page's left edge (a new page
    // first when the band does not fit in the room left, or when there is no page yet).
    void addBand(const Band& band);

    int count() const { return static_cast<int>(pages_.size()); }
    const std::vector<PageDrawing>& pages() const { return pages_; }
    const PageDrawing& page(int index) const { return pages_.at(static_cast<size_t>(index)); }
    const std::vector<Placement>& placements() const { return placements_; }

private:
    void newPage();
    int heightAvailable() const { return pages_.empty() ? 0 : pageSize_.height() - position_; }

    QSize pageSize_;
    std::vector<PageDrawing> pages_;
    std::vector<Placement> placements_;
    int position_ = 0;
    std::function<void(int)> hook_;
};

} // namespace vlr16::report
