#!/bin/sh
# The balance run as committed: 80 virtual days (seed 1) without and with every
# video, into data/balance: the reports (balance.md, balance-videos.md), their
# charts (*.png) and the level lists the shared level chart is drawn from.
# Run it again after any change to the tables or the bot; data/README.md
# quotes its figures. DAYS, SEED and JOBS change the defaults.
set -u
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null && cmake --build --preset release -j"${JOBS:-6}" --target lingka >/dev/null || exit 1
status=0
for videos in "" --videos; do
  # shellcheck disable=SC2086
  ./build/release/app/lingka --balance "${DAYS:-80}" --seed "${SEED:-1}" $videos --out data/balance || status=1
done
exit $status
