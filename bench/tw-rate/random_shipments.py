#!/usr/bin/env python3
"""Writes N random shipments as tw-rate CSV, for speed and regression runs.

    random_shipments.py DATABASE N [SEED] > shipments.csv

Points are drawn from the database's own ZIPs and Canadian codes (Alaska,
Hawaii and Puerto Rico included, so some lines are refused), with a few
codes the tariff does not know; one to five lines of any freight class and
weights from 1 lb to 20,000 lb, now and then a weight the harness refuses.
The same seed gives the same file."""

import random
import sqlite3
import sys

CLASSES = ["50", "55", "60", "65", "70", "77.5", "85", "92.5", "100", "110",
           "125", "150", "175", "200", "250", "300", "400", "500"]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    database, count = sys.argv[1], int(sys.argv[2])
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 27)
    db = sqlite3.connect("file:" + database + "?mode=ro", uri=True)
    us = [r[0] for r in db.execute("SELECT zip FROM us_cities ORDER BY zip")]
    canada = [r[0] + "1A1" for r in db.execute("SELECT zip FROM can_cities ORDER BY zip")]
    rural = [r[0] for r in db.execute("SELECT zip FROM can_rural ORDER BY zip")]

    def point():
        kind = rng.random()
        if kind < 0.70:
            return rng.choice(us)
        if kind < 0.88:
            return rng.choice(canada)
        if kind < 0.97:
            return rng.choice(rural) if rural else rng.choice(canada)
        return rng.choice(["00000", "99999", "X0X0X0", "1234"])

    def weight():
        if rng.random() < 0.01:
            return rng.choice(["0", "-5", "abc"])
        return str(int(rng.choice([rng.uniform(1, 500), rng.uniform(1, 5000),
                                   rng.uniform(1, 20000)])) + 1)

    print("origin,dest,class1,weight1,class2,weight2,class3,weight3,class4,weight4,class5,weight5")
    for _ in range(count):
        fields = [point(), point()]
        for _ in range(rng.randint(1, 5)):
            fields += [rng.choice(CLASSES), weight()]
        print(",".join(fields))


if __name__ == "__main__":
    main()
