// The Form W-4 file's text, apart from any file or window.
#include "common/record_line.h"
#include "engine/employee/w4_file.h"

namespace qv {

std::string w4FileText(const FormW4& w4) {
    RecordWriter out;
    out.text(w4.from2020 ? kW4Form2020 : kW4Form2019)
        .text(statusName(w4.status))
        .boolean(w4.step2)
        .num(w4.step3)
        .num(w4.step4a)
        .num(w4.step4b)
        .endLine();
    return out.str();
}

FormW4 readW4FileText(std::string_view content, const std::string& fileName) {
    // The file is one line of six fields, in the order w4FileText writes them.
    RecordReader in(content, fileName, LineLayout{6});
    FormW4 w4;
    const std::string form = in.text();
    if (form != kW4Form2019 && form != kW4Form2020)
        throw RecordReadError(fileName, "field 1 is not \"2019 or earlier\" or \"2020 or later\": \"" + form + "\"");
    // Only the two form names get this far, so comparing with kW4Form2020 alone settles the
    // choice.
    w4.from2020 = form == kW4Form2020;
    const std::string status = in.text();
    const auto s = statusOfName(status);
    if (!s) throw RecordReadError(fileName, "field 2 is not a filing status: \"" + status + "\"");
    w4.status = *s;
    w4.step2 = in.boolean();
    // Step 3, 4(a) and 4(b) are read in the writer's order, and the first amount below 0 stops the
    // read with an error.
    for (Currency* amount : {&w4.step3, &w4.step4a, &w4.step4b}) {
        *amount = in.currency();
        if (*amount < Currency()) throw RecordReadError(fileName, "an amount of the form is below 0");
    }
    return w4;
}

}  // namespace qv
