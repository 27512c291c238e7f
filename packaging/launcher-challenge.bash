# Sourced by slovar-play and ./play: --challenge starts slovar-challenge, "words from a word", over the
# launcher's dictionary of nouns instead of the game, built in the folder nouns/ of the game's folder.

# The nouns come from the stems of the hunspell dictionary, named by the Russian analysers of apertium:
# the larger one gives the words to find, the smaller one the common words among them that make the
# words of the day.
readonly noun_analyser=/usr/share/apertium/apertium-bel-rus/rus-bel.automorf.bin
readonly common_noun_analyser=/usr/share/apertium/apertium-rus-ukr/rus-ukr.automorf.bin
readonly noun_packages='hunspell-ru lttoolbox apertium-bel-rus apertium-rus-ukr'
# The tool's summary of a build from the packages, kept beside the dictionary of nouns; no older than
# its index, it says that the dictionary came from them.
readonly analysed_build_summary=.analysed-nouns

# Whether the command line asks for the challenge.
challenge_wanted() {
  local argument
  for argument in "$@"; do
    [[ "$argument" != --challenge ]] || return 0
  done
  return 1
}

# The challenge's part of the launchers' help texts.
challenge_help() {
  gettext '  --challenge [--full] [--date YYYY-MM-DD | WORD]
                    play "words from a word" (slovar-challenge) over a
                    dictionary of nouns: find the words of WORD, or of the word
                    of the day, yourself; see slovar-challenge --help. The
                    nouns come from the hunspell dictionary, named by the
                    analysers of the packages lttoolbox, apertium-bel-rus and
                    apertium-rus-ukr, or without them from a shorter list that
                    comes with the game; --full refuses the shorter list.'
}

# challenge_arguments ARGUMENT...: the command line without --challenge and --full in
# challenge_arguments, and whether --full was given in challenge_full.
challenge_arguments() {
  local argument
  challenge_full=false
  challenge_arguments=()
  for argument in "$@"; do
    case "$argument" in
      --challenge) ;;
      --full) challenge_full=true ;;
      *) challenge_arguments+=("$argument") ;;
    esac
  done
}

# Whether the packages that the nouns come from are there.
noun_packages_installed() {
  command -v lt-proc >/dev/null && [[ -r "$hunspell_dic" && -r "$noun_analyser" && -r "$common_noun_analyser" ]]
}

# holds_analysed_nouns FOLDER: whether the dictionary of FOLDER was built from the packages, and none of
# them is newer.
holds_analysed_nouns() {
  local summary="$1/$analysed_build_summary" source
  [[ -f "$summary" && -f "$1/slovar.nnn" && ! "$1/slovar.nnn" -nt "$summary" ]] || return 1
  for source in "$hunspell_dic" "$noun_analyser" "$common_noun_analyser"; do
    [[ ! "$source" -nt "$summary" ]] || return 1
  done
}

# build_analysed_nouns NAME FOLDER TOOL: the dictionary of nouns in FOLDER from the packages, by the
# dictionary tool TOOL. Ends the launcher NAME with 1 when it cannot be built.
build_analysed_nouns() {
  local name="$1" folder="$2" tool="$3" stems nouns common summary
  tell "$name" "$(eval_gettext 'building the dictionary of nouns in $folder from $hunspell_dic and the analysers of apertium')"
  mkdir -p -- "$folder"
  stems="$(mktemp "$folder/.stems.XXXXXX")"
  nouns="$(mktemp "$folder/.nouns.XXXXXX")"
  common="$(mktemp "$folder/.common-nouns.XXXXXX")"
  summary="$(mktemp "$folder/$analysed_build_summary.XXXXXX")"
  trap 'rm -f -- "$stems" "$nouns" "$common" "$summary"' EXIT
  # The stems without their affix flags, after the line that counts them.
  if ! tail -n +2 -- "$hunspell_dic" | cut -d/ -f1 >"$stems" ||
    ! progress "$name" 1 3 "$(gettext 'the nouns among the stems')" ||
    ! lt-proc "$noun_analyser" <"$stems" | "$tool" nouns >"$nouns" ||
    ! progress "$name" 2 3 "$(gettext 'the common nouns among them, for the words of the day')" ||
    ! lt-proc "$common_noun_analyser" <"$stems" | "$tool" nouns >"$common" ||
    ! progress "$name" 3 3 "$(gettext 'the dictionary written')" ||
    ! "$tool" build --quiet --days "$common" -o "$folder" -- "$nouns" >"$summary"; then
    progress_done
    printf '%s: %s\n' "$name" "$(eval_gettext 'could not build the dictionary of nouns in $folder')" >&2
    exit 1
  fi
  progress_done
  mv -f -- "$summary" "$folder/$analysed_build_summary"
  touch -- "$folder/$analysed_build_summary"
  rm -f -- "$stems" "$nouns" "$common"
  trap - EXIT
}

# build_bundled_nouns NAME FOLDER TOOL LIST: the dictionary of nouns in FOLDER from the game's own list
# LIST, when FOLDER holds none or LIST is newer.
build_bundled_nouns() {
  local name="$1" folder="$2" tool="$3" word_list="$4"
  [[ ! -f "$folder/slovar.nnn" || "$word_list" -nt "$folder/slovar.nnn" ]] || return 0
  tell "$name" "$(eval_gettext 'building the dictionary of nouns in $folder from $word_list; the packages $noun_packages give more')"
  if ! "$tool" build --quiet --days "$word_list" -o "$folder" -- "$word_list" >/dev/null; then
    printf '%s: %s\n' "$name" "$(eval_gettext 'could not build the dictionary of nouns in $folder')" >&2
    exit 1
  fi
}

# prepare_nouns NAME FOLDER TOOL LIST FULL: the challenge's dictionary in FOLDER made ready: from the
# packages when they are there, once and again when they are newer; else from the list LIST, unless FULL
# is true, which asks for the packages. Ends the launcher NAME with 1 when it cannot be made.
prepare_nouns() {
  local name="$1" folder="$2" tool="$3" word_list="$4" full="$5"
  if noun_packages_installed; then
    holds_analysed_nouns "$folder" || build_analysed_nouns "$name" "$folder" "$tool"
  elif [[ -f "$folder/$analysed_build_summary" && -f "$folder/slovar.nnn" ]]; then
    # Built from the packages before they went: still the better dictionary.
    return 0
  elif [[ "$full" == true ]]; then
    printf '%s: %s\n' "$name" "$(eval_gettext 'the nouns come from hunspell-ru and the analysers of apertium; install them with
  sudo apt-get install $noun_packages')" >&2
    exit 1
  else
    build_bundled_nouns "$name" "$folder" "$tool" "$word_list"
  fi
}
