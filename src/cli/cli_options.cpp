#include "cli/cli_options.h"

#include <algorithm>

namespace corvane::cli {
namespace {

struct KnownOption {
  std::string_view name;
  bool takes_value;
};

constexpr KnownOption kOptions[] = {
    {"--lang", true},          {"--reverse", false},        {"--replace", false},
    {"--alternatives", false}, {"--include-source", false}, {"--machine", false},
    {"--tsv", true},           {"--freedict", true},        {"--limit", false},
    {"--keep-lines", false},
};

void Store(CliOptions& options, std::string_view name, std::string value) {
  if (name == "--lang") {
    options.lang = std::move(value);
    options.has_lang = true;
  } else if (name == "--reverse") {
    options.reverse = true;
  } else if (name == "--replace") {
    options.replace = true;
  } else if (name == "--alternatives") {
    options.alternatives = true;
  } else if (name == "--include-source") {
    options.include_source = true;
  } else if (name == "--machine") {
    options.machine = true;
  } else if (name == "--limit") {
    options.limit = true;
  } else if (name == "--keep-lines") {
    options.keep_lines = true;
  } else if (name == "--tsv") {
    options.tsv = std::move(value);
  } else if (name == "--freedict") {
    options.freedict.push_back(std::move(value));
  }
}

}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
  ParseResult result;
  if (argc < 2) {
    result.error = "no command given";
    return result;
  }
  result.options.command = argv[1];
  bool options_end = false;
  for (int i = 2; i < argc; ++i) {
    std::string_view word = argv[i];
    if (options_end || word.size() < 2 || word.substr(0, 2) != "--") {
      result.options.arguments.emplace_back(word);
      continue;
    }
    if (word == "--") {
      options_end = true;
      continue;
    }
    const KnownOption* known = nullptr;
    for (const KnownOption& option : kOptions) {
      if (option.name == word) known = &option;
    }
    if (known == nullptr) {
      result.error = "unknown option " + std::string(word);
      return result;
    }
    std::string value;
    if (known->takes_value) {
      if (i + 1 >= argc) {
        result.error = std::string(word) + " needs a value";
        return result;
      }
      value = argv[++i];
    }
    result.options.flags_given.emplace_back(word);
    Store(result.options, word, std::move(value));
  }
  return result;
}

std::string CheckUsage(const CliOptions& options, std::initializer_list<std::string_view> allowed,
                       size_t arguments) {
  for (const std::string& flag : options.flags_given) {
    if (std::find(allowed.begin(), allowed.end(), flag) == allowed.end()) {
      return "option " + flag + " does not go with " + options.command;
    }
  }
  if (options.arguments.size() != arguments) {
    return options.command + " takes " + std::to_string(arguments) +
           (arguments == 1 ? " argument" : " arguments");
  }
  return {};
}

std::string_view UsageText() {
  return "usage:\n"
         "  corvane-cli pairs\n"
         "  corvane-cli lookup    [--lang CODE] [--reverse] TEXT\n"
         "  corvane-cli add       [--lang CODE] [--reverse] SOURCE TARGET\n"
         "  corvane-cli import    --lang CODE --tsv FILE [--replace]\n"
         "  corvane-cli import    --lang CODE --freedict INDEX_FILE [--freedict INDEX_FILE] "
         "[--replace]\n"
         "  corvane-cli export    [--lang CODE] [--reverse]\n"
         "  corvane-cli compact   [--lang CODE]\n"
         "  corvane-cli translate [--lang CODE] [--reverse] [--alternatives] [--include-source]"
         " [--limit] [--keep-lines] [FILE]\n";
}

}  // namespace corvane::cli
