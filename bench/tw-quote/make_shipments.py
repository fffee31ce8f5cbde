#!/usr/bin/env python3
"""Writes a varied tw-quote input: COUNT shipments (default 2,000), one JSON
line each, drawn with a fixed seed from the points of an application
folder's database, so the same folder always gives the same file.

    make_shipments.py APP_DIR [COUNT] > shipments.jsonl

The shipments mix US ZIPs, Canadian postal codes and city names (some
picked from the pick list), one to five lines of class or density, the
accessorial services, a C.O.D. amount, settings changed for the shipment,
Canadian funds, and Alaska, Hawaii and Puerto Rico destinations with their
questions; a few are refused (an unknown ZIP, an unserved lane)."""

import json
import random
import sqlite3
import sys

CLASSES = ["50", "55", "60", "65", "70", "77.5", "85", "92.5", "100", "110",
           "125", "150", "175", "200", "250", "300", "400", "500"]
SERVICES = ["C.O.D.", "Construction site delivery", "Halvorn GUARANTEED!",
            "Hazardous materials", "Inside pickup and delivery", "Liftgate service",
            "Notify before delivery", "Residential delivery", "Single shipment",
            "Sort and segregate"]
HAWAII = ["honolulu oahu", "pearl harbor oahu", "kaneohe oahu", "kahului maui",
          "wailuku maui"]
ALASKA = ["ANCHORAGE, AK", "FAIRBANKS, AK", "JUNEAU, AK"]
SETTINGS = [("DISC_USADefault", ["35.0", "45.0", "50.5"]),
            ("DISC_USA_Canada", ["50.0", "60.0"]),
            ("FSC_fsc", ["15.0", "21.5"]),
            ("FLOOR_jointline", ["55.00", "75.00"]),
            ("DC_defclass0", ["70", "85"])]


def draw_points(db, rng):
    """US ZIPs of the 48 states and DC, Canadian postal codes, US city entries."""
    us = db.execute("SELECT zip, city, state FROM us_cities "
                    "WHERE state NOT IN ('AK', 'HI', 'PR') ORDER BY zip").fetchall()
    canada = db.execute("SELECT zip FROM can_cities ORDER BY zip").fetchall()
    us = rng.sample(us, 400)
    canada = [row[0] for row in rng.sample(canada, 120)]
    return us, canada


def postal(rng, four):
    """A six-character postal code whose first four are the city's key."""
    code = four + rng.choice("ABCEGHJKLMNPRSTVXY") + str(rng.randrange(10))
    return code if rng.random() < 0.5 else code[:3] + " " + code[3:]


def point(rng, us, canada, canadian_share):
    if rng.random() < canadian_share:
        return postal(rng, rng.choice(canada)), True
    zip_code, city, state = rng.choice(us)
    if rng.random() < 0.12:
        return city.title() + ", " + state, False
    return zip_code, False


def shipment(rng, us, canada):
    origin, origin_canadian = point(rng, us, canada, 0.15)
    request = {"origin": origin}
    kind = rng.random()
    if kind < 0.05:
        request["dest"] = rng.choice(HAWAII)
        request["ocean_cube"] = str(rng.randrange(20, 400))
        options = {name: True for name in ("offshore_only", "dock_drop", "barge", "will_call")
                   if rng.random() < 0.15}
        if options:
            request["hawaii"] = options
        dest_canadian = False
    elif kind < 0.09:
        request["dest"] = rng.choice(ALASKA)
        request["military"] = rng.choice(["yes", "no"])
        dest_canadian = False
    elif kind < 0.12:
        request["dest"] = rng.choice(["00901", "00725", "00680"])
        request["ocean_cube"] = str(rng.randrange(20, 400))
        request["pr_port"] = rng.choice(["Jacksonville", "Elizabeth", "32254", "07072", ""])
        dest_canadian = False
    elif kind < 0.13:
        request["dest"] = "99999"  # no such ZIP
        dest_canadian = False
    else:
        request["dest"], dest_canadian = point(rng, us, canada, 0.2)
    within_canada = origin_canadian and dest_canadian
    lines = []
    for _ in range(rng.choice([1, 1, 1, 2, 2, 3, 5])):
        line = {"weight": str(rng.choice([rng.randrange(40, 500), rng.randrange(500, 6000)]))}
        if within_canada:
            line["density"] = str(rng.choice([rng.randrange(2, 30), round(rng.uniform(1, 25), 1)]))
        elif rng.random() < 0.9:
            line["class"] = rng.choice(CLASSES)
        lines.append(line)
    request["lines"] = lines
    picks = rng.sample(SERVICES, rng.choice([0, 0, 0, 1, 1, 2, 3]))
    if picks:
        request["picks"] = picks
    if "C.O.D." in picks:
        request["cod_amount"] = str(rng.randrange(0, 5000))
    settings = {}
    if rng.random() < 0.1:
        key, values = rng.choice(SETTINGS)
        settings[key] = rng.choice(values)
    if rng.random() < 0.1:
        request["canadian_funds"] = True
        settings["CDN_ExchangeRate"] = rng.choice(["1.3", "1.2575", "1.4"])
    if settings:
        request["settings"] = settings
    return request


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    count = int(sys.argv[2]) if len(sys.argv) == 3 else 2000
    db = sqlite3.connect("file:" + sys.argv[1].rstrip("/") + "/data/z2008.db?mode=ro", uri=True)
    rng = random.Random(34)
    us, canada = draw_points(db, rng)
    for _ in range(count):
        print(json.dumps(shipment(rng, us, canada), separators=(",", ":")))


if __name__ == "__main__":
    main()
