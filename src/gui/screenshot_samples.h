// The sample employees, runs and accounts the README's pictures are taken
// on: each sets up the working folder and the windows as a user would.
#pragma once

namespace qv {
class App;
}

namespace qv::shots {

void calculateSample(App& app);
void useShippedStateFiles(App& app);
void openSampleRun(App& app);
void openSemiMonthlyRun(App& app);
void openDirectDeposit(App& app);
void openSalariedSample(App& app);

}  // namespace qv::shots
