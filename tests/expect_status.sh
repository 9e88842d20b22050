# Sourced by the tests of programs' exit statuses:
#   expect STATUS TEXT COMMAND...   the command exits with STATUS and prints TEXT (on either
#                                   stream); otherwise says so and counts it in $failures
# The output goes to out.txt in the current folder.
failures=0
expect() {
  local want=$1 text=$2
  shift 2
  "$@" >out.txt 2>&1
  local got=$?
  if [ "$got" != "$want" ] || ! grep -qF -- "$text" out.txt; then
    echo "FAILED: $* exited $got (wanted $want) and printed:"
    sed 's/^/  /' out.txt
    echo "  (wanted it to print: $text)"
    failures=$((failures + 1))
  fi
}
