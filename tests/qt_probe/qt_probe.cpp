// A program that uses Qt, on which scripts/check-no-qt must fail.
#include <QString>

int main() { return static_cast<int>(QString("probe").size()) == 5 ? 0 : 1; }
