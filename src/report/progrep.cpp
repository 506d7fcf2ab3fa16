#include "report/progrep.h"

namespace vlr16 {

TFormRep::TFormRep(ScreenSet& set) : set_(set) {}
TFormRep::~TFormRep() = default;

void TFormRep::previewModal() {}

} // namespace vlr16
