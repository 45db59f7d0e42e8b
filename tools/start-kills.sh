#!/usr/bin/env bash
# Kills a game a thousand times (or $1 times) while it schedules its notification and counts
# the waiters that the next game could not stop; the last line says how many were left.
# Too long for CTest, which runs the same test with a few kills.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD:-$root/build}"
KILN_START_KILLS="${1:-1000}" "$build/tests/unit/platform/unit_platform" \
  --gtest_filter=DesktopNotifications.KillsWhileSchedulingLeaveNoStrayWaiter
