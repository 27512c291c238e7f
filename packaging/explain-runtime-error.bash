# Sourced by slovar-play and ./play: the line that tells a player what a runtime error of the game means,
# in the player's language (gettext.sh, the domain slovar), wrapped to the width of the terminal.

# eval_gettext takes its message with the $names unexpanded, and reads the variables of those names.
# shellcheck disable=SC2016

# explain_runtime_error STATUS TABLE [PRINTER]: when STATUS is one of the runtime errors in TABLE (number,
# meaning, what to do, separated by tabs), writes "error NNN: meaning; what to do" to standard error, the
# number in three digits as the game's own message has it, and the names without their backquotes. When
# the game printed to the printer file PRINTER and the stop came from it, the line names that instead.
explain_runtime_error() {
  local status="$1" table="$2" printer="${3:-}" number meaning remedy
  if [[ -n "$printer" ]] && explain_printer_stop "$status" "$printer"; then
    return 0
  fi
  while IFS=$'\t' read -r number meaning remedy; do
    if [[ "$number" == "$status" ]]; then
      # The table's texts are the catalogue's messages, backquotes and all.
      meaning="$(gettext "$meaning")"
      remedy="$(gettext "$remedy")"
      write_explanation "$number" "${meaning//\`/}" "${remedy//\`/}"
      return 0
    fi
  done <"$table"
}

# explain_printer_stop STATUS PRINTER: the line for a stop with STATUS that PRINTER explains by what it is:
# the printer opens before the menu and then every write goes to it, so a printer that cannot take them
# is what stopped the game, and the dictionary is no part of it. Status 1 when PRINTER explains nothing.
explain_printer_stop() {
  local status="$1" printer="$2" meaning remedy target instead
  # shellcheck disable=SC2034 # eval_gettext reads it
  instead="$(gettext 'or play on a terminal without --printer-file, which prints on the screen')"
  case "$status" in
    2)
      [[ -L "$printer" && ! -e "$printer" ]] || return 1
      # shellcheck disable=SC2034 # eval_gettext reads it
      target="$(readlink -- "$printer")"
      meaning="$(eval_gettext 'the printer $printer cannot be found: it is a link to $target, which is not there')"
      remedy="$(eval_gettext 'plug the printer in and switch it on, $instead')"
      ;;
    5)
      if [[ -d "$printer" ]]; then
        meaning="$(eval_gettext 'the printer $printer cannot be opened: it is a folder')"
        remedy="$(eval_gettext 'remove the folder to print to a file there, $instead')"
      elif [[ -e "$printer" && ! -w "$printer" ]]; then
        meaning="$(eval_gettext 'the printer $printer may not be written')"
        remedy="$(eval_gettext 'make it writable with chmod u+w, $instead')"
      else
        return 1
      fi
      ;;
    152)
      if [[ -p "$printer" ]]; then
        meaning="$(eval_gettext 'the printer $printer is not ready: it is a FIFO that no program reads')"
        remedy="$(eval_gettext 'start the program that reads it, $instead')"
      elif [[ -c "$printer" ]]; then
        meaning="$(eval_gettext 'the printer $printer is not ready')"
        remedy="$(eval_gettext 'switch the printer on, $instead')"
      else
        return 1
      fi
      ;;
    159)
      if [[ -f "$printer" ]]; then
        meaning="$(eval_gettext 'the printer file $printer cannot grow: the disk is full, or it reached the limit on the size of files')"
        remedy="$(gettext 'free space on the disk, raise the limit with ulimit -f, or empty it with --clear-printout')"
      elif [[ -e "$printer" ]]; then
        meaning="$(eval_gettext 'the printer $printer is out of paper')"
        remedy="$(eval_gettext 'load paper, $instead')"
      else
        return 1
      fi
      ;;
    160)
      [[ -p "$printer" ]] || return 1
      meaning="$(eval_gettext 'the printer $printer took no more: the program that read it went away')"
      remedy="$(eval_gettext 'start that program again, $instead')"
      ;;
    *) return 1 ;;
  esac
  write_explanation "$status" "$meaning" "$remedy"
}

# write_explanation NUMBER MEANING REMEDY: the line below the game's message, on standard error.
write_explanation() {
  local code meaning="$2" remedy="$3"
  # shellcheck disable=SC2034 # eval_gettext reads it
  code="$(printf '%03d' "$1")"
  wrapped "$(eval_gettext 'error $code: $meaning; $remedy')" "$(terminal_columns)" >&2
}

# The columns of the terminal that standard error shows, else COLUMNS, else 80.
terminal_columns() {
  local size
  if size="$(stty size 2>/dev/null <&2)" && [[ "$size" =~ ^[0-9]+\ ([1-9][0-9]*)$ ]]; then
    printf '%s' "${BASH_REMATCH[1]}"
  elif [[ "${COLUMNS:-}" =~ ^[1-9][0-9]*$ ]]; then
    printf '%s' "$COLUMNS"
  else
    printf 80
  fi
}

# wrapped TEXT COLUMNS: TEXT in lines of at most COLUMNS characters, broken between words; a word longer
# than that, a long path say, stands whole on a line of its own.
wrapped() {
  local columns="$2" line="" word text_words
  read -r -a text_words <<<"$1"
  for word in "${text_words[@]}"; do
    if [[ -z "$line" ]]; then
      line="$word"
    elif ((${#line} + 1 + ${#word} <= columns)); then
      line+=" $word"
    else
      printf '%s\n' "$line"
      line="$word"
    fi
  done
  printf '%s\n' "$line"
}
