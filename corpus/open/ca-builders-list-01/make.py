#!/usr/bin/python3
# Prairie Ridge Construction, Saskatoon: daily manpower plan exported from the project-management app (CSV).
import csv

P = {"P-2611": "Stonebridge Medical Clinic - TI", "P-2614": "Evergreen School gym addition", "P-2620": "Brighton townhomes Blk 4",
     "P-2622": "2nd Ave office reno", "P-2625": "Rosewood showhome - deck", "SHOP": "Shop / yard", "OFFICE": "Office"}
TRADE = {"Brad Lepage": "Superintendent", "Cole Friesen": "Carpenter", "Darcy Ratt": "Carpenter", "Evan Hiebert": "Labourer",
         "Gurjit Sidhu": "Carpenter", "Hunter Bear": "Carpenter", "Ivan Kowalenko": "Labourer", "Jamal Osei": "Labourer",
         "Kurtis Yuzik": "Carpenter", "Logan McKay": "Carpenter", "Mason Dubois": "Apprentice", "Noah Fehr": "Labourer",
         "Owen Tait": "Carpenter", "Parker Lavoie": "Carpenter", "Quinn Sawatzky": "Labourer", "Reid Ostapowich": "Shop hand"}
BASE = {"P-2611": ["Brad Lepage", "Cole Friesen", "Darcy Ratt", "Evan Hiebert"],
        "P-2614": ["Gurjit Sidhu", "Hunter Bear", "Ivan Kowalenko", "Jamal Osei"],
        "P-2620": ["Kurtis Yuzik", "Logan McKay", "Mason Dubois", "Noah Fehr"],
        "P-2622": ["Owen Tait", "Parker Lavoie", "Quinn Sawatzky"],
        "SHOP": ["Reid Ostapowich"]}
TASK = {"P-2611": "interior framing + drywall prep", "P-2614": "roof trusses", "P-2620": "framing walls 2nd floor",
        "P-2622": "demo + steel studs", "SHOP": "deliveries, tool repair"}
rows = [["date", "worker", "trade", "project_code", "project_name", "task", "shift_start", "shift_end", "status"]]
rows.append(["2026-08-03", "ALL", "", "HOL", "Saskatchewan Day - stat holiday", "", "", "", "holiday"])
def add(date, worker, code, task=None, start="07:00", end="15:30", status="scheduled"):
    rows.append([date, worker, TRADE.get(worker, ""), code, P.get(code, ""), task if task is not None else TASK.get(code, ""), start, end, status])
for date in ("2026-08-04", "2026-08-05", "2026-08-06", "2026-08-07"):
    for code, crew in BASE.items():
        for w in crew:
            if date == "2026-08-04" and w == "Owen Tait": continue
            if date == "2026-08-06" and w == "Jamal Osei": continue
            if date == "2026-08-05" and w in ("Parker Lavoie", "Quinn Sawatzky"):
                add(date, w, "OFFICE", "WHMIS / fall-arrest refresher (in office)", "07:00", "11:00")
                add(date, w, code, None, "12:00", "15:30")
                continue
            if date == "2026-08-07" and w == "Kurtis Yuzik":
                add(date, w, code, None, "07:00", "11:00")
                add(date, w, "SHOP", "pick up trusses for Mon", "12:00", "15:30")
                continue
            add(date, w, code)
    if date == "2026-08-04":
        add(date, "Darcy Ratt", "P-2614", "help set trusses")
    if date == "2026-08-05":
        rows.append([date, "Hunter Bear", "Carpenter", "", "", "vacation", "", "", "leave"])
        rows.append([date, "UNASSIGNED", "", "P-2625", P["P-2625"], "deck framing - need 2", "07:00", "15:30", "open"])
    if date == "2026-08-06":
        add(date, "Logan McKay", "P-2611", "bulkheads")
    if date == "2026-08-07":
        rows.append([date, "Evan Hiebert", "Labourer", "", "", "medical leave", "", "", "leave"])
        rows.append([date, "UNASSIGNED", "", "P-2625", P["P-2625"], "deck framing - need 2", "07:00", "15:30", "open"])
with open("manpower_plan_2026-08-03_2026-08-07.csv", "w", newline="", encoding="utf-8") as fh:
    csv.writer(fh, lineterminator="\n").writerows(rows)
