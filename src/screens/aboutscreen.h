#pragma once
// The About screen: the laboratory, the department and the developers.
#include "widgets/screen.h"

#include <memory>

namespace Ui {
class AboutScreen;
}

namespace vlr16 {

class Navigator;

class AboutScreen : public Screen {
    Q_OBJECT
public:
    explicit AboutScreen(Navigator& navigator);
    ~AboutScreen() override;

private:
    std::unique_ptr<Ui::AboutScreen> ui_;
    Navigator& navigator_;
};

} // namespace vlr16
