#include "forms/employee/save_employee_form.h"

#include "common/file_io.h"
#include "common/messages.h"
#include "engine/employee/employee_files.h"
#include "forms/employee/new_open_save.h"
#include "forms/employee/profile_files.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"

namespace qv {

SaveEmployeeForm& App::saveEmployeeForm() {
    SaveEmployeeForm& f = formIn(saveEmployeeForm_);
    // Touching the prompt loads it, so its name box always holds the name.
    f.ensureLoaded();
    return f;
}

SaveEmployeeForm::SaveEmployeeForm(App& app) : Form(app) {}

void SaveEmployeeForm::Form_Load() {
    txtSaveUser = app().UserFile;
    txtSaveUserSelected = false;
}

std::span<const Control> SaveEmployeeForm::controls() {
    static constexpr Control kTable[] = {
        control<&SaveEmployeeForm::lbLine1>("lbLine1"),
        control<&SaveEmployeeForm::txtSaveUser>("txtSaveUser").tip(kNameTip).selectsAll(),
        command<&SaveEmployeeForm::cmdSaveUser_Click>("cmdSaveUser").caption("&Save"),
        command<&SaveEmployeeForm::cmdEnd_Click>("cmdEnd").caption("&No"),
        command<&SaveEmployeeForm::cmdQuit_Click>("cmdQuit").caption("&Quit"),
    };
    return kTable;
}

void SaveEmployeeForm::resetControls() {
    resetToDesign(*this, app());
    txtSaveUserSelected = false;
}

void SaveEmployeeForm::showModal(std::string_view line1) {
    show();
    lbLine1 = line1;
    if (modalUser)
        modalUser(*this);
    else
        cmdEnd_Click();
    // A prompt the user left open is closed with the modal loop.
    if (loaded) unload();
}

bool SaveEmployeeForm::cmdSaveUser_Click() {
    ensureLoaded();
    // The name becomes every file's name: refuse it before anything is written.
    if (std::string problem = fileNameProblem(txtSaveUser); !problem.empty()) {
        app().ui().message(unusableSaveNameMessage(txtSaveUser, problem), "Save");
        return false;
    }
    App& a = app();
    // Files kept only in their own file (the state certificate, the hire and
    // end dates): saved under another name, the employee takes them along.
    std::vector<std::pair<std::string_view, std::string>> carried;
    if (txtSaveUser != a.UserFile)
        for (const EmployeeFileKind& kind : kEmployeeFileKinds)
            if (kind.copiedWhenSavedAs)
                if (auto bytes = readWholeFile(a.userPath(kind.extension))) carried.emplace_back(kind.extension, *bytes);
    a.UserFile = txtSaveUser;
    std::string title = txtSaveUser;
    if (!saveEmployeeFiles(a)) return false;
    for (const auto& [extension, bytes] : carried)
        if (!writeEmployeeFile(a, extension, bytes)) return false;

    PaySheetForm& sheet = a.paySheetForm();
    sheet.lbUser = a.UserFile;
    // The default files have no name to show: the window keeps its title.
    sheet.Caption = title.empty() ? std::string(PaySheetForm::kTitle) : title;
    closeEmployeeWindows(a);
    unload();
    closePromptCompanions(a);
    return true;
}

void SaveEmployeeForm::cmdEnd_Click() {
    closeCheckWindow(app());
    unload();
}

void SaveEmployeeForm::cmdQuit_Click() {
    App& a = app();
    unload();
    closeAllWindows(a);
    a.paySheetForm().programEnded = true;
}

}  // namespace qv
