# Sourced by slovar-play and ./play: the line that tells a player what a runtime error of the game means.

# explain_runtime_error STATUS TABLE: when STATUS is one of the runtime errors in TABLE (number, meaning,
# what to do, separated by tabs), writes "error NNN: meaning; what to do" to standard error, the number
# in three digits as the game's own message has it, and the names without their backquotes.
explain_runtime_error() {
  local status="$1" table="$2" number meaning remedy
  while IFS=$'\t' read -r number meaning remedy; do
    if [[ "$number" == "$status" ]]; then
      printf 'error %03d: %s; %s\n' "$number" "${meaning//\`/}" "${remedy//\`/}" >&2
      return 0
    fi
  done <"$table"
}
