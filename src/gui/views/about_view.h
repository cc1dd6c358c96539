// The About box (form aboutForm), modal: the brand, the product title and
// the version.
#pragma once

#include <QDialog>

#include "gui/view.h"

namespace qv {
class AboutForm;
}

namespace qv::gui {

class AboutView : public QDialog, public View {
public:
    AboutView(Desktop& desktop, AboutForm& form);
};

}  // namespace qv::gui
