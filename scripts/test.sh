#!/bin/sh
# Installs the dependencies, builds the client, its tests and benchmarks with
# the sanitizers into build-test/, and runs every test. Tests labelled "gui"
# need an X server, so the whole run happens under xvfb-run; the others use
# the offscreen platform. The exit status is CTest's.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build-test" -DCMAKE_BUILD_TYPE=Debug -DTOLVAREN_SANITIZE=ON -DTOLVAREN_SHARED_FOLDERS=ON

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
cd "$root/build-test"
exec xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j"$(nproc)"
