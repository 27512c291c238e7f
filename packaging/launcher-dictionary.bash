# Sourced by slovar-play and ./play: the full dictionary, built from Debian's Russian hunspell dictionary
# without its names and abbreviations, and the line after the game that names the dictionary it played
# with (the game's first screen wipes what the launcher said before it).

readonly hunspell_dic=/usr/share/hunspell/ru_RU.dic
readonly hunspell_aff=/usr/share/hunspell/ru_RU.aff
# The tool's summary of the full build, kept beside the dictionary. No older than the index, it says
# that the dictionary of the folder is the full one.
readonly full_build_summary=.full-dictionary

# holds_the_full_dictionary FOLDER: whether the dictionary of FOLDER is the full one, not written over
# since.
holds_the_full_dictionary() {
  [[ -f "$1/$full_build_summary" && -f "$1/slovar.nnn" && ! "$1/slovar.nnn" -nt "$1/$full_build_summary" ]]
}

# capitalised_left_out FOLDER: how many capitalised words the full build of FOLDER left out.
capitalised_left_out() {
  sed -n 's/^left out \([0-9]*\) capitalised words.*/\1/p' -- "$1/$full_build_summary"
}

# build_full_dictionary NAME FOLDER TOOL: the full dictionary in FOLDER, built by the dictionary tool
# TOOL when FOLDER holds none or the hunspell dictionary is newer; the launcher NAME says so, and how
# many capitalised words it left out. Ends the launcher with 1 when it cannot be built.
build_full_dictionary() {
  local name="$1" folder="$2" tool="$3" words summary
  if holds_the_full_dictionary "$folder" && [[ ! "$hunspell_dic" -nt "$folder/$full_build_summary" &&
    ! "$hunspell_aff" -nt "$folder/$full_build_summary" ]]; then
    return 0
  fi
  if ! command -v unmunch >/dev/null || [[ ! -r "$hunspell_dic" || ! -r "$hunspell_aff" ]]; then
    printf '%s: %s\n' "$name" "$(gettext 'the full dictionary comes from the Russian hunspell dictionary; install it with
  sudo apt-get install hunspell-ru hunspell-tools')" >&2
    exit 1
  fi
  tell "$name" "$(eval_gettext 'building the full dictionary in $folder from $hunspell_dic')"
  mkdir -p -- "$folder"
  # The whole list first: a list cut short must not replace a dictionary that works.
  words="$(mktemp "$folder/.hunspell-words.XXXXXX")"
  summary="$(mktemp "$folder/$full_build_summary.XXXXXX")"
  trap 'rm -f -- "$words" "$summary"' EXIT
  progress "$name" 1 2 "$(gettext 'the word forms of the hunspell dictionary')"
  if ! unmunch "$hunspell_dic" "$hunspell_aff" 2>/dev/null >"$words"; then
    progress_done
    printf '%s: %s\n' "$name" "$(eval_gettext 'unmunch could not expand $hunspell_dic')" >&2
    exit 1
  fi
  # The lines the tool skips are many and expected, so it does not warn of them; what else it says (an
  # error, the wait for another build) reaches the player.
  progress "$name" 2 2 "$(gettext 'the dictionary written')"
  if ! "$tool" build --quiet --skip-capitalised -o "$folder" -- "$words" >"$summary"; then
    progress_done
    printf '%s: %s\n' "$name" "$(eval_gettext 'could not build the full dictionary in $folder')" >&2
    exit 1
  fi
  progress_done
  mv -f -- "$summary" "$folder/$full_build_summary"
  touch -- "$folder/$full_build_summary"
  rm -f -- "$words"
  trap - EXIT
  # shellcheck disable=SC2034 # the message names it
  local count
  count="$(capitalised_left_out "$folder")"
  tell "$name" "$(eval_ngettext 'left out $count capitalised word of the hunspell dictionary: names and abbreviations' \
    'left out $count capitalised words of the hunspell dictionary: names and abbreviations' "$count")"
}

# tell_which_dictionary FOLDER: after the game, the dictionary it played with.
tell_which_dictionary() {
  # shellcheck disable=SC2034 # the messages name them
  local folder="$1" count
  if holds_the_full_dictionary "$folder"; then
    count="$(capitalised_left_out "$folder")"
    say '\n%s\n' "$(eval_ngettext 'The dictionary was the full one in $folder, from $hunspell_dic without its $count capitalised word.' \
      'The dictionary was the full one in $folder, from $hunspell_dic without its $count capitalised words.' "$count")"
  else
    say '\n%s\n' "$(eval_gettext 'The dictionary was the one in $folder.')"
  fi
}
