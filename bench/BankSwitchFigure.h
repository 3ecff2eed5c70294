#pragma once

// bank_switch_10k: switching the running program from one bank of 10,000
// questions to another until the other's first paper is shown, against a
// cold start of the program on that second bank. Both run in a child of
// tikora-bench-window on the same folder.
namespace BankSwitchFigure {

// The children's modes; RunChild returns -1 for any other.
inline constexpr char SwitchChild[] = "bank-switch-app";
inline constexpr char ColdChild[] = "bank-cold-app";
int RunChild(int argc, char** argv);

double Switch();
double ColdStart();

} // namespace BankSwitchFigure
