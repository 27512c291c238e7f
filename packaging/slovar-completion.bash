# Bash completion for slovar, slovar-play, slovar-dict and slovar-challenge, and for ./play of a checkout
# (`source packaging/slovar-completion.bash` there). Everything is read off the program's own --help when a
# word is completed, so that the completion never falls behind the programs: the options (for slovar-dict
# those of the command typed), and for an option's value or an argument what its help calls it: a folder
# for DIR, a file for FILE, LIST and PATH, a charset that iconv knows for CHARSET, today for YYYY-MM-DD,
# nothing to offer for a word or a number.

_slovar_help() {
  LC_ALL=C "$1" --help 2>/dev/null
}

# _slovar_synopsis HELP COMMAND: the lines of slovar-dict's HELP that name what COMMAND takes: its usage
# under Commands:, with SOURCE spelt out.
_slovar_synopsis() {
  local usage
  # From the command's first line to its description, which is indented by six blanks.
  usage="$(sed -n "/^  $2\( .*\)\{0,1\}\$/,/^      [^ ]/p" <<<"$1" | sed '$d')"
  printf '%s\n' "$usage"
  [[ "$usage" != *"[SOURCE]"* ]] || grep '^SOURCE is ' <<<"$1"
}

# _slovar_named HELP: what a program's HELP names as its options: those that begin the lines of Options:,
# not those that their explanations mention, nor what a mode such as --challenge takes.
_slovar_named() {
  grep -oE -- '^  (-[a-zA-Z], )?--?[a-zA-Z][a-zA-Z-]*' <<<"$1"
}

# _slovar_options TEXT HELP: the options that TEXT names, with the other names that HELP gives them
# ("-d, --dictionary DIR"), one a line.
_slovar_options() {
  local option
  for option in $(grep -oE -- '(^|[][ ,|])--?[a-zA-Z][a-zA-Z-]*' <<<"$1" | grep -oE -- '--?[a-zA-Z][a-zA-Z-]*'); do
    printf '%s\n' "$option"
    sed -n 's/^  \(-[a-zA-Z]\), \(--[a-z-]*\).*/\1 \2/p' <<<"$2" | awk -v option="$option" \
      '$1 == option || $2 == option { print $1; print $2 }'
  done | sort -u
}

# _slovar_value_name HELP OPTION: what HELP calls the value of OPTION ("DIR" for "-o DIR"), if it takes one.
_slovar_value_name() {
  grep -oE -- "(^|[][ ,|])$2 [A-Z][A-Z.-]*" <<<"$1" | head -n1 | grep -oE '[A-Z][A-Z.-]*$'
}

# _slovar_complete_value NAME: COMPREPLY for a value that the help calls NAME.
_slovar_complete_value() {
  local current="$1" name="$2"
  case "$name" in
    DIR*) COMPREPLY=($(compgen -d -- "$current")) ;;
    FILE* | LIST* | PATH*) COMPREPLY=($(compgen -f -- "$current")) ;;
    CHARSET) COMPREPLY=($(compgen -W "$(iconv -l 2>/dev/null | tr -s ', ' '\n\n' | sed 's,//$,,')" -- "$current")) ;;
    YYYY-MM-DD) COMPREPLY=($(compgen -W "$(date +%F)" -- "$current")) ;;
    *) COMPREPLY=() ;;
  esac
}

_slovar_complete() {
  local program="${COMP_WORDS[0]}" current="${COMP_WORDS[COMP_CWORD]}" previous="" help synopsis command=""
  ((COMP_CWORD > 0)) && previous="${COMP_WORDS[COMP_CWORD - 1]}"
  local IFS=$'\n'
  help="$(_slovar_help "$program")"
  synopsis="$(_slovar_named "$help")"
  if [[ "${program##*/}" == slovar-dict ]]; then
    if ((COMP_CWORD == 1)); then
      # A command, or what stands in for one.
      COMPREPLY=($(compgen -W "$(sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\)\( .*\)\{0,1\}$/\1/p' <<<"$help")
-h
--help
--version" -- "$current"))
      return
    fi
    command="${COMP_WORDS[1]}"
    synopsis="$(_slovar_synopsis "$help" "$command")"
    # Help is every command's.
    synopsis+=$'\n'"[-h | --help]"
  elif [[ " ${COMP_WORDS[*]:1:COMP_CWORD-1} " == *" --challenge "* ]]; then
    # The launchers' --challenge and what it takes.
    synopsis="$(grep -E -- '^  --challenge( |$)' <<<"$help")"
  fi
  local value
  value="$(_slovar_value_name "$help" "$previous")"
  if [[ "$previous" == -* && -n "$value" ]]; then
    _slovar_complete_value "$current" "$value"
  elif [[ "$current" == -* ]]; then
    COMPREPLY=($(compgen -W "$(_slovar_options "$synopsis" "$help")" -- "$current"))
  elif [[ -n "$command" ]]; then
    # The arguments that are no option's value: what the command's usage ends with.
    _slovar_complete_value "$current" "$(sed -E 's/--?[a-zA-Z][a-zA-Z-]*( [A-Z][A-Z.-]*)?//g; s/SOURCE//g' <<<"$synopsis" |
      grep -oE '[A-Z]{2,}' | tail -n1)"
  else
    COMPREPLY=()
  fi
}

complete -F _slovar_complete slovar slovar-play slovar-dict slovar-challenge ./play
