# The two things every shell test, and the display script the tests run
# under, need: written once, so that they fail alike and wait alike.
# Sourced, with bash.

# Says what failed on standard error and ends the test with status 1. A test
# that started something that must not outlive it ends it in before_fail,
# if it defines one.
fail() {
    echo "FAIL: $*" >&2
    ! declare -F before_fail >/dev/null || before_fail
    exit 1
}

# Runs COMMAND until it succeeds, for up to SECONDS, and answers non-zero if
# it never did; the caller says what failed (wait_until 5 ended || fail ...).
# A test waits for something to be so rather than for a time: a fixed sleep
# wastes the time on a fast machine and passes or fails by luck on a slow
# one, and the deadline keeps a wait for what never comes from hanging.
# EPOCHREALTIME's decimal point is the locale's; the digits alone are
# microseconds.
wait_until() {  # SECONDS COMMAND [ARG...]
    local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
    shift
    until "$@"; do
        [ "${EPOCHREALTIME//[!0-9]/}" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}
