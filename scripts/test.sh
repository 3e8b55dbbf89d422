#!/bin/sh
# Installs the dependencies, builds the client, its tests and benchmarks
# twice and runs every test on both builds: with the sanitizers (Debug) into
# build-test/, and as users run it (RelWithDebInfo, run.sh's compiler options)
# into build-rel/, where the sanitizers' quarantine no longer hides a freed
# block that is read. Both link the project's own libraries shared: linked
# into each of the many test programs, they would fill the disk. The builds
# go one after the other with all the cores; the two runs then go side by
# side, each with half the cores and an X server of its own for the tests
# labelled "gui" (the others use the offscreen platform). The exit status is
# a failure when either run fails.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
sanitized="$root/build-test"
plain="$root/build-rel"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$sanitized" -DCMAKE_BUILD_TYPE=Debug -DTOLVAREN_SANITIZE=ON -DTOLVAREN_SHARED_FOLDERS=ON
"$root/scripts/build.sh" "$plain" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVAREN_SHARED_FOLDERS=ON

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
# The leak check does not read thread-local blocks: its tracer crashes at exit
# on the stale block of a thread of a library loaded at run time (the
# stand-in, the web engine).
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0:use_tls=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
if [ "$(id -u)" -eq 0 ]; then
    # The web engine refuses to start its sandbox as root.
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi

share=$(( $(nproc) / 2 ))
[ "$share" -ge 1 ] || share=1

# Runs the suite of the build folder on an X server numbered from $2 on.
# The plain run has a home, a runtime and a temporary folder of its own, so
# that no test meets its twin of the other run; the folders a desktop may
# name apart from the home follow it.
run_suite() (
    cd "$1"
    if [ "$1" = "$plain" ]; then
        mkdir -p "$1/suite-home" "$1/suite-tmp" "$1/suite-runtime"
        chmod 700 "$1/suite-runtime"
        unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
        export HOME="$1/suite-home" TMPDIR="$1/suite-tmp" XDG_RUNTIME_DIR="$1/suite-runtime"
    fi
    xvfb-run -a -n "$2" -s "-screen 0 1920x1080x24" ctest --output-on-failure -j"$share"
)

# The sanitizer run shows as it goes, the plain one once both have ended.
run_suite "$plain" 190 > "$plain/suite.log" 2>&1 &
plain_run=$!
status=0
run_suite "$sanitized" 90 || status=1
wait "$plain_run" || status=1
echo "== The suite as users run it (${plain##*/}):"
cat "$plain/suite.log"
exit "$status"
