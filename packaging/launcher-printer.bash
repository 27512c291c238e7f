# Sourced by slovar-play and ./play: where the game they start prints, what they say about it, and the
# showing and emptying of the printer file LPT1 in the game's folder. The messages are in the player's
# language (gettext.sh, the domain slovar).
#
# The game prints on the terminal it runs on, where a player sees each listing under its base word; the
# file, in CP866 as a DOS printer receives it, only when asked for or when there is no terminal.

# eval_gettext takes its message with the $names unexpanded, and reads the variables of those names.
# shellcheck disable=SC2016

# A closed output (a pipe whose reader has gone, as with "| head") ends the launcher quietly, as it ends
# slovar-dict, whether the caller ignores SIGPIPE or not: with status 0, or the game's once it has run.
closed_output_status=0
trap 'exit "$closed_output_status"' PIPE

# say FORMAT [ARGUMENT...]: the launcher's own words on standard output, as printf writes them.
say() {
  printf "$@" 2>/dev/null || output_failed
}

# What the launcher said before the game, whose first screen clears it: the game shows it again below that
# screen (--notice).
said_before_the_game=

# tell NAME MESSAGE: a line of the launcher NAME before the game, said now and kept for the game.
tell() {
  say '%s: %s\n' "$1" "$2"
  said_before_the_game+="$1: $2"$'\n'
}

# progress NAME STEP STEPS TEXT: on a terminal, the step of a long build that the launcher NAME is at, on
# one line that the next step, or progress_done, writes over.
progress() {
  [[ -t 1 ]] || return 0
  say '\r\033[K%s: %s/%s %s' "$1" "$2" "$3" "$4"
}
progress_done() {
  [[ -t 1 ]] || return 0
  say '\r\033[K'
}

# The game's option that hands it what the launcher said before it, in the array game_notice.
game_notice=()
hand_over_what_was_said() {
  [[ -z "$said_before_the_game" ]] || game_notice=(--notice "${said_before_the_game%$'\n'}")
}

# After a failed write on standard output: the end, quiet, when it is a pipe (its reader has gone); a
# failure otherwise.
output_failed() {
  [[ -p /dev/stdout ]] && exit "$closed_output_status"
  printf '%s\n' "$(gettext 'cannot write on standard output')" >&2
  exit 1
}

# What the command line asked for, and the options that give the game its printer.
printer_target=screen
printout_action=
game_printer=()

# The printer options, as the launchers' help texts list them.
printer_options_help() {
  gettext '  --printer-file    print to the printer file LPT1 in CP866, not on the screen
  --show-printout   show the printer file in the charset of the terminal,
                    through ${PAGER:-less}, and stop
  --follow-printout show the printer file in the charset of the terminal and
                    what the game prints to it, line by line, until Ctrl-C
  --clear-printout  empty the printer file and stop'
}

# take_printer_option ARGUMENT COUNT: notes a printer option of a command line of COUNT arguments in
# printer_target (screen or file) or printout_action (show, follow or clear). Status 1 when ARGUMENT is no printer
# option, 2 when it is one that stands alone and COUNT is not 1.
take_printer_option() {
  case "$1" in
    --printer-file) printer_target="file" ;;
    --show-printout) printout_action=show ;;
    --follow-printout) printout_action=follow ;;
    --clear-printout) printout_action=clear ;;
    *) return 1 ;;
  esac
  [[ -z "$printout_action" || "$2" -eq 1 ]] || return 2
}

# printer_refusal ARGUMENT STATUS: why take_printer_option refused ARGUMENT with STATUS.
printer_refusal() {
  # shellcheck disable=SC2034 # eval_gettext reads it
  local option="$1" argument
  if [[ "$2" -eq 2 ]]; then
    eval_gettext '$option takes no other argument'
  else
    # shellcheck disable=SC2034 # eval_gettext reads it
    argument="$(shell_quoted "$1")"
    eval_gettext 'unknown argument $argument'
  fi
}

# The text in single quotes, for a command the user can paste into a shell.
shell_quoted() {
  local quote="'" escaped="'\\''"
  printf "'%s'" "${1//$quote/$escaped}"
}

# The text as one word of a command the user can paste: as it is when no shell reads it otherwise.
shell_word() {
  if [[ "$1" =~ ^[A-Za-z0-9_./-]+$ ]]; then
    printf '%s' "$1"
  else
    shell_quoted "$1"
  fi
}

# answer_printout_action NAME FOLDER TOOL: when the command line asked to show, to follow or to empty the
# printer file of FOLDER, does so and ends the launcher NAME; the dictionary tool TOOL shows it as it grows.
# A device or a FIFO cannot be read back or emptied.
answer_printout_action() {
  local name="$1" printer="$2/LPT1" tool="$3"
  [[ -n "$printout_action" ]] || return 0
  if [[ "$printout_action" == follow ]]; then
    follow_printout "$name" "$printer" "$tool"
  elif [[ -f "$printer" && -s "$printer" ]]; then
    case "$printout_action" in
      show) show_printout "$name" "$printer" ;;
      clear) clear_printout "$name" "$printer" ;;
    esac
  elif [[ -f "$printer" ]]; then
    say '%s: %s\n' "$name" "$(eval_gettext '$printer is empty')"
  elif [[ -e "$printer" ]]; then
    printf '%s: %s\n' "$name" "$(eval_gettext '$printer is not a file but a device or a FIFO')" >&2
    exit 1
  else
    say '%s: %s\n' "$name" "$(eval_gettext 'nothing has been printed to $printer yet')"
  fi
  exit 0
}

# follow_printout NAME PRINTER TOOL: PRINTER as it grows, by the game's own conversion in TOOL, until
# Ctrl-C, which is the way to stop and ends the launcher with 0. A printer file not there yet is made, as
# the game makes it, so that what the game prints to it is shown from the first line on.
follow_printout() {
  local name="$1" printer="$2" tool="$3"
  if [[ -e "$printer" && ! -f "$printer" ]]; then
    printf '%s: %s
' "$name" "$(eval_gettext '$printer is not a file but a device or a FIFO')" >&2
    exit 1
  fi
  if [[ ! -x "$tool" ]]; then
    printf '%s: %s
' "$name" "$(eval_gettext 'the dictionary tool $tool is missing')" >&2
    exit 1
  fi
  mkdir -p -- "$(dirname -- "$printer")" && : >>"$printer" || exit 1
  # On standard error, so that what is followed alone reaches a pipe.
  printf '%s: %s\n' "$name" "$(eval_gettext 'following $printer: what the game prints to it comes here line by line; Ctrl-C ends')" >&2
  trap 'exit 0' INT
  "$tool" printout --follow -- "$printer" || exit 1
  exit 0
}

# The charset the game shows on this terminal: the locale's, UTF-8 for plain ASCII.
screen_charset() {
  local charset
  charset="$(locale charmap)"
  if [[ "$charset" == ANSI_X3.4-1968 ]]; then
    charset=UTF-8
  fi
  printf '%s' "$charset"
}

# show_printout NAME PRINTER: PRINTER through the pager. The launcher's own statuses only: 0 when the pager
# ends well, 1 with the pager's failure said in words otherwise.
show_printout() {
  local name="$1" printer="$2" pager="${PAGER:-less}" charset statuses
  charset="$(screen_charset)"
  # A letter that the charset lacks is shown as "?", as the game shows it. A pager that quits before the
  # end closes the pipe, which is no failure, and the only one iconv can meet: every byte is CP866.
  # Both with SIGPIPE as it should be, whatever the caller did to it.
  env --default-signal=PIPE iconv -f CP866 -t "$charset//TRANSLIT" <"$printer" 2>/dev/null |
    env --default-signal=PIPE sh -c "$pager" && return 0 || statuses=("${PIPESTATUS[@]}")
  local status="${statuses[1]}"
  case "$status" in
    # The pager ended well, or its own output was closed, as with | head: the end of a closed output.
    0 | 141) return 0 ;;
    127) printf '%s: %s\n' "$name" \
      "$(eval_gettext 'cannot show $printer: there is no pager $pager; name one in PAGER')" >&2 ;;
    126) printf '%s: %s\n' "$name" \
      "$(eval_gettext 'cannot show $printer: the pager $pager cannot be run; name another in PAGER')" >&2 ;;
    *) printf '%s: %s\n' "$name" \
      "$(eval_gettext 'the pager $pager failed with status $status while showing $printer')" >&2 ;;
  esac
  exit 1
}

clear_printout() {
  local name="$1" printer="$2"
  if ! : 2>/dev/null >"$printer"; then
    printf '%s: %s\n' "$name" "$(eval_gettext 'cannot empty $printer')" >&2
    exit 1
  fi
  say '%s: %s\n' "$name" "$(eval_gettext 'emptied $printer')"
}

# choose_printer NAME FOLDER: the game's printer options in the array game_printer: the terminal the game
# runs on, unless the file is asked for or there is none; then the file LPT1 of FOLDER, named. On a
# terminal, the keys that the game's screens do not name, once.
choose_printer() {
  local name="$1" printer="$2/LPT1"
  if [[ -t 1 ]]; then
    tell "$name" "$(gettext 'press Enter at ВКЛЮЧИ ПРИНТЕР and once more on the empty screen after it')"
  fi
  if [[ "$printer_target" == screen ]]; then
    # /dev/tty, not the terminal's own name: that one may be another user's, after su, and closed to us.
    if [[ -t 1 ]] && { : >/dev/tty; } 2>/dev/null; then
      # shellcheck disable=SC2034 # the launcher hands it to the game
      game_printer=(--printer /dev/tty)
      return 0
    fi
    printer_target="file"
    tell "$name" "$(eval_gettext 'there is no terminal to print on, so the printout goes to $printer')"
  else
    tell "$name" "$(eval_gettext 'the printout goes to $printer')"
  fi
}

# tell_where_the_printout_is COMMAND FOLDER: after the game, where the printer file of FOLDER is and how
# to read and empty it, with the launcher started as COMMAND; nothing when the game printed on the screen.
tell_where_the_printout_is() {
  local command printer="$2/LPT1"
  [[ "$printer_target" == file ]] || return 0
  # shellcheck disable=SC2034 # eval_gettext reads it
  command="$(shell_word "$1")"
  if [[ -f "$printer" ]]; then
    say '\n%s\n' "$(eval_gettext 'The printer output is in $printer; read it with:')"
    say '  iconv -f cp866 %s | less\n' "$(shell_quoted "$printer")"
    say '%s\n' "$(eval_gettext 'or with $command --show-printout, and empty it with $command --clear-printout.')"
  elif [[ -e "$printer" && ! -d "$printer" ]]; then
    say '\n%s\n' "$(eval_gettext 'The printer output went to $printer.')"
  fi
}

# printer_file_of FOLDER: the printer file of FOLDER when the game printed to it; nothing otherwise.
printer_file_of() {
  if [[ "$printer_target" == file ]]; then
    printf '%s' "$1/LPT1"
  fi
}
