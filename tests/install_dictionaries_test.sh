#!/usr/bin/env bash
# scripts/install-dictionaries on small dictd dictionaries written here, with the built
# corvane-cli: a pair is imported both ways and ranked through German (French through
# Finnish as well, Russian through French, with the English forms it lacks), German
# through French; the third languages are ranked again through German; English words the
# pair lacks get German's meanings; WordNet's counts rank by part of speech; a bridge
# that cannot be built is said and the pair imported without it.
#
#   tests/install_dictionaries_test.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli="$1/corvane-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export CORVANE_CONFIG_DIR="$work/config"
dictd="$work/dictd"
mkdir -p "$dictd" "$CORVANE_CONFIG_DIR"

# dictd's base-64 form of a number, most significant digit first.
number() {
  local n=$1 digits=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/ out=""
  ((n)) || { echo A; return; }
  while ((n)); do out="${digits:n%64:1}$out"; n=$((n / 64)); done
  echo "$out"
}
# dictionary NAME HEADWORD DEFINITION ...: freedict-NAME.index and freedict-NAME.dict.
dictionary() {
  local name=$1 offset=0 length
  shift
  : >"$dictd/freedict-$name.dict"
  : >"$dictd/freedict-$name.index"
  while (($#)); do
    printf '%b' "$2" >>"$dictd/freedict-$name.dict"
    length=$(printf '%b' "$2" | wc -c)
    printf '%s\t%s\t%s\n' "$1" "$(number "$offset")" "$(number "$length")" \
      >>"$dictd/freedict-$name.index"
    offset=$((offset + length))
    shift 2
  done
}

# FreeDict's order gives «émaner» first for «spring»; German means «Frühling». English-French
# has no «hot»: German leads to «chaud». «fast» is mostly an adjective (WordNet's counts).
dictionary eng-fra spring 'spring /x/\n1. \xc3\xa9maner, sortir de\n2. source\n3. printemps\n' \
  fast 'fast /x/\n1. je\xc3\xbbner\n2. rapide\n' lazy 'lazy /x/\n1. las\n2. paresseux\n' \
  bright 'bright /x/\nbrillant, vif\n'
dictionary fra-eng printemps 'printemps /x/ <n, masc>\nspring, springtime\n' \
  "$(printf '\xc3\xa9maner')" '\xc3\xa9maner /x/ <vt>\nspring, well up\n' \
  "$(printf 'je\xc3\xbbner')" 'je\xc3\xbbner /x/ <v>\nfast\n' rapide 'rapide /x/ <adj>\nfast\n' \
  vif 'vif /x/ <adj>\nbright\n' brillant 'brillant /x/ <adj>\nbright\n'
dictionary eng-deu spring 'spring /x/\nFeder <fem> [techn.]\n' \
  spring 'spring /x/\nFr\xc3\xbchling <masc>\n' hot 'hot /x/\nhei\xc3\x9f <adj>\n' \
  bright 'bright /x/\nhell <adj>\n'
dictionary deu-eng feder 'Feder /x/ <fem, n, sg>\nfeather <n>, quill <n>\n' \
  "$(printf 'fr\xc3\xbchling')" 'Fr\xc3\xbchling /x/ <masc, n, sg>\nspring <n>\n' \
  hell 'hell /x/ <adj>\nbright <adj>\n'
dictionary deu-fra "$(printf 'fr\xc3\xbchling')" 'Fr\xc3\xbchling /x/ <n, masc>\nprintemps\n' \
  "$(printf 'hei\xc3\x9f')" 'hei\xc3\x9f /x/ <adj>\nchaud\n'
dictionary fra-deu printemps 'printemps /x/ <n, masc>\nFr\xc3\xbchling\n' \
  chaud 'chaud /x/ <adj>\nhei\xc3\x9f\n'
# «lazy»: FreeDict gives «las» first, German nothing; Finnish leads to «paresseux». Of
# several third languages, two must know «hot» for it to get meanings.
dictionary eng-fin hot 'hot /x/\nkuuma\n' lazy 'lazy /x/\nlaiska\n' \
  bright 'bright /x/\n1. hele\xc3\xa4\n2. kirkas\n'
dictionary fin-eng kuuma 'kuuma /x/\nhot\n' laiska 'laiska /x/\nlazy\n' \
  "$(printf 'hele\xc3\xa4')" 'hele\xc3\xa4 /x/\nbright\n' kirkas 'kirkas /x/\nclear, bright\n'
dictionary fin-fra kuuma 'kuuma /x/\nchaud\n' laiska 'laiska /x/\nparesseux\n' \
  "$(printf 'hele\xc3\xa4')" 'hele\xc3\xa4 /x/\nvif\n' kirkas 'kirkas /x/\nbrillant\n'
dictionary fra-fin chaud 'chaud /x/\nkuuma\n' paresseux 'paresseux /x/\nlaiska\n'
# «bright»: English-French gives «brillant» and «vif» alike, Finnish alone «heleä» first,
# which leads to «vif»; Finnish ranked again through German («hell» -> «kirkas») leads to
# «brillant».
dictionary deu-fin hell 'hell /x/ <adj>\nkirkas\n'
dictionary fin-deu kirkas 'kirkas /x/\nhell\n'
printf 'fast%%2:34:00:: 1 1\nfast%%3:00:01:: 1 18\n' >"$work/cntlist.rev"

install() {
  "$root/scripts/install-dictionaries" --no-install --dictd "$dictd" --cli "$cli" \
    --wordnet "$work/cntlist.rev" "$@"
}
first() { CORVANE_HOME="$1" "$cli" lookup --lang "$2" -- "$3" | head -n 1; }

# French through German, German through French alone; only French lands in the folder.
out=$(install --home "$work/a" fre 2>&1) || fail "install fre: $out"
grep -qF "ranking through engfre: importing eng-fra fra-eng" <<<"$out" || fail "no French bridge: $out"
grep -qF "ranking through engger: importing eng-deu deu-eng" <<<"$out" || fail "no German bridge: $out"
grep -qF "ranked through engger.dic" <<<"$out" || fail "French not ranked through German: $out"
[[ "$(first "$work/a" fre spring)" == printemps ]] || fail "spring: $(first "$work/a" fre spring)"
[[ ! -e "$work/a/engger.dic" ]] || fail "the German bridge pair was left in the program folder"
[[ "$(first "$work/a" fre hot)" == chaud ]] || fail "hot: $(first "$work/a" fre hot)"
grep -qF "through the third languages: 1 meanings of 1 English texts" <<<"$out" ||
  fail "the meanings through German are not counted: $out"
[[ "$(first "$work/a" fre fast)" == rapide ]] || fail "fast: $(first "$work/a" fre fast)"
# Through Finnish as well; Russian's dictionaries are not there.
grep -qF "ranked through engfin.dic" <<<"$out" || fail "French not ranked through Finnish: $out"
grep -qF "engfre: not ranked through engrus, whose dictionaries are not all installed" \
  <<<"$out" || fail "the missing Russian dictionaries are not said: $out"
[[ "$(first "$work/a" fre lazy)" == paresseux ]] || fail "lazy: $(first "$work/a" fre lazy)"
# Finnish ranked a second time, through German.
grep -qF "ranking through engfin: importing eng-fin fin-eng again, through engger" <<<"$out" ||
  fail "Finnish not ranked again through German: $out"
[[ "$(first "$work/a" fre bright)" == brillant ]] || fail "bright: $(first "$work/a" fre bright)"

# German through French.
out=$(install --home "$work/a" ger 2>&1) || fail "install ger: $out"
grep -qF "ranked through engfre.dic" <<<"$out" || fail "German not ranked through French: $out"
[[ "$(first "$work/a" ger spring)" == "$(printf 'fr\xc3\xbchling')" ]] ||
  fail "spring in German: $(first "$work/a" ger spring)"

# Russian through German and French: Mueller's first sense of «mother» is «начало»
# here; German leads to «мать».
mother_ru='\xd0\xbc\xd0\xb0\xd1\x82\xd1\x8c'
printf '%b' "mother\n   1. _n.\n      1) \xd0\xbd\xd0\xb0\xd1\x87\xd0\xb0\xd0\xbb\xd0\xbe\n      2) $mother_ru\n" \
  >"$dictd/mueller7.dict"
printf 'mother\tA\t%s\n' "$(number "$(wc -c <"$dictd/mueller7.dict")")" >"$dictd/mueller7.index"
dictionary eng-deu spring 'spring /x/\nFeder <fem> [techn.]\n' \
  spring 'spring /x/\nFr\xc3\xbchling <masc>\n' hot 'hot /x/\nhei\xc3\x9f <adj>\n' \
  mother 'mother /x/\nMutter <fem>\n'
dictionary deu-rus mutter "Mutter /x/ <fem, n, sg>\n$mother_ru\n"
dictionary fra-rus chaud 'chaud /x/ <adj>\n\xd0\xb3\xd0\xbe\xd1\x80\xd1\x8f\xd1\x87\xd0\xb8\xd0\xb9\n'
# With WordNet's indexes and lists of forms beside its counts, the pair installed gets the
# English forms its dictionaries lack.
printf 'mother n 5 3 @ ~ + 5 2 10332385  \n' >"$work/index.noun"
printf 'mother v 2 2 @ ~ 2 0 02519494  \n' >"$work/index.verb"
printf 'mice mouse\n' >"$work/noun.exc"
printf 'went go\n' >"$work/verb.exc"
printf 'old a 8 6 ! & ^ = + ; 8 4 01643620  \n' >"$work/index.adj"
printf 'better good\n' >"$work/adj.exc"
out=$(install --home "$work/r" rus 2>&1) || fail "install rus: $out"
grep -qF "ranked through engger.dic" <<<"$out" || fail "Russian not ranked through German: $out"
grep -qF "ranked through engfre.dic" <<<"$out" || fail "Russian not ranked through French: $out"
[[ "$(first "$work/r" rus mother)" == "$(printf '%b' "$mother_ru")" ]] ||
  fail "mother in Russian: $(first "$work/r" rus mother)"
[[ "$(first "$work/r" rus mothers)" == "$(printf '%b' "$mother_ru")" ]] ||
  fail "mothers in Russian: $(first "$work/r" rus mothers)"

# Without the dictionaries between German and French: said, and FreeDict's order.
rm "$dictd"/freedict-deu-fra.* "$dictd"/freedict-fra-deu.*
out=$(install --home "$work/b" fre 2>&1) || fail "install fre without a bridge: $out"
grep -qF "engfre: deu-fra fra-deu not installed; ranked without German" <<<"$out" ||
  fail "the missing bridge is not said: $out"
[[ "$(first "$work/b" fre spring)" == "$(printf '\xc3\xa9maner')" ]] ||
  fail "spring without German: $(first "$work/b" fre spring)"

# Without WordNet's counts: said, and FreeDict's order.
out=$(install --home "$work/c" --wordnet "$work/none.rev" fre 2>&1) || fail "install fre: $out"
grep -qF "$work/none.rev is not there: English meanings ranked without WordNet's counts" \
  <<<"$out" || fail "the missing counts are not said: $out"
[[ "$(first "$work/c" fre fast)" == "$(printf 'je\xc3\xbbner')" ]] ||
  fail "fast without WordNet: $(first "$work/c" fre fast)"

# Without the dictionaries between Finnish and French: said, and FreeDict's order.
rm "$dictd"/freedict-fin-fra.* "$dictd"/freedict-fra-fin.*
out=$(install --home "$work/d" fre 2>&1) || fail "install fre without Finnish: $out"
grep -qF "engfre: not ranked through engfin, whose dictionaries are not all installed" \
  <<<"$out" || fail "the missing Finnish dictionaries are not said: $out"
[[ "$(first "$work/d" fre lazy)" == las ]] || fail "lazy without Finnish: $(first "$work/d" fre lazy)"
echo "install-dictionaries: all checks passed"
