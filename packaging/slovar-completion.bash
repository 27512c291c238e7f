# Bash completion for slovar, slovar-play, slovar-dict and slovar-challenge. The options and the commands
# are those that each program's own --help names, read when a word is completed, so that the completion
# never falls behind the programs; folders and files for the arguments that name them.

# The options that COMMAND's help names, one a line.
_slovar_options() {
  LC_ALL=C "$1" --help 2>/dev/null | grep -oE -- '(^|[][ ,|])--?[a-zA-Z][a-zA-Z-]*' | grep -oE -- '--?[a-zA-Z][a-zA-Z-]*' |
    sort -u
}

# The commands of slovar-dict, as its help lists them.
_slovar_commands() {
  LC_ALL=C "$1" --help 2>/dev/null | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\)\( .*\)\{0,1\}$/\1/p'
}

_slovar_complete() {
  local command="${COMP_WORDS[0]}" current="${COMP_WORDS[COMP_CWORD]}" previous=""
  ((COMP_CWORD > 0)) && previous="${COMP_WORDS[COMP_CWORD - 1]}"
  local IFS=$'\n'
  case "$previous" in
    -d | --dictionary | -o | --output)
      COMPREPLY=($(compgen -d -- "$current"))
      return
      ;;
  esac
  if [[ "$current" == -* ]]; then
    COMPREPLY=($(compgen -W "$(_slovar_options "$command")" -- "$current"))
  elif [[ "${command##*/}" == slovar-dict ]] && ((COMP_CWORD == 1)); then
    COMPREPLY=($(compgen -W "$(_slovar_commands "$command")" -- "$current"))
  else
    COMPREPLY=($(compgen -f -- "$current"))
  fi
}

complete -F _slovar_complete slovar slovar-play slovar-dict slovar-challenge
