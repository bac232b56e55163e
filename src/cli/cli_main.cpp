// corvane-cli: the engine from a terminal. Until the full command set is in place only
// `translate` is dispatched here.
#include <iostream>
#include <string>
#include <vector>

namespace corvane {
int TranslateCommand(const std::vector<std::string>& args);
}  // namespace corvane

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: corvane-cli COMMAND [ARGUMENTS]\n";
    return 2;
  }
  const std::string command = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "translate") return corvane::TranslateCommand(args);
  std::cerr << "corvane-cli: unknown command \"" << command << "\"\n";
  return 2;
}
