/*
 * Turns the command line into CliOptions and checks it against what a command accepts.
 * ParseCommandLine knows no command's rules: it looks each option up in kOptions, lets Store set
 * the field and notes the name in flags_given. CheckUsage later compares these names and the
 * argument count with the command's own. Errors come back as text, and the first one ends the
 * parsing.
 */
#include "cli/cli_options.h"

#include <algorithm>
#include <optional>

namespace corvane::cli {
namespace {

struct KnownOption {
  std::string_view name;
  bool takes_value;
};

// A new option needs a row here and a branch in Store; with the row alone it would be accepted and
// noted but set no field.
constexpr KnownOption kOptions[] = {
    {"--lang", true},          {"--reverse", false},        {"--replace", false},
    {"--alternatives", false}, {"--include-source", false}, {"--machine", false},
    {"--tsv", true},           {"--freedict", true},        {"--limit", false},
    {"--keep-lines", false},   {"--bridge", true},          {"--bridge-freedict", true},
    {"--bridge-fill", false},  {"--wordnet", true},         {"--english-forms", false},
    {"--german-forms", false}, {"--bridge-meanings", true},
};

// An option given twice either replaces its value (--lang, --tsv, --wordnet, --bridge-meanings) or
// adds to a list (--freedict, --bridge, --bridge-freedict).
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
  } else if (name == "--bridge") {
    options.bridge.push_back(std::move(value));
  } else if (name == "--bridge-freedict") {
    options.bridge_freedict.push_back(std::move(value));
  } else if (name == "--bridge-fill") {
    options.bridge_fill = true;
  } else if (name == "--bridge-meanings") {
    options.bridge_meanings = std::move(value);
  } else if (name == "--wordnet") {
    options.wordnet = std::move(value);
  } else if (name == "--english-forms") {
    options.english_forms = true;
  } else if (name == "--german-forms") {
    options.german_forms = true;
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
  // The help and the version also as options in the place of a command.
  if (result.options.command == "--help" || result.options.command == "-h") {
    result.options.command = "help";
  }
  bool options_end = false;
  for (int i = 2; i < argc; ++i) {
    std::string_view word = argv[i];
    // Tested first, since the next check takes words with a single dash as arguments.
    if (!options_end && word == "-h") {
      result.options.help = true;
      continue;
    }
    // A lone "-" is an argument, and after "--" so is "--lang".
    if (options_end || word.size() < 2 || word.substr(0, 2) != "--") {
      result.options.arguments.emplace_back(word);
      continue;
    }
    if (word == "--") {
      options_end = true;
      continue;
    }
    if (word == "--help") {
      result.options.help = true;
      continue;
    }
    // --name=value as well as --name value.
    std::optional<std::string> attached;
    // Cut at the first "=": "--tsv=a=b.tsv" gives the name "--tsv" and the value "a=b.tsv". From
    // here on `word` is the bare name, which the lookup, the messages and flags_given rely on.
    if (const size_t equals = word.find('='); equals != std::string_view::npos) {
      attached.emplace(word.substr(equals + 1));
      word = word.substr(0, equals);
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
      if (attached) {
        value = std::move(*attached);
      } else if (i + 1 < argc) {
        // The next word is taken whatever it looks like, and the increment keeps the loop from
        // reading it again as an option or argument.
        value = argv[++i];
      } else {
        result.error = std::string(word) + " needs a value";
        return result;
      }
      // Catches both "--lang=" and an empty next word, so a stored value is never empty.
      if (value.empty()) {
        result.error = std::string(word) + " needs a value";
        return result;
      }
    } else if (attached) {
      result.error = std::string(word) + " takes no value";
      return result;
    }
    result.options.flags_given.emplace_back(word);
    Store(result.options, word, std::move(value));
  }
  return result;
}

// Options are checked before arguments, and the first one not allowed is named. The help flag is
// not in flags_given, so it is never refused here. With 0 arguments allowed, "languages x" gives
// "languages takes 0 arguments".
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

}  // namespace corvane::cli
