# Sourced by slovar-play and ./play: --challenge starts slovar-challenge, "words from a word", over the
# launcher's dictionary instead of the game.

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
                    play "words from a word" (slovar-challenge) over the same
                    dictionary: find the words of WORD, or of the word of the
                    day, yourself; see slovar-challenge --help'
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
