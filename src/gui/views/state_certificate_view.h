// The employee's state certificate window (form StateCertificateForm): the
// state form's name, a row per field of that form, the locality where the
// state has one, "OK" and "Cancel".
#pragma once

#include <QDialog>

#include "gui/view.h"

namespace qv {
class StateCertificateForm;
}

namespace qv::gui {

class StateCertificateView : public QDialog, public View {
public:
    StateCertificateView(Desktop& desktop, StateCertificateForm& form);
    // The lists follow the form's items before the values are pulled.
    void pull() override;
};

}  // namespace qv::gui
