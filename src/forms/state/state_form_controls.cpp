// The state window's controls as designed: their first captions and states,
// and the table the desktop binds its widgets by.
#include "forms/paysheet/app.h"
#include "forms/state/state_form.h"
#include "forms/state/state_method_table.h"

namespace qv {

// Called from the constructor, this puts every box, flag and caption back to its designed state.
void StateForm::designedControls() {
    // The boxes start as empty strings, which CheckFor later treats as blank and fills with
    // defaults.
    for (auto* col : {&txtStateMinBS, &txtStateAmtBS, &txtStatePerBS, &txtStateMinBM, &txtStateAmtBM, &txtStatePerBM,
                      &txtStateSgExp, &txtStateMarExp})
        col->fill(std::string());
    for (auto* col : {&txtStateMinBSEnabled, &txtStateAmtBSEnabled, &txtStatePerBSEnabled, &txtStateMinBMEnabled,
                      &txtStateAmtBMEnabled, &txtStatePerBMEnabled, &txtStateSgExpEnabled, &txtStateMarExpEnabled})
        col->fill(true);
    txtSDIpercent.clear();
    txtSDIwageBase.clear();
    txtSUIpercent.clear();
    txtSUIwageBase.clear();
    txtStateAdj.clear();
    txtCalAllow.clear();

    ckNoStateTax = ckSDI = ckSUI = ckRoundOff = ckSpouse = 0;
    ckSpouseVisible = false;
    // All twelve method boxes are cleared through the table rather than by name.
    uncheckMethodBoxes();

    // Indices 0, 7 and 27 stay empty and are not bound below. Label27 has an array of its own.
    Label.fill(std::string());
    LabelVisible.fill(true);
    LabelEnabled.fill(true);
    Label[1] = "Minimum Range";
    Label[2] = "Amount to Withhold";
    Label[3] = "Multiply by Percentage in Decimal";
    Label[4] = "Table for SINGLE Persons";
    Label[5] = "Table for MARRIED Persons";
    Label[6] = "Line";
    Label[8] = "Minimum Range";
    Label[9] = "Amount to Withhold";
    Label[10] = "Multiply by Percentage in Decimal";
    Label[11] = "Line";
    Label[12] =
        "You MUST enter biweekly figures. The WEEKLY tables will auto adjust by selecting weekly in \"User Info\".";
    Label[13] = "# of Exemp";
    Label[14] = "SINGLE";
    Label[15] = "MARRIED";
    Label[16] = "Withholding Allowance";
    Label[17] = "Enter 999999 in any Minum Range Box that is not used.";
    Label[18] = "WARNING!";
    // Label19 to Label21 keep their trailing space as designed.
    Label[19] = "BIWEEKLY ";
    Label[20] = "BIWEEKLY ";
    Label[21] = "BIWEEKLY ";
    Label[22] = "% Rate";
    Label[23] = "Flat Rate";
    Label[24] = "Enter figure to add to State Tax. Place a (-)Minus to subtract.";
    Label[25] = "% Rate";
    Label[26] = "Flat Rate";
    Label[28] = "California Exempt Allowance";
    // The allowance rows are captioned "0" to "9", one per number of exemptions.
    numberAllowanceRows();
    Frame1Enabled = true;
    Frame3Visible = true;
}

// Each entry binds a member by pointer-to-member under the name the desktop looks it up by,
// together with its key filter, handlers and enabled or visible flags.
std::span<const Control> StateForm::controls() {
    using D = StateForm;
    // The method boxes use onMouseDown, so a keyboard toggle runs no preset. Round State has no
    // handler. The six SDI, SUI and adjustment entries marked selectsAll are the same six that
    // selectsAllOnEntry lists, so a change to one list needs the same change to the other. Every
    // table and allowance box also takes its enabled flag from the matching array.
    static constexpr Control kTable[] = {
        control<&D::Caption>("Caption").title(),
        control<&D::txtStateMinBS>("txtStateMinBS")
            .onKeyPress<&D::txtBox_KeyPress>()
            .enabledBy<&D::txtStateMinBSEnabled>(),
        control<&D::txtStateAmtBS>("txtStateAmtBS")
            .onKeyPress<&D::txtBox_KeyPress>()
            .enabledBy<&D::txtStateAmtBSEnabled>(),
        control<&D::txtStatePerBS>("txtStatePerBS")
            .onKeyPress<&D::txtBox_KeyPress>()
            .enabledBy<&D::txtStatePerBSEnabled>(),
        control<&D::txtStateMinBM>("txtStateMinBM")
            .onKeyPress<&D::txtBox_KeyPress>()
            .enabledBy<&D::txtStateMinBMEnabled>(),
        control<&D::txtStateAmtBM>("txtStateAmtBM")
            .onKeyPress<&D::txtBox_KeyPress>()
            .enabledBy<&D::txtStateAmtBMEnabled>(),
        control<&D::txtStatePerBM>("txtStatePerBM")
            .onKeyPress<&D::txtBox_KeyPress>()
            .enabledBy<&D::txtStatePerBMEnabled>(),
        control<&D::txtStateSgExp>("txtStateSgExp")
            .onKeyPress<&D::txtBox_KeyPress>()
            .enabledBy<&D::txtStateSgExpEnabled>(),
        control<&D::txtStateMarExp>("txtStateMarExp")
            .onKeyPress<&D::txtBox_KeyPress>()
            .enabledBy<&D::txtStateMarExpEnabled>(),
        control<&D::txtSDIpercent>("txtSDIpercent").onKeyPress<&D::txtBox_KeyPress>().selectsAll(),
        control<&D::txtSDIwageBase>("txtSDIwageBase").onKeyPress<&D::txtBox_KeyPress>().selectsAll(),
        control<&D::txtSUIpercent>("txtSUIpercent").onKeyPress<&D::txtBox_KeyPress>().selectsAll(),
        control<&D::txtSUIwageBase>("txtSUIwageBase").onKeyPress<&D::txtBox_KeyPress>().selectsAll(),
        control<&D::txtStateAdj>("txtStateAdj").onKeyPress<&D::txtBox_KeyPress>().selectsAll(),
        control<&D::txtCalAllow>("txtCalAllow").onKeyPress<&D::txtBox_KeyPress>().selectsAll(),
        control<&D::ckNoStateTax>("ckNoStateTax").caption(kNoStateTaxCaption).onClick<&D::ckNoStateTax_Click>(),
        control<&D::ckSDI>("ckSDI").caption(kUseBaseCaption).onClick<&D::ckSDI_Click>(),
        control<&D::ckSUI>("ckSUI").caption(kUseBaseCaption).onClick<&D::ckSUI_Click>(),
        control<&D::ckRoundOff>("ckRoundOff").caption(kRoundOffCaption),
        control<&D::ckSpouse>("ckSpouse")
            .caption(kSpouseCaption)
            .tip(kSpouseTip)
            .visibleBy<&D::ckSpouseVisible>()
            .onClick<&D::ckSpouse_Click>(),
        control<&D::ckAriz>("ckAriz").caption(stateMethodCaption(MethodBox::Ariz)).onMouseDown<&D::ckAriz_MouseDown>(),
        control<&D::ckLouis>("ckLouis")
            .caption(stateMethodCaption(MethodBox::Louis))
            .onMouseDown<&D::ckLouis_MouseDown>(),
        control<&D::ckIowa>("ckIowa").caption(stateMethodCaption(MethodBox::Iowa)).onMouseDown<&D::ckIowa_MouseDown>(),
        control<&D::ckMissouri>("ckMissouri")
            .caption(stateMethodCaption(MethodBox::Missouri))
            .onMouseDown<&D::ckMissouri_MouseDown>(),
        control<&D::ckMass>("ckMass").caption(stateMethodCaption(MethodBox::Mass)).onMouseDown<&D::ckMass_MouseDown>(),
        control<&D::ckOregon>("ckOregon")
            .caption(stateMethodCaption(MethodBox::Oregon))
            .onMouseDown<&D::ckOregon_MouseDown>(),
        control<&D::ckKentucky>("ckKentucky")
            .caption(stateMethodCaption(MethodBox::Kentucky))
            .onMouseDown<&D::ckKentucky_MouseDown>(),
        control<&D::ckUtah>("ckUtah").caption(stateMethodCaption(MethodBox::Utah)).onMouseDown<&D::ckUtah_MouseDown>(),
        control<&D::ckAlabama>("ckAlabama")
            .caption(stateMethodCaption(MethodBox::Alabama))
            .onMouseDown<&D::ckAlabama_MouseDown>(),
        control<&D::ckWiscon>("ckWiscon")
            .caption(stateMethodCaption(MethodBox::Wiscon))
            .onMouseDown<&D::ckWiscon_MouseDown>(),
        control<&D::ckWisconApril>("ckWisconApril")
            .caption(stateMethodCaption(MethodBox::WisconApril))
            .onMouseDown<&D::ckWisconApril_MouseDown>(),
        control<&D::ckNC>("ckNC").caption(stateMethodCaption(MethodBox::NC)).onMouseDown<&D::ckNC_MouseDown>(),
        // Label1 .. Label28 kept at their number; Label27 is an array of its own.
        control<&D::Label>("Label")
            .numbered()
            .without({0, 7, 27})
            .visibleBy<&D::LabelVisible>()
            .enabledBy<&D::LabelEnabled>(),
        control<&D::Label27>("Label27"),
        flags("Frame1").enabledBy<&D::Frame1Enabled>(),
        flags("Frame3").visibleBy<&D::Frame3Visible>(),
        control<&D::Frame4>("Frame4"),
        control<&D::Frame5>("Frame5"),
        control<&D::Frame6>("Frame6"),
        command<&D::OKButton_Click>("OKButton").caption(kSaveCaption),
        command<&D::CancelButton_Click>("CancelButton").caption(kCancelCaption),
        command<&D::cmdDefault_Click>("cmdDefault").caption(kNewYorkCaption),
        command<&D::cmdClearAll_Click>("cmdClearAll").caption(kClearAllCaption),
        command<&D::cmdMkDefault_Click>("cmdMkDefault").caption(kMakeDefaultCaption),
        command<&D::cmdGetDefault_Click>("cmdGetDefault").caption(kGetDefaultCaption),
        flags("frameStateRules").visibleBy<&D::stateRulesVisible>(),
        control<&D::lbStateRules>("lbStateRules"),
        control<&D::cboStateRules>("cboStateRules"),
        control<&D::lbStateFigures>("lbStateFigures"),
        command<&D::cmdStateCertificate_Click>("cmdStateCertificate")
            .caption(kStateCertificateCaption)
            .enabledBy<&D::stateCertificateEnabled>(),
    };
    // The table is static, so the returned span stays valid after the call.
    return kTable;
}

}  // namespace qv
