#!/usr/bin/env python3
"""Writes the benchmarks' conversions, every line different, in the four
forms that read them: the dialogue's lines through a pipe (the rate question
answered with Enter first, "/" at the end), the same lines for --plain, one
request a line for --batch, and GNU units' lines for `units -t`.

Usage: bench/conversion_inputs.py COUNT FOLDER
writes FOLDER/dialogue.txt, plain.txt, batch.txt and units.txt."""
import os
import sys

# (the dialogue's quantity, units' quantity, the dialogue's target, units' target)
MIX = [
    ("MILES PER HOUR", "miles/hour", "KILO_METRES PER HOUR", "km/hour"),
    ("FEET", "feet", "METRES", "m"),
    ("US_GAL", "usgallon", "LITRES", "liter"),
    ("UKGAL", "brgallon", "MILLI_LITRES", "ml"),
    ("POUNDS", "lb", "KILO_GRAMS", "kg"),
    ("OUNCES", "oz", "GRAMS", "g"),
    ("BTU PER HOUR", "btu/hour", "WATTS", "W"),
    ("KILOWATTHOURS", "kWh", "MEGA_JOULES", "MJ"),
    ("ATMOSPHERES", "atm", "POUNDFORCE PER FOOT^2", "lbf/ft^2"),
    ("PSI", "psi", "KILO_PASCALS", "kPa"),
    ("INCHES", "inch", "CENTI_METRES", "cm"),
    ("KNOTS", "knot", "METRES PER SECOND", "m/s"),
    ("YARDS PER SECOND", "yard/s", "MILES PER HOUR", "mile/hour"),
    ("ACRES", "acre", "SQUAREMETRES", "m^2"),
    ("CUBICFEET", "ft^3", "LITRES", "liter"),
    ("HORSEPOWER", "hp", "KILO_WATTS", "kW"),
]


def write(count, folder):
    lines = {"dialogue": ["\n"], "plain": [], "batch": [], "units": []}
    for i in range(count):
        what, their_what, to, their_to = MIX[i % len(MIX)]
        number = f"{1 + i * 0.37:.2f}"
        lines["dialogue"] += [f"{number} {what}\n", f"{to}\n"]
        lines["plain"] += [f"{number} {what}\n", f"{to}\n"]
        lines["batch"].append(f"{number} {what} to {to}\n")
        lines["units"] += [f"{number} {their_what}\n", f"{their_to}\n"]
    lines["dialogue"].append("/\n")
    for name, text in lines.items():
        with open(os.path.join(folder, name + ".txt"), "w") as f:
            f.writelines(text)


if __name__ == "__main__":
    write(int(sys.argv[1]), sys.argv[2])
