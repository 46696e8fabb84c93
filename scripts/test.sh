#!/usr/bin/env bash
# Builds and runs every test: once as a normal optimised build, then again with
# AddressSanitizer and UndefinedBehaviorSanitizer in their own build folder.
# Any sanitizer report fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

jobs=${QUAYVALE_JOBS:-$(nproc)}

echo "== Build and test (RelWithDebInfo) =="
"$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd "$root/build" && ctest --output-on-failure --parallel "$jobs")

echo "== Build and test (AddressSanitizer + UndefinedBehaviorSanitizer) =="
"$root/scripts/build.sh" build-asan -DCMAKE_BUILD_TYPE=Debug -DQUAYVALE_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
(cd "$root/build-asan" && ctest --output-on-failure --parallel "$jobs")
