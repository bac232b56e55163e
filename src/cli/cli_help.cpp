/*
 * Holds the command line's help as two tables, one of commands and one of options, and builds the
 * help texts from them. HelpText prints both tables in full, while CommandHelpText prints one
 * command and picks its options by looking for their names in the command's space-separated list.
 * Both go through UsageLine and OptionLine, so the layouts agree, and both end with the exit
 * statuses. The tables can also be read directly through Commands and Options.
 */
#include "cli/cli_help.h"

#include <array>

#include "languages/language_catalogue.h"
#include "languages/language_names.h"

#ifndef CORVANE_VERSION
// Stands in when the build defines no version; VersionText then gives "corvane-cli unknown". A
// definition from the build must be a quoted string.
#define CORVANE_VERSION "unknown"
#endif

namespace corvane::cli {
namespace {

// clang-format off
constexpr std::array<CommandHelp, 9> kCommands = {{
    {"help", "[COMMAND]", "this usage, or the usage of one command (also --help, -h)", "", ""},
    {"languages", "", "the 35 language pairs: code, file code, name, whether a dictionary is installed",
     "  Without a terminal the columns are separated by tabs and have no header.\n", ""},
    {"pairs", "", "the dictionaries in the program folder, with their rows",
     "  One line a dictionary: file name, language, rows (on a terminal also the code, under\n"
     "  a header). A file that cannot be used is reported on standard error by name.\n", ""},
    {"translate",
     "[--lang CODE] [--reverse] [--alternatives] [--include-source] [--limit] [--keep-lines] [FILE]",
     "translates FILE or standard input (UTF-8) to standard output",
     "  The whole input is translated, piece by piece, as the main window translates its text\n"
     "  box, in the window's layout; the driver's messages go to standard error.\n",
     "--lang --reverse --alternatives --include-source --limit --keep-lines"},
    {"lookup", "[--lang CODE] [--reverse] TEXT", "the meanings of TEXT, one a line, preferred first",
     "  Blanks around TEXT are trimmed, and a single word loses the separators around it\n"
     "  (\"(house).\" looks up \"house\"), as the pop-up translation takes a selection.\n",
     "--lang --reverse"},
    {"add", "[--lang CODE] [--reverse] SOURCE TARGET",
     "stores TARGET as the preferred meaning of SOURCE",
     "  As the add dialog saves: SOURCE folded, the checks of the dialog (exit status 3 with\n"
     "  its message), the other meanings renumbered. A meaning SOURCE has already is not\n"
     "  stored twice: it becomes the preferred one.\n",
     "--lang --reverse"},
    {"import",
     "--lang CODE (--tsv FILE | --freedict INDEX_FILE [--freedict INDEX_FILE]\n"
     "      [--bridge DICTIONARY_FILE --bridge-freedict INDEX_FILE ... [--bridge-fill]\n"
     "      [--bridge-meanings N]]\n"
     "      [--wordnet FILE [--english-forms]] [--german-forms]) [--replace]",
     "builds or extends the pair's dictionary",
     "  --tsv reads lines english<TAB>other, the meanings of a text in preference order.\n"
     "  --freedict reads a dictd index of FreeDict (the .dict.dz beside it) whose languages,\n"
     "  when its name gives them, are those of the pair; given twice, the two directions of\n"
     "  the pair, imported together. Prints how many rows were stored and skipped, and why;\n"
     "  on a terminal it shows its progress.\n"
     "  --bridge ranks the meanings through a third language as well: the first meanings\n"
     "  of each English text in DICTIONARY_FILE (engger.dic), and the texts the FreeDict\n"
     "  dictionaries of --bridge-freedict translate between that language and the pair's\n"
     "  (freedict-deu-fra.index, freedict-fra-deu.index) come first. Both options may be\n"
     "  given for several third languages, which count on average, the more the more of\n"
     "  them lead to some meaning of the text; each FreeDict dictionary goes to the third\n"
     "  language its name gives. --bridge-fill gives English texts that the FreeDict\n"
     "  dictionaries lack the meanings the third languages lead to (of several, only texts\n"
     "  two of them know), and any English text those that three of them lead to alike.\n"
     "  --bridge-meanings N: each English text's first N meanings in DICTIONARY_FILE lead\n"
     "  on (1 to 9; without it 3).\n"
     "  --wordnet ranks an English text's meanings of the part of speech it is mostly\n"
     "  used as first, by WordNet's tagged counts (/usr/share/wordnet/cntlist.rev), and\n"
     "  a verb form's meanings by its verb's, with WordNet's irregular forms (verb.exc)\n"
     "  where they stand beside it; with its index of verbs there (index.verb), an English\n"
     "  verb given with «to» («to eat») is stored without it («eat»). --english-forms gives\n"
     "  English plurals, verb forms and comparatives that no dictionary has («houses»,\n"
     "  «walked», «went», «older») their words' first meanings, by WordNet's index.noun,\n"
     "  index.verb, index.adj, noun.exc, verb.exc and adj.exc beside FILE. --german-forms\n"
     "  (the German pair only) gives German verbs' present forms and plurals' datives that\n"
     "  no dictionary has («trinke», «trinkt», «Hunden») their words' first meaning.\n",
     "--lang --tsv --freedict --bridge --bridge-freedict --bridge-fill --bridge-meanings "
     "--wordnet --english-forms "
     "--german-forms --replace"},
    {"export", "[--lang CODE] [--reverse]",
     "writes every row as english<TAB>other (UTF-8) in the direction's index order",
     "  import --tsv of the output builds the same dictionary again.\n", "--lang --reverse"},
    {"compact", "[--lang CODE]", "compacts the pair's dictionary, as the editor's Compress does",
     "  On a terminal it shows its progress.\n", "--lang"},
}};

// The row order is the order of printing, in the full help and in a command's own. The count must
// match the rows: a row too many does not compile, and one too few leaves an empty entry that
// HelpText would print. Texts of several lines carry the six-space indent of their later lines
// themselves, as OptionLine indents only the first. A name spelt differently here and in a
// command's list is left out of that command's help without any error.
constexpr std::array<OptionHelp, 17> kOptions = {{
    {"--lang", "CODE", "the pair: its code (ger), file code (engger) or English name (German),\n"
                       "      in any letter case; also --lang=CODE. Without it, the pair of the\n"
                       "      settings file, as at start-up"},
    {"--reverse", "", "the language into English (without it, English into the language)"},
    {"--alternatives", "", "alternative meanings in brackets, as the window's Alternative Meaning"},
    {"--include-source", "", "each source line above its translation, as Include Source Text"},
    {"--limit", "", "stop where the window's text box stops (its message; exit status 5)"},
    {"--keep-lines", "", "each line translated on its own, the line breaks kept, no 80-column\n"
                         "      breaking: the layout of a text file"},
    {"--tsv", "FILE", "lines english<TAB>other to import"},
    {"--freedict", "INDEX_FILE", "a FreeDict dictionary to import (freedict-eng-deu.index); twice for\n"
                                 "      both directions of the pair"},
    {"--bridge", "DICTIONARY_FILE", "a third language's pair (engger.dic) whose first meanings\n"
                                    "      rank those imported"},
    {"--bridge-freedict", "INDEX_FILE", "a FreeDict dictionary between the third language and\n"
                                        "      the pair's (freedict-deu-fra.index); once per direction"},
    {"--bridge-fill", "", "English texts the FreeDict dictionaries lack get the meanings\n"
                          "      the third languages lead to; any, those three agree on"},
    {"--bridge-meanings", "N", "how many of each English text's first meanings in a third\n"
                               "      language lead on (1 to 9; without it 3)"},
    {"--wordnet", "FILE", "WordNet's tagged counts (cntlist.rev): an English text's main part\n"
                          "      of speech first"},
    {"--english-forms", "", "English plurals, verb forms and comparatives the dictionaries\n"
                            "      lack get their words' meanings (WordNet's files beside\n"
                            "      --wordnet FILE)"},
    {"--german-forms", "", "German verbs' present forms and plurals' datives the dictionaries\n"
                           "      lack get their words' meaning (the German pair)"},
    {"--replace", "", "start the dictionary empty instead of adding to it"},
    {"--", "", "what follows is no option, even when it starts with dashes"},
}};
// clang-format on

constexpr std::string_view kExitStatuses =
    "exit status:\n"
    "  0  done\n"
    "  1  not found (lookup)\n"
    "  2  usage error, no dictionary, or input that cannot be read\n"
    "  3  refused input (a check of the add dialog, a character the code page cannot hold)\n"
    "  4  the dictionary or standard output could not be read or written\n"
    "  5  the translation was cut at the window's limit (--limit)\n";

// Starts after English, since a pair is named by its other language. `column` counts the
// characters on the current line, beginning with the one blank already written, and each code adds
// its length and a blank.
std::string LanguageCodes() {
  std::string text = "language codes (corvane-cli languages names them):\n ";
  size_t column = 1;
  for (LanguageId id = kEnglish + 1; id <= kLastLanguage; ++id) {
    const std::string_view code = PairCodeOf(id);
    // Keeps lines within 80 columns. With three-letter codes like ger, 19 fit, as 1 + 19 * 4 = 77;
    // a twentieth would make 81 and starts a new line.
    if (column + code.size() + 1 > 80) {
      text += "\n ";
      column = 1;
    }
    text += ' ';
    text += code;
    column += code.size() + 1;
  }
  return text + "\n";
}

// Puts the name and its value on one line and the text below it, so "--tsv" gives "  --tsv FILE"
// and then the indented description. An option without a value gets no trailing blank.
std::string OptionLine(const OptionHelp& option) {
  std::string line = "  ";
  line += option.name;
  if (!option.value.empty()) {
    line += ' ';
    line += option.value;
  }
  line += "\n      ";
  line += option.text;
  return line + "\n";
}

// Gives "  corvane-cli help [COMMAND]" for the first row. A long synopsis, like that of import,
// brings its own line breaks and indents.
std::string UsageLine(const CommandHelp& command) {
  std::string line = "  corvane-cli ";
  line += command.name;
  if (!command.synopsis.empty()) {
    line += ' ';
    line += command.synopsis;
  }
  return line + "\n";
}

}  // namespace

// The spans view constant tables of static storage, so they stay valid for the whole run and
// nothing is copied.
std::span<const CommandHelp> Commands() { return kCommands; }

std::span<const OptionHelp> Options() { return kOptions; }

// New table rows appear here by themselves; the introduction, the section headings and the
// --version line are written by hand.
std::string HelpText() {
  std::string text =
      "usage: corvane-cli COMMAND [OPTIONS] [ARGUMENTS]\n"
      "\n"
      "Translates between English and another language, word by word and phrase by phrase,\n"
      "with the dictionaries of the program folder ($CORVANE_HOME, else the folder of\n"
      "corvane-cli); the default pair comes from corvane.ini ($CORVANE_CONFIG_DIR, else\n"
      "$XDG_CONFIG_HOME/corvane), which is never written.\n"
      "\n"
      "commands:\n";
  for (const CommandHelp& command : kCommands) {
    text += UsageLine(command);
    text += "      ";
    text += command.summary;
    text += '\n';
  }
  // --version has no row in kCommands, so it is added here, and CommandHelpText finds nothing
  // under that name.
  text += "  corvane-cli --version\n\noptions:\n";
  for (const OptionHelp& option : kOptions) text += OptionLine(option);
  text += '\n';
  text += LanguageCodes();
  text += '\n';
  text += kExitStatuses;
  return text;
}

// The name must match exactly, letter case included. An unknown one gives an empty string, which
// cannot be mistaken for a command's help, as that begins with "usage:".
std::string CommandHelpText(std::string_view name) {
  for (const CommandHelp& command : kCommands) {
    if (command.name != name) continue;
    std::string text = "usage:\n" + UsageLine(command);
    text += "\n  ";
    text += command.summary;
    // The full stop is added here because HelpText prints the same summary without one; summaries
    // in the table therefore end bare. The details, by contrast, bring their own line ends.
    text += ".\n";
    text += command.details;
    if (!command.options.empty()) {
      text += "\noptions:\n";
      // Going through kOptions rather than the command's list prints the options in table order,
      // whatever order the list has.
      for (const OptionHelp& option : kOptions) {
        const std::string_view list = command.options;
        // Finds the first occurrence only, so in a command's list a name that begins another must
        // stand before it. For import, "--bridge" is found at 24 and ends at 32, on a blank; were
        // "--bridge-fill" listed earlier, the hit would end on "-" and the option would be missing
        // from the help.
        const size_t at = list.find(option.name);
        const size_t end = at + option.name.size();
        // Accepts whole names only: "--" is found at the start of a list such as "--lang", but a
        // letter follows it, so that row shows in the full help alone. npos has to be tested
        // first, because `end` means nothing when the name was not found.
        if (at != std::string_view::npos && (end == list.size() || list[end] == ' ')) {
          text += OptionLine(option);
        }
      }
    }
    text += '\n';
    text += kExitStatuses;
    return text;
  }
  return {};
}

// Unlike the help texts, this has no line end, so the caller has to add one where it is wanted.
std::string VersionText() { return std::string("corvane-cli ") + CORVANE_VERSION; }

}  // namespace corvane::cli
