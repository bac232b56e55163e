#!/usr/bin/env bash
# cmake --install puts corvane-cli, its manual page and its bash completion in place; the
# manual names every command and option that `corvane-cli help` names, and the completion
# completes commands, options and language codes.
#
#   tests/cli_install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
cli="$prefix/bin/corvane-cli"
man="$prefix/share/man/man1/corvane-cli.1"
completion="$prefix/share/bash-completion/completions/corvane-cli"
for file in "$cli" "$man" "$completion"; do [[ -f "$file" ]] || fail "not installed: $file"; done
[[ "$("$cli" --version)" == "corvane-cli "* ]] || fail "the installed corvane-cli does not run"

# Every command and option of the usage is in the manual (roff writes - as \-).
help=$("$cli" help)
commands=$(sed -n 's/^  corvane-cli \([a-z]*\).*/\1/p' <<<"$help")
options=$(sed -n 's/^  \(--[a-z-]*\).*/\1/p' <<<"$help")
[[ -n "$commands" && -n "$options" ]] || fail "no commands or options in the usage"
for name in $commands $options; do
  grep -qF -- "${name//-/\\-}" "$man" || fail "the manual page does not name $name"
done

# The completion, as bash calls it.
complete_line() {
  # shellcheck disable=SC1090
  source "$completion"
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _corvane_cli
  echo "${COMPREPLY[*]}"
}
check() {
  local expected=$1
  shift
  local got
  got=$(complete_line "$@")
  [[ "$got" == "$expected" ]] || fail "completing '$*': '$got', expected '$expected'"
}
check "lookup" corvane-cli lo
check "export" corvane-cli help exp
check "--replace" corvane-cli import --re
check "--reverse" corvane-cli lookup --re
check "ger gre" corvane-cli lookup --lang g
check "--lang=fre --lang=far --lang=fin" corvane-cli export --lang=f
for name in $commands; do
  [[ " $(complete_line corvane-cli "") " == *" $name "* ]] || fail "no completion of $name"
done
echo "installed: corvane-cli, its manual page and its completion"
