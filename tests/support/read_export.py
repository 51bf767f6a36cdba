"""Reads a research export back as a researcher would, with plain pandas.read_csv and no options,
and prints what the tests check as JSON: per file its row count, columns and which columns pandas
read as numbers; the subjects, foods and times; and how far the per-subject-day sums of foods.csv
lie from days.csv, in units of what rounding allows (at most 1 when they meet)."""
import json
import re
import sys

import pandas as pd

folder = sys.argv[1]
frames = {}
summary = {}
for name in ("foods", "days", "subjects", "missing", "codebook"):
    df = pd.read_csv(f"{folder}/{name}.csv")
    frames[name] = df
    summary[name] = {
        "rows": int(len(df)),
        "columns": [str(c) for c in df.columns],
        "numeric": [str(c) for c in df.columns if pd.api.types.is_numeric_dtype(df[c])],
    }

foods, days, codebook = frames["foods"], frames["days"], frames["codebook"]
nutrients = [c for c in days.columns if re.match(r"^n\d+_", c)]
decimals = dict(zip(codebook["column"], codebook["decimals"]))

# Every food row of a day adds at most half a unit of the last decimal; the day sum one more, and
# the program's own float sums a little relative error.
sums = foods.groupby(["subject", "day"])[nutrients].sum()
counts = foods.groupby(["subject", "day"]).size()
keyed = days.set_index(["subject", "day"])[nutrients]
worst = 0.0
for column in nutrients:
    unit = 0.5 * 10.0 ** -float(decimals[column])
    for key, value in keyed[column].items():
        summed = float(sums[column].get(key, 0.0))
        allowed = (int(counts.get(key, 0)) + 1) * unit + 1e-5 * abs(float(value))
        worst = max(worst, abs(summed - float(value)) / allowed)

summary["sum_check"] = worst
summary["days_without_foods"] = int(len(set(keyed.index) - set(sums.index)))
summary["subject_names"] = sorted(str(s) for s in frames["subjects"]["subject"])
summary["eaten_days"] = {str(s): int(n) for s, n in zip(frames["subjects"]["subject"],
                                                        frames["subjects"]["eaten_days"])}
summary["food_names"] = sorted(set(str(f) for f in foods["food"]))
summary["meal_names"] = sorted(set(str(f) for f in foods["meal_name"]))
summary["times"] = sorted(set(str(t) for t in foods["time"].dropna()))
summary["empty_in_foods"] = {c: int(foods[c].isna().sum()) for c in nutrients}
summary["missing_sums"] = {c: int(frames["missing"][c].sum()) for c in nutrients}
summary["codebook_columns"] = [str(c) for c in codebook["column"]]
summary["nutrient_numbers"] = [int(n) for n in codebook["nutrient_number"].dropna()]
print(json.dumps(summary, ensure_ascii=False))
