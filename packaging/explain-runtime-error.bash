# Sourced by slovar-play and ./play: the line that tells a player what a runtime error of the game means.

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
      printf 'error %03d: %s; %s\n' "$number" "${meaning//\`/}" "${remedy//\`/}" >&2
      return 0
    fi
  done <"$table"
}

# explain_printer_stop STATUS PRINTER: the line for a stop with STATUS that PRINTER explains by what it is:
# the printer opens before the menu and then every write goes to it, so a printer that cannot take them
# is what stopped the game, and the dictionary is no part of it. Status 1 when PRINTER explains nothing.
explain_printer_stop() {
  local status="$1" printer="$2" meaning remedy
  local instead="or play on a terminal without --printer-file, which prints on the screen"
  case "$status" in
    2)
      [[ -L "$printer" && ! -e "$printer" ]] || return 1
      meaning="the printer $printer cannot be found: it is a link to $(readlink -- "$printer"), which is not there"
      remedy="plug the printer in and switch it on, $instead"
      ;;
    5)
      if [[ -d "$printer" ]]; then
        meaning="the printer $printer cannot be opened: it is a folder"
        remedy="remove the folder to print to a file there, $instead"
      elif [[ -e "$printer" && ! -w "$printer" ]]; then
        meaning="the printer $printer may not be written"
        remedy="make it writable with chmod u+w, $instead"
      else
        return 1
      fi
      ;;
    152)
      if [[ -p "$printer" ]]; then
        meaning="the printer $printer is not ready: it is a FIFO that no program reads"
        remedy="start the program that reads it, $instead"
      elif [[ -c "$printer" ]]; then
        meaning="the printer $printer is not ready"
        remedy="switch the printer on, $instead"
      else
        return 1
      fi
      ;;
    159)
      if [[ -f "$printer" ]]; then
        meaning="the printer file $printer cannot grow: the disk is full, or it reached the limit on the size of files"
        remedy="free space on the disk, raise the limit with ulimit -f, or empty it with --clear-printout"
      elif [[ -e "$printer" ]]; then
        meaning="the printer $printer is out of paper"
        remedy="load paper, $instead"
      else
        return 1
      fi
      ;;
    160)
      [[ -p "$printer" ]] || return 1
      meaning="the printer $printer took no more: the program that read it went away"
      remedy="start that program again, $instead"
      ;;
    *) return 1 ;;
  esac
  printf 'error %03d: %s; %s\n' "$status" "$meaning" "$remedy" >&2
}
